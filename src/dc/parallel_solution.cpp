// The parallel problem's formulas, each quantity stored in a step of its own.
//
// The totals come from the branches' conductances, each in one formula: the
// resistance is the circuit's whatever the voltage (0 V included).
#include "dc/parallel_solution.h"

#include "console/arith.h"
#include "shell/steps.h"

namespace voltrix {
namespace {

double conductance(const CircuitState& c) {
  double sum = 0;
  for (int k = 1; k <= c.ResistorCount; ++k) sum += divide(1.0, c.R[k]);
  return sum;
}

}  // namespace

void parallel_branch(CircuitState& c, int k) {
  store(c.row_current, [&] { return divide(c.Vs, c.R[k]); });
  store(c.row_power, [&] { return divide(double(c.Vs) * c.Vs, c.R[k]); });
}

void parallel_total_resistance_and_current(CircuitState& c) {
  store(c.Rt, [&] { return divide(1.0, conductance(c)); });
  store(c.It, [&] { return c.Vs * conductance(c); });
}

void parallel_total_power(CircuitState& c) {
  store(c.Pt, [&] { return double(c.Vs) * c.Vs * conductance(c); });
}

}  // namespace voltrix
