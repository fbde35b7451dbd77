// An LED's series resistor and its standard parts.
#include "batch/led_resistor.h"

namespace voltrix {

LedSolution solve_led_resistor(const LedProblem& problem) {
  LedSolution s;
  s.VS = given_quantity(problem.supply);
  s.VF = given_quantity(problem.forward);
  s.IF = given_quantity(problem.current);
  // The difference of the typed decimals, exactly (a supply of 5 V less
  // 3.3 V is 1.7 V, not the double 1.7000000000000002), rounded once.
  const ExactDecimal drop = typed_decimal(problem.supply) - typed_decimal(problem.forward);
  s.VR = computed({{"VS", s.VS}, {"VF", s.VF}}, [&] { return nearest_double(drop); });
  s.R = computed({{"VS", s.VS}, {"VF", s.VF}, {"IF", s.IF}}, [&] { return exact_quotient(drop, typed_decimal(s.IF.value)); });
  s.PR = computed({{"VR", s.VR}, {"IF", s.IF}}, [&] { return s.VR.value * s.IF.value; });
  const ExactResistance exact{drop, typed_decimal(problem.current)};
  s.e24 = fit_part(ESeries::E24, s.R, exact, s.VR, "VR");
  s.e12 = fit_part(ESeries::E12, s.R, exact, s.VR, "VR");
  s.faults = raised_faults({&s.VR, &s.R, &s.PR, &s.e24.current, &s.e24.change, &s.e12.current, &s.e12.change});
  return s;
}

}  // namespace voltrix
