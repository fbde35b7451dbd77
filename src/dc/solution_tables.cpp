// The solutions tables of the series, parallel and series-parallel problems.
//
// Each quantity's fault, found by the solve (an overflow, a zero resistance or
// current), shows the error line in a step of its own where the table shows
// the quantity, and the rest of the table is still drawn.
#include "dc/solution_tables.h"

#include <string>

#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "engvalue/value_display.h"
#include "shell/colour_scheme.h"
#include "shell/hand_back.h"
#include "shell/steps.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

using namespace colour;

// The series and parallel tables keep a blank between a label's "=" and a
// value that fills its room; the series-parallel rows of R1-R3 have no cell
// for it (three labels and three rooms fill the panel's inside). The series
// table's powers: one column right of "PR1 =" (66 glued a full room to the
// "="), the total power in the same column; its drops and current from
// kSeriesLeftValue.
constexpr int kSeriesRightValue = 67;

// The totals of the parallel table share the column of their "=" (60) and of
// their values (62); those of the series-parallel table keep their labels, and
// their values share column 63, two right of the longest label's "=".
constexpr int kParallelTotalValue = 62, kSeriesParallelTotalValue = 63;

const Cp437String& heading() {
  static const Cp437String text = Cp437String::blanks(11) + "S O L U T I O N S" + Cp437String::blanks(11);
  return text;
}

// The series table's frame: the rules on rows 10 and 12, the column rule at
// column 57 down to the bottom rule on row n + 13.
void series_frame(int n) {
  panel_rule(10);
  panel_rule(12);
  FASTWRITE("╦"_cp, 10, 57, attribute::kRule);
  for (int row = 11; row <= n + 12; ++row) FASTWRITE("║"_cp, row, 57, attribute::kRule);
  FASTWRITE("╬"_cp, 12, 57, attribute::kRule);
  const int bottom = n + 13;
  FASTWRITE("╞"_cp, bottom, 36, attribute::kRule);
  FASTWRITE(Cp437String::repeated("═"_cp.front(), 41), bottom, 37, attribute::kRule);
  FASTWRITE("╡"_cp, bottom, 78, attribute::kRule);
  FASTWRITE("╩"_cp, bottom, 57, attribute::kRule);
}

// One row of the series table: the drop and the power of resistor k.
void series_row(const SeriesSolution& s, int k) {
  const int row = 12 + k;
  const SeriesRow& r = s.rows[static_cast<std::size_t>(k - 1)];
  fault_step(r.drop);
  fault_step(r.power);
  step([&] {
    numbered_label("VR  =", row, 40, 42, k);
    numbered_label("PR  =", row, 61, 63, k);
  });
  step([&] {
    DISPVOLT(row, kSeriesLeftValue, kLightRed, kBlack, r.drop.value);
    DISPWATT(row, kSeriesRightValue, kLightRed, kBlack, r.power.value);
  });
}

}  // namespace

Next SERIESTABLE(ProgramState& state, const SeriesSolution& s) {
  const int n = s.problem.resistors;
  step([&] { PLACETEXT(9, 38, kBlack, state.colours.BarColor, heading()); });
  step([&] { series_frame(n); });
  for (int k = 1; k <= n; ++k) series_row(s, k);
  fault_step(s.Pt);
  step([&] {
    FASTWRITE("PT =", 11, 61, attribute::kLabel);
    DISPWATT(11, kSeriesRightValue, kLightRed, kBlack, s.Pt.value);
  });
  return hand_over_to_choice_bar(state, Problem::Series, Menu::DcCircuits, s);
}

Next PARTOTALS(ProgramState& state, const ParallelSolution& s, int first_free_row) {
  const int r = first_free_row;
  fault_step(s.Rt);
  fault_step(s.It);
  step([&] {
    FASTWRITE("Total Resistance=", r, 44, attribute::kLabel);
    DISPOHMS(r, kParallelTotalValue, kLightRed, kBlack, s.Rt.value);
  });
  step([&] {
    FASTWRITE("Total  Current=", r + 1, 46, attribute::kLabel);
    DISPAMPS(r + 1, kParallelTotalValue, kLightRed, kBlack, s.It.value);
  });
  fault_step(s.Pt);
  step([&] {
    FASTWRITE("Total  Power=", r + 2, 48, attribute::kLabel);
    DISPWATT(r + 2, kParallelTotalValue, kLightRed, kBlack, s.Pt.value);
  });
  // Five resistors end the totals on row 19, right above the panel's border.
  step([&] {
    if (s.problem.resistors != 5) panel_rule(r + 3);
  });
  return hand_over_to_choice_bar(state, Problem::Parallel, Menu::DcCircuits, s);
}

Next SPTABLE(ProgramState& state, const SeriesParallelSolution& s) {
  step([] { panel_rule(8); });
  step([&] { PLACETEXT(9, 38, kBlack, state.colours.BarColor, heading()); });
  step([] { panel_rule(10); });
  for (int j = 1; j <= 3; ++j) {
    const int row = 10 + j;
    const std::size_t at = static_cast<std::size_t>(j - 1);
    step([=] {
      numbered_label("VR =", row, 38, 40, j);
      numbered_label("IR =", row, 51, 53, j);
      numbered_label("PR =", row, 65, 67, j);
    });
    step([&, row, at] {
      DISPVOLT(row, 42, kLightRed, kBlack, s.VR[at].value);
      DISPAMPS(row, 56, kLightRed, kBlack, s.IR[at].value);
      DISPWATT(row, 69, kLightRed, kBlack, s.PR[at].value);
    });
  }
  step([] {
    panel_rule(14);
    panel_rule(16);
    panel_rule(18);
  });
  step([&] {
    FASTWRITE("Total Resistance =", 15, 44, attribute::kLabel);
    DISPOHMS(15, kSeriesParallelTotalValue, kLightRed, kBlack, s.Rt.value);
  });
  step([&] {
    FASTWRITE("Total Current =", 17, 45, attribute::kLabel);
    DISPAMPS(17, kSeriesParallelTotalValue, kLightRed, kBlack, s.It.value);
  });
  // From the drops in volts, whatever unit the table showed them in.
  fault_step(s.Pt);
  step([&] {
    FASTWRITE("Total Power =", 19, 46, attribute::kLabel);
    DISPWATT(19, kSeriesParallelTotalValue, kLightRed, kBlack, s.Pt.value);
  });
  return hand_over_to_choice_bar(state, Problem::SeriesParallel, Menu::DcCircuits, s);
}

}  // namespace voltrix
