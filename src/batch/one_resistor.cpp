// One resistor: the two quantities not given, and its standard parts.
#include "batch/one_resistor.h"

#include <cmath>

namespace voltrix {
namespace {

const ExactDecimal kOne{false, "1", 0};

}  // namespace

GivenPair given_pair(const OneResistorProblem& problem) {
  const bool v = !is_unknown(problem.volts), i = !is_unknown(problem.amps);
  const bool r = !is_unknown(problem.ohms), p = !is_unknown(problem.watts);
  if (v && i) return GivenPair::VoltsAmps;
  if (v && r) return GivenPair::VoltsOhms;
  if (v && p) return GivenPair::VoltsWatts;
  if (i && r) return GivenPair::AmpsOhms;
  if (i && p) return GivenPair::AmpsWatts;
  if (r && p) return GivenPair::OhmsWatts;
  return GivenPair::VoltsAmps;
}

OneResistorSolution solve_one_resistor(const OneResistorProblem& problem) {
  OneResistorSolution s;
  s.given = given_pair(problem);
  const ExactDecimal v = typed_decimal(problem.volts), i = typed_decimal(problem.amps);
  const ExactDecimal r = typed_decimal(problem.ohms), p = typed_decimal(problem.watts);
  ExactResistance exact{r, kOne};
  // Each formula is written so that no intermediate leaves the doubles where
  // its result would not: V ∙ (V ÷ R), not V² ÷ R.
  switch (s.given) {
    case GivenPair::VoltsAmps:
      s.V = given_quantity(problem.volts);
      s.I = given_quantity(problem.amps);
      s.R = computed({{"V", s.V}, {"I", s.I}}, [&] { return divide(s.V.value, s.I.value); });
      s.P = computed({{"V", s.V}, {"I", s.I}}, [&] { return s.V.value * s.I.value; });
      exact = {v, i};
      break;
    case GivenPair::VoltsOhms:
      s.V = given_quantity(problem.volts);
      s.R = given_quantity(problem.ohms);
      s.I = computed({{"V", s.V}, {"R", s.R}}, [&] { return divide(s.V.value, s.R.value); });
      s.P = computed({{"V", s.V}, {"R", s.R}}, [&] { return s.V.value * divide(s.V.value, s.R.value); });
      break;
    case GivenPair::VoltsWatts:
      s.V = given_quantity(problem.volts);
      s.P = given_quantity(problem.watts);
      s.I = computed({{"V", s.V}, {"P", s.P}}, [&] { return divide(s.P.value, s.V.value); });
      s.R = computed({{"V", s.V}, {"P", s.P}}, [&] { return s.V.value * divide(s.V.value, s.P.value); });
      exact = {v * v, p};
      break;
    case GivenPair::AmpsOhms:
      s.I = given_quantity(problem.amps);
      s.R = given_quantity(problem.ohms);
      s.V = computed({{"I", s.I}, {"R", s.R}}, [&] { return s.I.value * s.R.value; });
      s.P = computed({{"I", s.I}, {"R", s.R}}, [&] { return s.I.value * (s.I.value * s.R.value); });
      break;
    case GivenPair::AmpsWatts:
      s.I = given_quantity(problem.amps);
      s.P = given_quantity(problem.watts);
      s.V = computed({{"I", s.I}, {"P", s.P}}, [&] { return divide(s.P.value, s.I.value); });
      s.R = computed({{"I", s.I}, {"P", s.P}}, [&] { return divide(divide(s.P.value, s.I.value), s.I.value); });
      exact = {p, i * i};
      break;
    case GivenPair::OhmsWatts:
      s.R = given_quantity(problem.ohms);
      s.P = given_quantity(problem.watts);
      // √(P ∙ R) as √P ∙ √R, which cannot overflow.
      s.V = computed({{"P", s.P}, {"R", s.R}}, [&] { return std::sqrt(s.P.value) * std::sqrt(s.R.value); });
      s.I = computed({{"P", s.P}, {"R", s.R}}, [&] { return std::sqrt(s.P.value) / std::sqrt(s.R.value); });
      break;
  }
  s.e24 = fit_part(ESeries::E24, s.R, exact, s.V, "V");
  s.e12 = fit_part(ESeries::E12, s.R, exact, s.V, "V");
  s.faults = raised_faults({&s.V, &s.I, &s.R, &s.P, &s.e24.current, &s.e24.change, &s.e12.current, &s.e12.change});
  return s;
}

}  // namespace voltrix
