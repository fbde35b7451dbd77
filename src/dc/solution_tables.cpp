// The solutions tables of the series, parallel and series-parallel problems.
//
// Every derived quantity is stored in its own step by the problem's formulas
// (series_solution.h, parallel_solution.h, series_parallel_solution.h): a
// fault (an overflow, a zero resistance or current) shows the error line and
// the rest of the table is still drawn.
#include "dc/solution_tables.h"

#include <string>

#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/dc_worked_solution.h"
#include "dc/parallel_solution.h"
#include "dc/series_parallel_solution.h"
#include "dc/series_solution.h"
#include "engvalue/value_display.h"
#include "shell/colour_scheme.h"
#include "shell/hand_back.h"
#include "shell/steps.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

using namespace colour;

// Every label keeps a blank between its "=" and a value that fills its room.
// The series table's values: one column right of "VR1 =" and "PR1 =" (45 and
// 66 glued a full room to the "="), the total power in the same column.
constexpr int kSeriesLeftValue = 46, kSeriesRightValue = 67;

// The totals of the parallel table share the column of their "=" (60) and of
// their values (62); those of the series-parallel table keep their labels, and
// their values share column 63, two right of the longest label's "=".
constexpr int kParallelTotalValue = 62, kSeriesParallelTotalValue = 63;

const Cp437String& heading() {
  static const Cp437String text(std::string(11, ' ') + "S O L U T I O N S" + std::string(11, ' '));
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
void series_row(CircuitState& c, int k) {
  const int row = 12 + k;
  series_row_quantities(c, k);
  step([&] {
    numbered_label("VR  =", row, 40, 42, k);
    numbered_label("PR  =", row, 61, 63, k);
  });
  step([&] {
    DISPVOLT(row, kSeriesLeftValue, kLightRed, kBlack, c.series_drop[k]);
    DISPWATT(row, kSeriesRightValue, kLightRed, kBlack, c.row_power);
  });
}

}  // namespace

Next SERIESTABLE(ProgramState& state, SeriesUnknown find, const StandardPart& e24, const StandardPart& e12) {
  CircuitState& c = state.circuit;
  step([&] { PLACETEXT(9, 38, kBlack, state.colours.BarColor, heading()); });
  step([&] { series_frame(c.ResistorCount); });
  for (int k = 1; k <= c.ResistorCount; ++k) series_row(c, k);
  series_total_power(c);
  step([&] {
    FASTWRITE("PT =", 11, 61, attribute::kLabel);
    DISPWATT(11, kSeriesRightValue, kLightRed, kBlack, c.Pt);
  });
  return hand_over_to_choice_bar(state, Problem::Series, Menu::DcCircuits, worked_series(c, find, e24, e12));
}

Next PARTOTALS(ProgramState& state, int first_free_row) {
  CircuitState& c = state.circuit;
  const int r = first_free_row;
  parallel_total_resistance_and_current(c);
  step([&] {
    FASTWRITE("Total Resistance=", r, 44, attribute::kLabel);
    DISPOHMS(r, kParallelTotalValue, kLightRed, kBlack, c.Rt);
  });
  step([&] {
    FASTWRITE("Total  Current=", r + 1, 46, attribute::kLabel);
    DISPAMPS(r + 1, kParallelTotalValue, kLightRed, kBlack, c.It);
  });
  parallel_total_power(c);
  step([&] {
    FASTWRITE("Total  Power=", r + 2, 48, attribute::kLabel);
    DISPWATT(r + 2, kParallelTotalValue, kLightRed, kBlack, c.Pt);
  });
  // Five resistors end the totals on row 19, right above the panel's border.
  step([&] {
    if (c.ResistorCount != 5) panel_rule(r + 3);
  });
  return hand_over_to_choice_bar(state, Problem::Parallel, Menu::DcCircuits, worked_parallel(c));
}

Next SPTABLE(ProgramState& state) {
  CircuitState& c = state.circuit;
  step([] { panel_rule(8); });
  step([&] { PLACETEXT(9, 38, kBlack, state.colours.BarColor, heading()); });
  step([] { panel_rule(10); });
  for (int j = 1; j <= 3; ++j) {
    const int row = 10 + j;
    step([=] {
      numbered_label("VR =", row, 38, 40, j);
      numbered_label("IR =", row, 51, 53, j);
      numbered_label("PR =", row, 65, 67, j);
    });
    step([&, row, j] {
      DISPVOLT(row, 42, kLightRed, kBlack, c.VR[j]);
      DISPAMPS(row, 56, kLightRed, kBlack, c.IR[j]);
      DISPWATT(row, 69, kLightRed, kBlack, c.PR[j]);
    });
  }
  step([] {
    panel_rule(14);
    panel_rule(16);
    panel_rule(18);
  });
  step([&] {
    FASTWRITE("Total Resistance =", 15, 44, attribute::kLabel);
    DISPOHMS(15, kSeriesParallelTotalValue, kLightRed, kBlack, c.Rt);
  });
  step([&] {
    FASTWRITE("Total Current =", 17, 45, attribute::kLabel);
    DISPAMPS(17, kSeriesParallelTotalValue, kLightRed, kBlack, c.It);
  });
  // From the drops in volts, whatever unit the table showed them in.
  series_parallel_total_power(c);
  step([&] {
    FASTWRITE("Total Power =", 19, 46, attribute::kLabel);
    DISPWATT(19, kSeriesParallelTotalValue, kLightRed, kBlack, c.Pt);
  });
  return hand_over_to_choice_bar(state, Problem::SeriesParallel, Menu::DcCircuits, worked_series_parallel(c));
}

}  // namespace voltrix
