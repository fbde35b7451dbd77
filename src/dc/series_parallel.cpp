// The series-parallel circuit solver: R1 in series with the pair R2, R3 in
// parallel, across one source. The results go to SPTABLE.
//
// Written as the steps of the dialogue; the quantities are computed by
// series_parallel_solution.h, each in a step of its own.
#include "dc/series_parallel.h"

#include <string>

#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/label_places.h"
#include "dc/series_parallel_solution.h"
#include "dc/solution_tables.h"
#include "engvalue/value_entry.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/field_limits.h"
#include "shell/notices.h"
#include "shell/steps.h"

namespace voltrix {

using namespace colour;

Next SPENTRY(ProgramState& state) {
  CircuitState& c = state.circuit;
  std::string text;
  step(arm_clock);
  step([&] { c.start_problem(); });
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  step([&] {
    formula_bar(state.colours, " Rt=(R2∙R3)÷(R2+R3)+R1 ▌ It=V÷Rt  ▌  VR1=It∙R1  ▌ VR2,3=Vs-VR1 ▌ IR2=VR2÷R2 "_cp);
  });
  step([] { FASTWRITE("Voltage in Volts (600 max)", 5, 39, attribute::kLabel); });
  step([&] {
    c.Rt = 0;
    c.IR[1] = 0;
    c.It = 0;
  });
  step([&] {
    enter_quantity(EntryRule{Quantity::Voltage, kSupplyVoltageLimit}, text, 5, 70, kValueFieldCells, kBrightWhite,
                   kBlack, c.Vs);
  });
  step([] { panel_rule(6); });
  // The voltage beside the source, as it was understood.
  step([&] { voltage_echo(c.Vs, kSeriesParallelSourceLabel.row, kSeriesParallelSourceLabel.column, kVoltageEchoCells); });
  for (int k = 1; k <= 3; ++k) {
    step([&] { numbered_label("R  in Ohms =", 7, 48, 49, k); });
    step([&] { GETOHMS(text, 7, 62, kValueFieldCells, kBrightWhite, kBlack, c.R[k]); });
    step([&] {
      const LabelPlace place = kSeriesParallelLabelPlaces[k - 1];
      resistor_label(place.row, place.column, c.R[k]);
    });
  }
  solve_series_parallel(c);
  return SPTABLE(state);
}

}  // namespace voltrix
