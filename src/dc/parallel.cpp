// The parallel circuit solver: two to five resistors across one source. Each
// resistor's current and power appear on its own row of the panel as soon as
// it is entered; the totals follow in PARTOTALS.
//
// Written as the steps of the dialogue; every computed quantity in a step of
// its own (parallel_solution.h), so a fault shows the error line and the
// dialogue goes on. The totals are PARTOTALS' own.
#include "dc/parallel.h"

#include <string>

#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/label_places.h"
#include "dc/parallel_solution.h"
#include "dc/solution_tables.h"
#include "engvalue/value_display.h"
#include "engvalue/value_entry.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/field_limits.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/resources.h"
#include "shell/steps.h"

namespace voltrix {
namespace {

using namespace colour;

void ask_resistor_count(ProgramState& state, std::string& text) {
  CircuitState& c = state.circuit;
  c.ResistorCount = enter_resistor_count(text);
  step([&] {
    show_library_screen(state.resources.ScreenLib, program_screen::parallel_picture(c.ResistorCount));
    data_entry_panel(8);
  });
}

// The row of resistor k: its labels, its field, its current and power, the
// rule under it and its label in the picture.
void resistor_row(CircuitState& c, std::string& text, int k) {
  const int row = 5 + 2 * k;
  step([&] {
    numbered_label("R =", row, 38, 39, k);
    numbered_label("PR =", row, 50, 52, k);
    numbered_label("IR =", row, 64, 66, k);
  });
  step([&] { GETOHMS(text, row, 42, kValueFieldCells, kLightRed, kBlack, c.R[k]); });
  parallel_branch(c, k);
  step([&] {
    DISPWATT(row, 55, kLightRed, kBlack, c.row_power);  // a blank after "PR1="
    DISPAMPS(row, 69, kLightRed, kBlack, c.row_current);
  });
  step([&] { panel_rule(row + 1); });
  step([&] { resistor_label(kParallelLabelRow, parallel_label_column(c.ResistorCount, k), c.R[k]); });
}

}  // namespace

Next PARENTRY(ProgramState& state) {
  CircuitState& c = state.circuit;
  std::string text;
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  // Written on a repeat too, when the count is kept.
  step([] { FASTWRITE(" Number of Resistors (5 max)   ", 5, 38, attribute::kLabel); });
  if (!c.resistor_count_chosen()) ask_resistor_count(state, text);
  step(arm_clock);
  step([] { clear_hint_row(); });
  step([&] {
    formula_bar(state.colours, " IRn=Vs÷Rn  ▌ It=I1+I2+...In  ▌ Rt=Vs÷It ▌  PRn=Vs∙IRn  ▌ Pt=PR1+PR2+...PRn "_cp);
  });
  step([&] { c.start_problem(); });
  step([] { FASTWRITE(" Voltage in Volts (600 max)  ", 5, 38, attribute::kLabel); });
  step([&] {
    enter_quantity(EntryRule{Quantity::Voltage, kSupplyVoltageLimit}, text, 5, 70, kValueFieldCells, kBrightWhite,
                   kBlack, c.Vs);
  });
  // The voltage beside the source, as it was understood.
  step([&] { voltage_echo(c.Vs, kParallelSourceLabel.row, kParallelSourceLabel.column, kVoltageEchoCells); });
  step([] { panel_rule(6); });
  for (int k = 1; k <= c.ResistorCount; ++k) resistor_row(c, text, k);
  return PARTOTALS(state, 7 + 2 * c.ResistorCount);
}

}  // namespace voltrix
