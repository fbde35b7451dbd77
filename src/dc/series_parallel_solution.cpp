// The series-parallel problem's formulas, each quantity stored in a step of
// its own.
#include "dc/series_parallel_solution.h"

#include "console/arith.h"
#include "shell/steps.h"

namespace voltrix {

void solve_series_parallel(CircuitState& c) {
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

void series_parallel_total_power(CircuitState& c) {
  // In one formula, over the drops as computed.
  store(c.Pt, [&] {
    double total = 0;
    for (const int j : {3, 2, 1}) total += divide(double(c.VR[j]) * c.VR[j], c.R[j]);
    return total;
  });
}

}  // namespace voltrix
