// The solutions tables of the series, parallel and series-parallel problems.
//
// Every derived quantity is stored in its own step: a fault (an overflow, a
// zero resistance or current) shows the error line, the quantity keeps the
// value it had, and the rest of the table is still drawn.
#include "dc/solution_tables.h"

#include <array>
#include <string>

#include "app/clock.h"
#include "app/resources.h"
#include "app/steps.h"
#include "console/cp437.h"
#include "console/video.h"
#include "dc/circuit_state.h"
#include "dc/dc_screen.h"
#include "engvalue/value_display.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// The tables' own working values. They live as long as the program, so a
// quantity whose step faults shows what it held before, as every other
// variable of the problem does.
struct TableValues {
  std::array<float, 6> series_drop{};  // VR(1) to VR(5) of the series table
  float power = 0;                     // the power of the current series row
  float series_total_power = 0;        // Pt
  float parallel_total_power = 0;
  float sp_powers[4] = {};             // P1 to P3 of the series-parallel total
  float sp_total_power = 0;
};
TableValues Table;

const std::string& heading() {
  static const std::string text = std::string(11, ' ') + "S O L U T I O N S" + std::string(11, ' ');
  return text;
}

// The parallel and series-parallel hand-back: the problem's code and menu 3
// in one step, the clock armed in the next, then the choice bar.
Next finish(float problem) {
  step([problem] {
    LastProblem = problem;
    LastMenu = 3;
  });
  step(arm_clock);
  return enter_choice_bar();
}

// One row of the series table: the drop and the power of resistor k.
void series_row(int k) {
  const int row = 12 + k;
  step([&] {
    numbered_label("VR  =", row, 40, 42, k);
    numbered_label("PR  =", row, 61, 63, k);
  });
  step([&] {
    DISPVOLT(row, 45, 12, 0, Table.series_drop[k]);
    DISPWATT(row, 66, 12, 0, Table.power);
  });
}

}  // namespace

Next SERIESTABLE() {
  const int n = resistor_count();
  step([] { PLACETEXT(9, 38, 0, BarColor, heading()); });
  step([] {
    panel_rule(10);
    panel_rule(12);
  });
  step([] { FASTWRITE("╦"_cp, 10, 57, 10); });
  step([n] {
    for (int row = 11; row <= n + 12; ++row) FASTWRITE("║"_cp, row, 57, 10);
    FASTWRITE("╬"_cp, 12, 57, 10);
  });
  step([n] {
    const int bottom = n + 13;
    FASTWRITE("╞"_cp, bottom, 36, 10);
    FASTWRITE(std::string(41, "═"_cp.front()), bottom, 37, 10);
    FASTWRITE("╡"_cp, bottom, 78, 10);
    FASTWRITE("╩"_cp, bottom, 57, 10);
  });
  for (int k = 1; k <= n; ++k) {
    store(Table.series_drop[k], [k] { return double(Circuit.R[k]) * Circuit.It; });
    if (k < n) {
      store(Table.power, [k] { return double(Table.series_drop[k]) * Circuit.It; });
    } else {
      // The last row's power comes from the current and the resistance.
      store(Table.power, [k] { return double(Circuit.It) * Circuit.It * Circuit.R[k]; });
    }
    series_row(k);
  }
  step([] {
    LastProblem = 8;
    LastMenu = 3;
  });
  store(Table.series_total_power, [] { return double(Circuit.It) * Circuit.V; });
  step([] {
    FASTWRITE("PT =", 11, 61, 7);
    DISPWATT(11, 66, 12, 0, Table.series_total_power);
  });
  step(arm_clock);
  return enter_choice_bar();
}

Next PARTOTALS(int first_free_row) {
  const int r = first_free_row;
  store(Circuit.Rt, [] { return divide(Circuit.Vs, Circuit.It); });
  step([r] {
    FASTWRITE("Total Resistance=", r, 44, 7);
    DISPOHMS(r, 61, 12, 0, Circuit.Rt);
  });
  step([r] {
    FASTWRITE("Total  Current=", r + 1, 46, 7);
    DISPAMPS(r + 1, 61, 12, 0, Circuit.It);
  });
  store(Table.parallel_total_power, [] { return divide(double(Circuit.Vs) * Circuit.Vs, Circuit.Rt); });
  step([r] {
    FASTWRITE("Total  Power=", r + 2, 46, 7);
    DISPWATT(r + 2, 60, 12, 0, Table.parallel_total_power);
  });
  // Five resistors end the totals on row 19, right above the panel's border.
  step([r] {
    if (resistor_count() != 5) panel_rule(r + 3);
  });
  return finish(9);
}

Next SPTABLE() {
  step([] { panel_rule(8); });
  step([] { PLACETEXT(9, 38, 0, BarColor, heading()); });
  step([] { panel_rule(10); });
  for (int j = 1; j <= 3; ++j) {
    const int row = 10 + j;
    step([=] {
      numbered_label("VR =", row, 38, 40, j);
      numbered_label("IR =", row, 51, 53, j);
      numbered_label("PR =", row, 65, 67, j);
    });
    step([=] {
      DISPVOLT(row, 42, 12, 0, Circuit.VR[j]);
      DISPAMPS(row, 56, 12, 0, Circuit.IR[j]);
      DISPWATT(row, 69, 12, 0, Circuit.PR[j]);
    });
  }
  step([] {
    panel_rule(14);
    panel_rule(16);
    panel_rule(18);
  });
  step([] {
    FASTWRITE("Total Resistance =", 15, 44, 7);
    DISPOHMS(15, 61, 12, 0, Circuit.Rt);
  });
  step([] {
    FASTWRITE("Total Current =", 17, 45, 7);
    DISPAMPS(17, 61, 12, 0, Circuit.It);
  });
  // From the drops in volts, whatever unit the table showed them in.
  for (const int j : {3, 2, 1}) {
    store(Table.sp_powers[j], [j] { return divide(double(Circuit.VR[j]) * Circuit.VR[j], Circuit.R[j]); });
  }
  store(Table.sp_total_power,
        [] { return (double(Table.sp_powers[3]) + Table.sp_powers[2]) + Table.sp_powers[1]; });
  step([] {
    FASTWRITE("Total Power =", 19, 46, 7);
    DISPWATT(19, 59, 12, 0, Table.sp_total_power);
  });
  return finish(10);
}

}  // namespace voltrix
