// The series-parallel problem's formulas, each evaluated once in order.
#include "solution/series_parallel_circuit.h"

namespace voltrix {

// Reduces the circuit to one resistance to get the source current, then works back to each
// resistor's drop, current and power. Later formulas read earlier results, so their order matters.
SeriesParallelSolution solve_series_parallel(const SeriesParallelProblem& problem) {
  SeriesParallelSolution s;
  s.problem = problem;
  // Past this check there are exactly three resistances, so the fixed indexes below stay in range.
  if (!s.complete()) return s;
  const double vs = problem.volts.value;
  const double r1 = problem.resistances[0].value, r2 = problem.resistances[1].value,
               r3 = problem.resistances[2].value;
  s.Rp = evaluate([&] { return divide(1.0, divide(1.0, r2) + divide(1.0, r3)); });
  s.Rt = evaluate([&] { return r1 + s.Rp.value; });
  s.IR[0] = evaluate([&] { return divide(vs, s.Rt.value); });
  s.VR[0] = evaluate([&] { return multiply(s.IR[0].value, r1); });
  s.VR[1] = evaluate([&] { return multiply(s.IR[0].value, s.Rp.value); });
  s.IR[1] = evaluate([&] { return divide(s.VR[1].value, r2); });
  s.IR[2] = evaluate([&] { return divide(s.VR[1].value, r3); });
  s.PR[0] = evaluate([&] { return multiply(s.VR[0].value, s.IR[0].value); });
  s.PR[1] = evaluate([&] { return multiply(s.VR[1].value, s.IR[1].value); });
  s.PR[2] = evaluate([&] { return multiply(s.VR[1].value, s.IR[2].value); });
  // Copies made by found carry no fault, so faults_met has nothing to list for them.
  s.VR[2] = found(s.VR[1].value);
  s.It = found(s.IR[0].value);
  // In one formula, over the drops as computed.
  s.Pt = evaluate([&] {
    double total = 0;
    // 12 V across 100, 200 and 200 Ω drops 6 V on R1 and on the pair: 0.18 + 0.18 + 0.36 = 0.72 W.
    // The order of adding can change the last bits.
    for (const int j : {2, 1, 0}) total += divide(multiply(s.VR[j].value, s.VR[j].value), problem.resistances[j].value);
    return total;
  });
  return s;
}

std::vector<const char*> faults_met(const SeriesParallelSolution& s) {
  return faults_of(
      {&s.Rp, &s.Rt, &s.IR[0], &s.VR[0], &s.VR[1], &s.IR[1], &s.IR[2], &s.PR[0], &s.PR[1], &s.PR[2], &s.Pt});
}

}  // namespace voltrix
