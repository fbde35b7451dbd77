// The series-parallel circuit solver: R1 in series with the pair R2, R3 in
// parallel, across one source. The results go to SPTABLE.
//
// Written as the numbered steps of the dialogue; every computed quantity is
// stored in a step of its own, so a zero R2 or R3 shows the error line and the
// quantities after it are still computed from what they can use.
#include "dc/series_parallel.h"

#include <string>

#include "app/clock.h"
#include "app/notices.h"
#include "app/steps.h"
#include "console/cp437.h"
#include "console/video.h"
#include "dc/circuit_state.h"
#include "dc/dc_screen.h"
#include "dc/solution_tables.h"
#include "engvalue/value_entry.h"

namespace voltrix {
namespace {

// The resistance of the parallel pair; a working value that keeps its last
// value when its step faults.
float Rp = 0;

// The label places of R1, R2 and R3 in the picture: two rows down and six
// columns right after each, but the third back on row 8 five columns further.
struct LabelPlace {
  int row = 6;
  int column = 9;
};

void compute_branches() {
  CircuitState& c = Circuit;
  store(Rp, [&] { return divide(1.0, divide(1.0, c.R[2]) + divide(1.0, c.R[3])); });
  store(c.Rt, [&] { return double(c.R[1]) + Rp; });
  store(c.IR[1], [&] { return divide(c.Vs, c.Rt); });
  store(c.VR[1], [&] { return double(c.IR[1]) * c.R[1]; });
  store(c.VR[2], [&] { return double(c.IR[1]) * Rp; });
  store(c.IR[2], [&] { return divide(c.VR[2], c.R[2]); });
  store(c.IR[3], [&] { return divide(c.VR[2], c.R[3]); });
  store(c.PR[1], [&] { return double(c.VR[1]) * c.IR[1]; });
  store(c.PR[2], [&] { return double(c.VR[2]) * c.IR[2]; });
  store(c.PR[3], [&] { return double(c.VR[2]) * c.IR[3]; });
  step([&] { c.VR[3] = c.VR[2]; });
  step([&] { c.It = c.IR[1]; });
}

}  // namespace

Next SPENTRY() {
  std::string text;
  step(arm_clock);
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  step([] { formula_bar(" Rt=(R2∙R3)÷(R2+R3)+R1 ▌ It=V÷Rt  ▌  VR1=It∙R1  ▌ VR2,3=Vs-VR1 ▌ IR2=VR2÷R2 "_cp); });
  step([] { FASTWRITE("Voltage in Volts (600 max)", 5, 39, 7); });
  do {
    step([] {
      Circuit.Rt = 0;
      Circuit.IR[1] = 0;
      Circuit.It = 0;
    });
    step([&] { GETVALUE(text, 5, 72, 3, 15, 0, Circuit.Vs); });
  } while (Circuit.Vs > 600);
  step([] { panel_rule(6); });
  // The voltage beside the source as typed.
  step([&] { voltage_echo(text, 8, 7, 4); });
  LabelPlace place;
  for (int k = 1; k <= 3; ++k) {
    step([&] { numbered_label("R  in Ohms =", 7, 48, 49, k); });
    step([&] { GETOHMS(text, 7, 62, 4, 15, 0, Circuit.R[k]); });
    step([&] {
      if (k == 3) {
        place.row = 8;
        place.column += 5;
      }
      resistor_label(place.row, place.column, Circuit.R[k]);
      place.row += 2;
      place.column += 6;
    });
  }
  compute_branches();
  return SPTABLE();
}

}  // namespace voltrix
