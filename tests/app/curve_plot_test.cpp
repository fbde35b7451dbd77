// The charging curve in cells: for every count of time constants the plot is
// an unbroken rising line of half blocks, 16 rows high, with a tick, a mark
// and a real time for each line of the table, the dashed final value, the
// 63 % point named; and a curve that cannot be drawn says why.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/curve_plot.h"
#include "console/cp437.h"
#include "timeconst/charging_curve.h"

namespace voltrix {
namespace {

constexpr int kWidth = 78;
constexpr int kAxis = 9;   // the value axis's column in a row
constexpr int kLeft = 10;  // the plot's first column

std::string text_of(const CellRow& row) {
  Cp437String cp437;
  for (const Cell cell : row) cp437.push_back(static_cast<char>(cell_character(cell)));
  return cp437_to_utf8(cp437);
}

bool is_curve(Cell cell) {
  const std::uint8_t c = cell_character(cell);
  return c == 0xDF || c == 0xDC || c == 0xDB;  // ▀ ▄ █
}

// A line of the table marked: the curve's own cell, in red.
bool is_mark(Cell cell) { return is_curve(cell) && cell_attribute(cell) == Attribute(colour::kRed, colour::kBlack); }

ChargingCurve rc_curve(int n, double vs = 10, double tau = 1e-3) {
  TimeConstantSolution s;
  s.problem = {true, {vs, {}}, {1000, {}}, {tau / 1000, {}}, n};
  for (int i = 1; i <= n; ++i) {
    const double vc = vs * (1 - std::exp(-double(i)));
    s.lines.push_back({found(i * tau), {}, found(vc), found(vc)});
  }
  return charging_curve(s);
}

TEST(CurvePlot, EveryCountOfTimeConstants) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("n = " + std::to_string(n));
    const ChargingCurve curve = rc_curve(n);
    const std::vector<CellRow> rows = curve_rows(curve, kWidth);
    // The formula, 16 rows of plot, the time axis, the times.
    ASSERT_GE(rows.size(), 19u);
    ASSERT_LE(rows.size(), 20u);
    for (const CellRow& row : rows) {
      ASSERT_EQ(row.size(), static_cast<std::size_t>(kWidth));
      // Nothing touches the page's frame: the first and last cells stay blank.
      EXPECT_EQ(cell_character(row.front()), ' ') << text_of(row);
      EXPECT_EQ(cell_character(row.back()), ' ') << text_of(row);
    }
    EXPECT_EQ(text_of(rows[0]).substr(0, 6), " Vc = ");
    const std::vector<CellRow> plot(rows.begin() + 1, rows.begin() + 1 + kPlotRows);
    const CellRow& axis = rows[1 + kPlotRows];

    // The value axis: the final value on top, with the dashed line beside it,
    // 0 at the bottom.
    EXPECT_EQ(text_of(plot.front()).rfind("   10.00V┤", 0), 0u) << text_of(plot.front());
    EXPECT_NE(text_of(plot.front()).find("─ ─ ─"), std::string::npos);
    EXPECT_EQ(text_of(plot.back()).rfind("       0V┤", 0), 0u) << text_of(plot.back());
    // It runs unbroken down its column (│, or ┤ at a value) to the time axis's corner.
    for (const CellRow& row : plot) {
      const std::uint8_t c = cell_character(row[kAxis]);
      EXPECT_TRUE(c == 0xB3 || c == 0xB4) << text_of(row);
    }
    EXPECT_EQ(cell_character(axis[kAxis]), 0xC0) << text_of(axis);  // └

    // The ticks of the time axis, one per time constant and one at 0.
    std::vector<int> ticks;
    for (int x = kLeft; x < kWidth; ++x) {
      if (cell_character(axis[static_cast<std::size_t>(x)]) == 0xC1) ticks.push_back(x);  // ┴
    }
    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(ticks.front(), kLeft);
    const int plot_width = ticks.back() - kLeft + 1;
    EXPECT_GE(plot_width, 64);  // about 70 cells wide
    // Each tick named by its multiple of τ, right after it.
    for (int k = 1; k <= n; ++k) {
      const std::string name = std::to_string(k) + "τ";
      const auto from = axis.begin() + ticks[static_cast<std::size_t>(k)] + 1;
      EXPECT_EQ(text_of(CellRow(from, from + static_cast<long>(name.size()) - 1)), name) << k;
    }
    // Each real time under its tick, on one row or two.
    std::string times;
    for (std::size_t r = 2 + kPlotRows; r < rows.size(); ++r) times += text_of(rows[r]) + "\n";
    for (const std::string& label : curve.time_labels) EXPECT_NE(times.find(label), std::string::npos) << label;

    // The curve: in every column, rising (its top never lower than the
    // column before), and unbroken (each column's cells touch the last's).
    int last_top = kPlotRows;
    for (int x = kLeft; x < kLeft + plot_width; ++x) {
      int top = -1, bottom = -1;
      for (int r = 0; r < kPlotRows; ++r) {
        if (!is_curve(plot[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)])) continue;
        if (top < 0) top = r;
        bottom = r;
      }
      ASSERT_GE(top, 0) << "column " << x;
      EXPECT_LE(top, last_top) << "column " << x;
      if (x > kLeft) {
        EXPECT_GE(bottom + 1, last_top) << "column " << x;
      }
      last_top = top;
    }
    EXPECT_EQ(cell_character(plot.back()[kLeft]), 0xDC);  // ▄: it starts from 0

    // A mark above each tick, on the curve's own half cell (is_mark), so that
    // none reads as a dip; the first at 63 % of the way up (level 20 of the 32
    // points, on the sixth row) or on the curve's cell beside it where the
    // tick's column falls short of 1 τ, named, its value on the axis there.
    int marks = 0;
    std::vector<int> mark_rows;
    for (int k = 1; k <= n; ++k) {
      for (int r = 0; r < kPlotRows; ++r) {
        if (is_mark(plot[static_cast<std::size_t>(r)][static_cast<std::size_t>(ticks[static_cast<std::size_t>(k)])])) {
          ++marks;
          mark_rows.push_back(r);
        }
      }
    }
    EXPECT_EQ(marks, n);
    ASSERT_FALSE(mark_rows.empty());
    EXPECT_GE(mark_rows.front(), 5);
    EXPECT_LE(mark_rows.front(), 6);
    const CellRow& first = plot[static_cast<std::size_t>(mark_rows.front())];
    EXPECT_EQ(text_of(first).rfind("    6.32V┤", 0), 0u) << text_of(first);
    for (std::size_t i = 1; i < mark_rows.size(); ++i) EXPECT_LE(mark_rows[i], mark_rows[i - 1]);
    int named = 0;
    for (const CellRow& row : plot) named += text_of(row).find("63 % at 1 τ") != std::string::npos;
    EXPECT_EQ(named, 1);
  }
}

TEST(CurvePlot, ACurveThatCannotBeDrawnSaysWhy) {
  const struct {
    ChargingCurve curve;
    const char* why;
  } cases[] = {
      {rc_curve(3, 0), "No curve to draw: the final value is 0."},
      {rc_curve(0), "No curve to draw: the table has no lines."},
      {rc_curve(3, 10, kUnknown), "No curve to draw: the time constant is unknown or not above 0."},
  };
  for (const auto& c : cases) {
    const std::vector<CellRow> rows = curve_rows(c.curve, kWidth);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(text_of(rows[1]).substr(1, std::string(c.why).size()), c.why);
  }
}

TEST(CurvePlot, PageTextShowsTheSignsCodePage437Lacks) {
  EXPECT_EQ(cp437_to_utf8(page_text("Vc = Vs ∙ (1 − e^(−1))")), "Vc = Vs ∙ (1 - e^(-1))");
  // Not ║, which reads as the page's frame.
  EXPECT_EQ(cp437_to_utf8(page_text("R2 ∥ R3 = 100Ω, τ, µ")), "R2 || R3 = 100Ω, τ, µ");
  EXPECT_EQ(cp437_to_utf8(page_text("☃")), "?");
}

}  // namespace
}  // namespace voltrix
