// One resistor: the two quantities not given, and its standard parts.
#include "batch/one_resistor.h"

#include <cmath>

#include "console/typed_decimals.h"

namespace voltrix {
namespace {

// Solves for the two missing quantities from whichever two are given. The pair picks one case of a
// switch, which copies the given values and works each missing one out from those two. Alongside
// the rounded resistance goes an exact fraction of typed decimals, and both reach the part fitting
// with the voltage.
const ExactDecimal kOne{false, "1", 0};

}  // namespace

// The order of the tests decides when more than two are known: volts, ohms and watts read as
// VoltsOhms, and the watts are worked out anew.
GivenPair given_pair(const OneResistorProblem& problem) {
  const bool v = problem.volts.known(), i = problem.amps.known();
  const bool r = problem.ohms.known(), p = problem.watts.known();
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
  s.problem = problem;
  s.given = given_pair(problem);
  const double v = problem.volts.value, i = problem.amps.value, r = problem.ohms.value, p = problem.watts.value;
  const ExactDecimal exact_v = typed_decimal(v), exact_i = typed_decimal(i), exact_p = typed_decimal(p);
  // Ohms over one stands wherever the ohms are given; the other three cases replace it.
  ExactResistance exact{typed_decimal(r), kOne};
  // Each formula is written so that no intermediate leaves the doubles where
  // its result would not: V ∙ (V ÷ R), not V² ÷ R.
  switch (s.given) {
    case GivenPair::VoltsAmps:
      s.V = found(v);
      s.I = found(i);
      s.R = evaluate([&] { return divide(v, i); });
      s.P = evaluate([&] { return multiply(v, i); });
      exact = {exact_v, exact_i};
      break;
    case GivenPair::VoltsOhms:
      s.V = found(v);
      s.R = found(r);
      s.I = evaluate([&] { return divide(v, r); });
      s.P = evaluate([&] { return multiply(v, divide(v, r)); });
      break;
    case GivenPair::VoltsWatts:
      s.V = found(v);
      s.P = found(p);
      s.I = evaluate([&] { return divide(p, v); });
      // 12 V and 6 W give 12 ∙ (12 ÷ 6) = 24 Ω, the fraction 144 / 6.
      s.R = evaluate([&] { return multiply(v, divide(v, p)); });
      exact = {exact_v * exact_v, exact_p};
      break;
    case GivenPair::AmpsOhms:
      s.I = found(i);
      s.R = found(r);
      s.V = evaluate([&] { return multiply(i, r); });
      s.P = evaluate([&] { return multiply(i, multiply(i, r)); });
      break;
    case GivenPair::AmpsWatts:
      s.I = found(i);
      s.P = found(p);
      s.V = evaluate([&] { return divide(p, i); });
      // Dividing twice avoids I², which for a tiny current would underflow to zero.
      s.R = evaluate([&] { return divide(divide(p, i), i); });
      exact = {exact_p, exact_i * exact_i};
      break;
    case GivenPair::OhmsWatts:
      s.R = found(r);
      s.P = found(p);
      // √(P ∙ R) as √P ∙ √R, which cannot overflow.
      s.V = evaluate([&] { return multiply(std::sqrt(p), std::sqrt(r)); });
      // 9 W in 4 Ω give 3 ÷ 2 = 1.5 A.
      s.I = evaluate([&] { return divide(std::sqrt(p), std::sqrt(r)); });
      break;
  }
  s.e24 = fit_part(ESeries::E24, s.R, exact, s.V);
  s.e12 = fit_part(ESeries::E12, s.R, exact, s.V);
  return s;
}

std::vector<const char*> faults_met(const OneResistorSolution& s) {
  // This order fits every case, since each finds its two quantities in the order V, I, R, P.
  return faults_of({&s.V, &s.I, &s.R, &s.P, &s.e24.current, &s.e24.change, &s.e12.current, &s.e12.change});
}

}  // namespace voltrix
