// An LED's series resistor and its standard parts.
#include "batch/led_resistor.h"

#include "batch/exact_quotient.h"
#include "console/typed_decimals.h"

namespace voltrix {

LedSolution solve_led_resistor(const LedProblem& problem) {
  LedSolution s;
  s.problem = problem;
  const bool given = problem.supply.known() && problem.forward.known() && problem.current.known();
  // The difference of the typed decimals, exactly (a supply of 5 V less
  // 3.3 V is 1.7 V, not the double 1.7000000000000002), rounded once.
  const ExactDecimal drop = typed_decimal(problem.supply.value) - typed_decimal(problem.forward.value);
  const ExactDecimal current = typed_decimal(problem.current.value);
  s.VR = evaluate([&] { return given ? nearest_double(drop) : kUnknown; });
  s.R = evaluate([&] { return given ? exact_quotient(drop, current) : kUnknown; });
  s.PR = evaluate([&] { return multiply(s.VR.value, problem.current.value); });
  s.e24 = fit_part(ESeries::E24, s.R, {drop, current}, s.VR);
  s.e12 = fit_part(ESeries::E12, s.R, {drop, current}, s.VR);
  return s;
}

std::vector<const char*> faults_met(const LedSolution& s) {
  return faults_of({&s.VR, &s.R, &s.PR, &s.e24.current, &s.e24.change, &s.e12.current, &s.e12.change});
}

}  // namespace voltrix
