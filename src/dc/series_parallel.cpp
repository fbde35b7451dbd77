// The series-parallel circuit solver: R1 in series with the pair R2, R3 in
// parallel, across one source. The results go to SPTABLE.
//
// Written as the steps of the dialogue; every computed quantity is stored in a
// step of its own, so a fault shows the error line and the quantities after it
// are still computed from what they can use.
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
#include "shell/notices.h"
#include "shell/steps.h"

namespace voltrix {
namespace {

using namespace colour;

void compute_branches(CircuitState& c) {
  store(c.Rp, [&] { return divide(1.0, divide(1.0, c.R[2]) + divide(1.0, c.R[3])); });
  store(c.Rt, [&] { return double(c.R[1]) + c.Rp; });
  store(c.IR[1], [&] { return divide(c.Vs, c.Rt); });
  store(c.VR[1], [&] { return double(c.IR[1]) * c.R[1]; });
  store(c.VR[2], [&] { return double(c.IR[1]) * c.Rp; });
  store(c.IR[2], [&] { return divide(c.VR[2], c.R[2]); });
  store(c.IR[3], [&] { return divide(c.VR[2], c.R[3]); });
  store(c.PR[1], [&] { return double(c.VR[1]) * c.IR[1]; });
  store(c.PR[2], [&] { return double(c.VR[2]) * c.IR[2]; });
  store(c.PR[3], [&] { return double(c.VR[2]) * c.IR[3]; });
  step([&] { c.VR[3] = c.VR[2]; });
  step([&] { c.It = c.IR[1]; });
}

}  // namespace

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
  do {
    step([&] {
      c.Rt = 0;
      c.IR[1] = 0;
      c.It = 0;
    });
    step([&] { GETVALUE(text, 5, 72, 3, kBrightWhite, kBlack, c.Vs); });
  } while (c.Vs > 600);
  step([] { panel_rule(6); });
  // The voltage beside the source, as it was understood.
  step([&] { voltage_echo(c.Vs, kSeriesParallelSourceLabel.row, kSeriesParallelSourceLabel.column, kVoltageEchoCells); });
  for (int k = 1; k <= 3; ++k) {
    step([&] { numbered_label("R  in Ohms =", 7, 48, 49, k); });
    step([&] { GETOHMS(text, 7, 62, 4, kBrightWhite, kBlack, c.R[k]); });
    step([&] {
      const LabelPlace place = kSeriesParallelLabelPlaces[k - 1];
      resistor_label(place.row, place.column, c.R[k]);
    });
  }
  compute_branches(c);
  return SPTABLE(state);
}

}  // namespace voltrix
