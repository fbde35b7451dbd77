// The parallel circuit solver: two to five resistors across one source. Each
// resistor's current and power appear on its own row of the panel as soon as
// it is entered; the totals follow in PARTOTALS.
//
// Written as the steps of the dialogue, which only asks and shows: each value
// it takes goes into the problem, which the solver core solves again
// (solution/parallel_circuit.h), and a branch's fault shows the error line
// where its row is shown; the dialogue goes on. PARTOTALS shows the totals.
// Esc in an empty field goes back to the DC circuits menu from wherever the
// dialogue stood.
#include "dc/parallel.h"

#include <optional>
#include <string>

#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/label_places.h"
#include "dc/solution_tables.h"
#include "engvalue/value_display.h"
#include "engvalue/value_entry.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/field_limits.h"
#include "shell/hand_back.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/resources.h"
#include "shell/steps.h"
#include "solution/parallel_circuit.h"

namespace voltrix {
namespace {

using namespace colour;

// The picture of the chosen count with an empty panel.
void show_count_picture(const ProgramState& state) {
  picture_with_empty_panel(state.resources.ScreenLib, program_screen::parallel_picture(state.circuit.ResistorCount),
                           kDarkGrey);
}

// The count question, then the picture of that many resistors. False when
// the user goes back.
bool ask_resistor_count(ProgramState& state, std::string& text, const FieldWays& ways) {
  const std::optional<int> count = enter_resistor_count(text, ways);
  if (!count) return false;
  state.circuit.ResistorCount = *count;
  step([&] { show_count_picture(state); });
  return true;
}

// The row of resistor k: its labels, its field, its current and power, the
// rule under it and its label in the picture. False when the user goes back.
bool resistor_row(ParallelProblem& p, ParallelSolution& s, int k, const FieldWays& ways) {
  const int row = 5 + 2 * k;
  step([&] {
    numbered_label("R =", row, 38, 39, k);
    numbered_label("PR =", row, 50, 52, k);
    numbered_label("IR =", row, 64, 66, k);
  });
  Given r;
  const FieldSetup resistor_field{
      .row = row, .column = 42, .width = kValueFieldCells, .foreground = kLightRed, .background = kBlack};
  if (!enter_dc_value(EntryRule{Quantity::Resistance}, r.text, resistor_field, r.value, ways)) {
    return false;
  }
  p.resistances.push_back(r);
  s = solve_parallel(p);
  const ParallelBranch& branch = s.branches.back();
  fault_step(branch.current);
  fault_step(branch.power);
  step([&] {
    DISPWATT(row, 55, kLightRed, kBlack, branch.power.value);  // a blank after "PR1="
    DISPAMPS(row, 69, kLightRed, kBlack, branch.current.value);
  });
  step([&] { panel_rule(row + 1); });
  step([&] { resistor_label(kParallelLabelRow, parallel_label_column(p.resistors, k), r.value); });
  return true;
}

}  // namespace

Next PARENTRY(ProgramState& state) {
  const FieldWays ways = problem_field_ways(state.resources.HelpLib, help_page::kParallel);
  const auto go_back = [] { return leave_problem(Menu::DcCircuits); };
  std::string text;
  const bool repeat = state.circuit.resistor_count_chosen();
  // A repeat keeps the count: a clean picture, nothing of the last problem.
  if (repeat) step([&] { show_count_picture(state); });
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  if (!repeat) {
    step([] { FASTWRITE(" Number of Resistors (5 max)   ", 5, 38, attribute::kLabel); });
    if (!ask_resistor_count(state, text, ways)) return go_back();
  }
  step(arm_clock);
  step([] { clear_hint_row(); });
  step([&] {
    formula_bar(state.colours, " IRn=Vs÷Rn  ▌ It=I1+I2+...In  ▌ Rt=Vs÷It ▌  PRn=Vs∙IRn  ▌ Pt=PR1+PR2+...PRn "_cp);
  });
  ParallelProblem p{state.circuit.ResistorCount, {}, {}};
  step([] { FASTWRITE(" Voltage in Volts (600 max)  ", 5, 38, attribute::kLabel); });
  const FieldSetup volts_field{
      .row = 5, .column = 70, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
  if (!enter_dc_value(EntryRule{Quantity::Voltage, kSupplyVoltageLimit}, p.volts.text, volts_field, p.volts.value,
                      ways)) {
    return go_back();
  }
  ParallelSolution s = solve_parallel(p);
  // The voltage beside the source, as it was understood.
  step([&] { voltage_echo(p.volts.value, kParallelSourceLabel.row, kParallelSourceLabel.column, kVoltageEchoCells); });
  step([] { panel_rule(6); });
  for (int k = 1; k <= p.resistors; ++k) {
    if (!resistor_row(p, s, k, ways)) return go_back();
  }
  return PARTOTALS(state, s, 7 + 2 * p.resistors);
}

}  // namespace voltrix
