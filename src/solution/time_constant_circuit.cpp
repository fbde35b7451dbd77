// The RC and L/R formulas, each evaluated once a line in the table's order.
#include "solution/time_constant_circuit.h"

#include <cmath>

namespace voltrix {

TimeConstantSolution solve_time_constants(const TimeConstantProblem& problem) {
  TimeConstantSolution s;
  s.problem = problem;
  const double vs = problem.volts.value, r = problem.resistance.value, x = problem.reactance.value;
  const int n = problem.count;
  for (int i = 1; i <= n; ++i) {
    TimeConstantLine line;
    if (problem.rc) {
      // Each in its written order, evaluated in double.
      line.t = evaluate([&] { return divide(multiply(multiply(static_cast<double>(n) * i, x), r), n); });
      // C*R goes to divide as it is: divide faults where it is 0 or infinite,
      // but only after an unknown t has made the line unknown.
      line.value = evaluate([&] { return multiply(1.0 - std::exp(-divide(line.t.value, x * r)), vs); });
      line.label = found(line.value.value);
    } else {
      // i*L/R in one formula; the current (1 - e^(-t / (L/R))) * Imax.
      line.t = evaluate([&] { return divide(multiply(x, i), r); });
      line.Imax = evaluate([&] { return divide(vs, r); });
      const auto current = [&] {
        return multiply(1.0 - std::exp(-divide(line.t.value, divide(x, r))), line.Imax.value);
      };
      line.value = evaluate(current);
      line.label = evaluate(current);
    }
    s.lines.push_back(line);
  }
  return s;
}

std::vector<const char*> faults_met(const TimeConstantSolution& s) {
  std::vector<const char*> faults;
  for (const TimeConstantLine& line : s.lines) {
    for (const char* fault : faults_of({&line.t, &line.Imax, &line.value, &line.label})) faults.push_back(fault);
  }
  return faults;
}

}  // namespace voltrix
