// The series-parallel circuit solver: R1 in series with the pair R2, R3 in
// parallel, across one source. The results go to SPTABLE.
//
// Written as the steps of the dialogue, which only asks and shows: the solver
// core solves the problem once its values are in
// (solution/series_parallel_circuit.h), and each quantity's fault shows the
// error line in a step of its own, in the order the quantities are found.
// Esc in an empty field goes back to the DC circuits menu from wherever the
// dialogue stood.
#include "dc/series_parallel.h"

#include <string>

#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/label_places.h"
#include "dc/solution_tables.h"
#include "engvalue/value_entry.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/field_limits.h"
#include "shell/hand_back.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/resources.h"
#include "shell/steps.h"
#include "solution/series_parallel_circuit.h"

namespace voltrix {

using namespace colour;

Next SPENTRY(ProgramState& state) {
  const FieldWays ways = problem_field_ways(state.resources.HelpLib, help_page::kSeriesParallel);
  const auto go_back = [] { return leave_problem(Menu::DcCircuits); };
  SeriesParallelProblem p;
  step(arm_clock);
  // The picture and an empty panel, as the intro drew them: a repeat shows
  // nothing of the last problem.
  step([&] { picture_with_empty_panel(state.resources.ScreenLib, program_screen::kSeriesParallel, kBlack); });
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  step([&] {
    formula_bar(state.colours, " Rt=(R2∙R3)÷(R2+R3)+R1 ▌ It=V÷Rt  ▌  VR1=It∙R1  ▌ VR2,3=Vs-VR1 ▌ IR2=VR2÷R2 "_cp);
  });
  step([] { FASTWRITE("Voltage in Volts (600 max)", 5, 39, attribute::kLabel); });
  const FieldSetup volts_field{
      .row = 5, .column = 70, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
  if (!enter_dc_value(EntryRule{Quantity::Voltage, kSupplyVoltageLimit}, p.volts.text, volts_field, p.volts.value,
                      ways)) {
    return go_back();
  }
  step([] { panel_rule(6); });
  // The voltage beside the source, as it was understood.
  step([&] {
    voltage_echo(p.volts.value, kSeriesParallelSourceLabel.row, kSeriesParallelSourceLabel.column, kVoltageEchoCells);
  });
  for (int k = 1; k <= 3; ++k) {
    step([&] { numbered_label("R  in Ohms =", 7, 48, 49, k); });
    Given r;
    const FieldSetup resistor_field{
        .row = 7, .column = 62, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
    if (!enter_dc_value(EntryRule{Quantity::Resistance}, r.text, resistor_field, r.value, ways)) {
      return go_back();
    }
    p.resistances.push_back(r);
    step([&] {
      const LabelPlace place = kSeriesParallelLabelPlaces[k - 1];
      resistor_label(place.row, place.column, r.value);
    });
  }
  const SeriesParallelSolution s = solve_series_parallel(p);
  for (const Found* q : {&s.Rp, &s.Rt, &s.IR[0], &s.VR[0], &s.VR[1], &s.IR[1], &s.IR[2], &s.PR[0], &s.PR[1], &s.PR[2]}) {
    fault_step(*q);
  }
  return SPTABLE(state, s);
}

}  // namespace voltrix
