// Plotting the charging curve in half blocks.
#include "app/curve_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "console/cp437.h"
#include "solution/working.h"
#include "shell/colour_scheme.h"

namespace voltrix {
namespace {

using namespace colour;

constexpr int kLevels = 2 * kPlotRows;  // half-cell points upright

// The characters of the plot, in code page 437.
constexpr std::uint8_t kUpperHalf = 0xDF;  // ▀
constexpr std::uint8_t kLowerHalf = 0xDC;  // ▄
constexpr std::uint8_t kFullBlock = 0xDB;  // █
constexpr std::uint8_t kHorizontal = 0xC4;  // ─
constexpr std::uint8_t kVertical = 0xB3;    // │
constexpr std::uint8_t kLeftTee = 0xB4;     // ┤
constexpr std::uint8_t kUpTee = 0xC1;       // ┴
constexpr std::uint8_t kCorner = 0xC0;      // └

constexpr Attribute kAxisAttribute(kLightGrey, kBlack);
constexpr Attribute kCurveAttribute(kLightGreen, kBlack);
// The points are the curve's own cells in red: dim against its bright green,
// so a monochrome display shows them too, as the curve's normal cells.
constexpr Attribute kPointAttribute(kRed, kBlack);
constexpr Attribute kLabelAttribute(kLightCyan, kBlack);
constexpr Attribute kNoteAttribute(kYellow, kBlack);
constexpr Attribute kFormulaAttribute(kBrightWhite, kBlack);

bool is_blank(Cell cell) { return cell_character(cell) == ' '; }

void put(CellRow& row, int column, Cp437Text text, Attribute attribute) {
  const std::string_view cp437 = text.view();
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const int at = column + static_cast<int>(i);
    if (at >= 0 && at < static_cast<int>(row.size())) {
      row[static_cast<std::size_t>(at)] = make_cell(static_cast<std::uint8_t>(cp437[i]), attribute);
    }
  }
}

bool free_for(const CellRow& row, int column, int length) {
  if (column < 0 || column + length > static_cast<int>(row.size())) return false;
  for (int at = column; at < column + length; ++at) {
    if (!is_blank(row[static_cast<std::size_t>(at)])) return false;
  }
  return true;
}

// The point level (0 at the bottom, kLevels - 1 at the final value) of a
// fraction of the final value.
int level_of(double fraction) {
  return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * (kLevels - 1)));
}
// The plot row (0 at the top) that holds a level.
int row_of(int level) { return (kLevels - 1 - level) / 2; }

// Why a curve cannot be drawn.
std::string why_not_drawn(const ChargingCurve& curve) {
  if (curve.time_constants < 1) return "the table has no lines.";
  if (!std::isfinite(curve.final_value)) return "the final value is unknown.";
  if (curve.final_value == 0) return "the final value is 0.";
  return "the time constant is unknown or not above 0.";
}

// The times under the ticks, each centred on its tick: on one row where each
// keeps a blank from the next, else on two rows in turn; a time that would
// still touch its neighbour is left out.
std::vector<CellRow> time_label_rows(const ChargingCurve& curve, int width, int plot_left,
                                     const std::vector<int>& ticks) {
  struct Label {
    Cp437String text;
    int start;
  };
  std::vector<Label> labels;
  for (std::size_t k = 0; k < ticks.size() && k < curve.time_labels.size(); ++k) {
    Cp437String text = page_text(curve.time_labels[k]);
    const int length = static_cast<int>(text.size());
    labels.push_back({std::move(text), std::clamp(plot_left + ticks[k] - (length - 1) / 2, 0, width - 1 - length)});
  }
  const auto apart = [](const Label& a, const Label& b) {
    return b.start > a.start + static_cast<int>(a.text.size());
  };
  bool one_row = true;
  for (std::size_t k = 1; k < labels.size(); ++k) one_row = one_row && apart(labels[k - 1], labels[k]);
  const int row_count = one_row ? 1 : 2;
  std::vector<CellRow> rows(static_cast<std::size_t>(row_count), text_row(width, "", kLabelAttribute));
  std::vector<const Label*> last(static_cast<std::size_t>(row_count), nullptr);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const std::size_t r = k % static_cast<std::size_t>(row_count);
    if (last[r] != nullptr && !apart(*last[r], labels[k])) continue;
    put(rows[r], labels[k].start, labels[k].text, kLabelAttribute);
    last[r] = &labels[k];
  }
  return rows;
}

}  // namespace

Cp437String page_text(std::string_view utf8) {
  Cp437String out;
  std::size_t pos = 0;
  char32_t ch = 0;
  while (pos < utf8.size()) {
    if (!next_utf8(utf8, pos, ch)) {
      out.push_back('?');
      ++pos;
      continue;
    }
    if (ch == U'\u2212') {
      out.push_back('-');
    } else if (ch == U'\u2225') {
      out += "||";  // not ║, which reads as the page's frame
    } else {
      const std::optional<std::uint8_t> code = unicode_to_cp437(ch);
      out.push_back(code ? static_cast<char>(*code) : '?');
    }
  }
  return out;
}

CellRow text_row(int width, Cp437Text text, Attribute attribute, int column) {
  CellRow row(static_cast<std::size_t>(width), make_cell(' ', attribute));
  put(row, column, text, attribute);
  return row;
}

std::vector<CellRow> curve_rows(const ChargingCurve& curve, int width) {
  std::vector<CellRow> rows;
  // The formula first, broken before an "=" or an operator where it is long,
  // a cell clear of the row's ends.
  for (const std::string& line : wrapped_at_operators(" " + curve.formula, 1, width - 1)) {
    rows.push_back(text_row(width, page_text(line), kFormulaAttribute));
  }
  if (!curve.drawable) {
    rows.push_back(text_row(width, page_text(" No curve to draw: " + why_not_drawn(curve)), kNoteAttribute));
    return rows;
  }

  const int axis = 1 + kValueLabelCells;  // the value axis's column
  const int left = axis + 1;              // the plot's first column
  // Room after the last tick for its name ("10τ") and a blank.
  const int plot_width = width - left - 4;
  const int n = curve.time_constants;
  // Each time constant's column: the ticks, and the table's points above them.
  std::vector<int> ticks;
  for (int k = 0; k <= n; ++k) ticks.push_back(static_cast<int>(std::lround(double(k) * (plot_width - 1) / n)));

  // The curve, column by column: from just above the last column's level up
  // to this column's, so that a steep rise stays unbroken.
  std::vector<std::vector<bool>> lit(static_cast<std::size_t>(plot_width), std::vector<bool>(kLevels));
  int previous = -1;
  for (int x = 0; x < plot_width; ++x) {
    const int level = level_of(charged_fraction(double(x) * n / (plot_width - 1)));
    for (int y = std::min(level, previous + 1); y <= level; ++y) lit[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
    previous = level;
  }
  std::vector<CellRow> plot(kPlotRows, text_row(width, "", kAxisAttribute));
  for (int r = 0; r < kPlotRows; ++r) {
    CellRow& row = plot[static_cast<std::size_t>(r)];
    const int upper = kLevels - 1 - 2 * r, lower = upper - 1;
    for (int x = 0; x < plot_width; ++x) {
      const auto& column = lit[static_cast<std::size_t>(x)];
      const bool top = column[static_cast<std::size_t>(upper)], bottom = column[static_cast<std::size_t>(lower)];
      if (!top && !bottom) continue;
      const std::uint8_t block = top && bottom ? kFullBlock : top ? kUpperHalf : kLowerHalf;
      row[static_cast<std::size_t>(left + x)] = make_cell(block, kCurveAttribute);
    }
    row[static_cast<std::size_t>(axis)] = make_cell(kVertical, kAxisAttribute);
  }
  // The dashed line at the final value, where the curve leaves the row free.
  for (int x = 0; x < plot_width; x += 2) {
    Cell& cell = plot.front()[static_cast<std::size_t>(left + x)];
    if (is_blank(cell)) cell = make_cell(kHorizontal, kAxisAttribute);
  }
  // The values on the axis: the final value, the value after one time
  // constant, and 0.
  const auto value_label = [&](int r, const std::string& text) {
    const Cp437String label = page_text(text).substr(0, kValueLabelCells);
    put(plot[static_cast<std::size_t>(r)], axis - static_cast<int>(label.size()), label, kLabelAttribute);
    plot[static_cast<std::size_t>(r)][static_cast<std::size_t>(axis)] = make_cell(kLeftTee, kAxisAttribute);
  };
  value_label(0, curve.final_text);
  value_label(kPlotRows - 1, curve.zero_text);
  // The table's lines, each above its tick: the curve's own half cell
  // there, in the points' colour (a mark of its own would sit off the
  // curve's halves and read as a dip), at the lit level nearest the line's.
  std::vector<int> point_rows(static_cast<std::size_t>(n + 1), -1);
  for (int i = 1; i <= n; ++i) {
    const double fraction = curve.point_fractions[static_cast<std::size_t>(i - 1)];
    if (!std::isfinite(fraction)) continue;
    const int x = ticks[static_cast<std::size_t>(i)];
    const auto& column = lit[static_cast<std::size_t>(x)];
    const auto bottom = std::find(column.begin(), column.end(), true);
    const auto top = std::find(column.rbegin(), column.rend(), true);
    if (bottom == column.end()) continue;
    const int level = std::clamp(level_of(fraction), static_cast<int>(bottom - column.begin()),
                                 static_cast<int>(column.rend() - top) - 1);
    const int r = row_of(level);
    Cell& cell = plot[static_cast<std::size_t>(r)][static_cast<std::size_t>(left + x)];
    cell = make_cell(cell_character(cell), kPointAttribute);
    point_rows[static_cast<std::size_t>(i)] = r;
  }
  const int first = n >= 1 ? point_rows[1] : -1;
  if (first > 0 && first < kPlotRows - 1) value_label(first, curve.point_texts.front());
  // The 63 % point named beside it: below and right of it, where the rising
  // curve leaves room, or above and left of it at the curve's end.
  if (first >= 0) {
    const Cp437String name = page_text("63 % at 1 τ");
    const int length = static_cast<int>(name.size());
    const int r = first, x = left + ticks[1];
    if (r + 1 < kPlotRows && x + 2 + length <= left + plot_width && free_for(plot[static_cast<std::size_t>(r + 1)], x + 2, length)) {
      put(plot[static_cast<std::size_t>(r + 1)], x + 2, name, kNoteAttribute);
    } else if (r > 0 && x - 1 - length >= left && free_for(plot[static_cast<std::size_t>(r - 1)], x - 1 - length, length)) {
      put(plot[static_cast<std::size_t>(r - 1)], x - 1 - length, name, kNoteAttribute);
    }
  }
  rows.insert(rows.end(), plot.begin(), plot.end());

  // The time axis with a tick at each time constant, named just after it,
  // and the times under the ticks.
  CellRow time_axis = text_row(width, "", kAxisAttribute);
  time_axis[static_cast<std::size_t>(axis)] = make_cell(kCorner, kAxisAttribute);
  for (int x = 0; x < plot_width; ++x) time_axis[static_cast<std::size_t>(left + x)] = make_cell(kHorizontal, kAxisAttribute);
  for (const int tick : ticks) time_axis[static_cast<std::size_t>(left + tick)] = make_cell(kUpTee, kAxisAttribute);
  for (int k = 1; k <= n; ++k) {
    put(time_axis, left + ticks[static_cast<std::size_t>(k)] + 1, page_text(std::to_string(k) + "τ"), kLabelAttribute);
  }
  rows.push_back(time_axis);
  for (CellRow& row : time_label_rows(curve, width, left, ticks)) rows.push_back(std::move(row));
  return rows;
}

}  // namespace voltrix
