// A circuit whose every quantity is unknown.
#include "shell/circuit_state.h"

#include "console/arith.h"

namespace voltrix {

// Builds a circuit holding nothing but the given count, stored as it comes with no range check;
// scalars and whole arrays, index 0 included, become kUnknown.
CircuitState CircuitState::unknown_quantities(int count) {
  CircuitState c;
  c.ResistorCount = count;
  for (float* value : {&c.Rt, &c.V, &c.I, &c.It, &c.Rknown, &c.Vs, &c.Rp, &c.row_current, &c.row_power, &c.Pt}) {
    *value = kUnknown;
  }
  for (auto* values : {&c.VR, &c.IR, &c.PR}) values->fill(kUnknown);
  c.R.fill(kUnknown);
  c.series_drop.fill(kUnknown);
  return c;
}

}  // namespace voltrix
