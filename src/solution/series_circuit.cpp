// The series problem's formulas, each evaluated once in the dialogue's order.
#include "solution/series_circuit.h"

#include "console/numbers.h"
#include "console/typed_decimals.h"

namespace voltrix {
namespace {

// The sum of the resistors entered, added one at a time as the dialogue adds
// them, each partial sum kept as a stored quantity is (console/arith.h): an
// overflow on the way leaves the sum unknown with its fault, whatever comes
// after. Until all `asked` are entered a sound sum waits (not found yet).
Found running_sum(const std::vector<Given>& resistances, int asked) {
  Found sum = found(0);
  for (const Given& r : resistances) {
    if (!sum.known()) break;
    sum = evaluate([&] { return sum.value + r.value; });
  }
  if (sum.fault == nullptr && static_cast<int>(resistances.size()) < asked) return {};
  return sum;
}

// The entered resistors summed in double, for the current of a fitted part.
double entered_sum(const SeriesProblem& p) {
  double sum = 0;
  for (const Given& r : p.resistances) sum += r.value;
  return sum;
}

// V / I less the entered resistors, as (V - I * the entered) / I. A
// difference keeps the absolute precision of its terms only, however small
// it is: in double, the noise of the typed values' doubles would show in it,
// magnified (0.120057 V at 100 µA less 1.2 kΩ and 0.47 Ω gave
// 0.09999999999987 for 0.1). So V - I * the entered is taken exactly, of the
// typed decimals (console/typed_decimals.h), and only the division rounds.
// Zero there, or a remainder against the sign of I, is no resistor: the
// entered reach V / I exactly, or pass it (0).
Found last_resistor(const SeriesProblem& p) {
  const double v = p.volts.value, i = p.current.value;
  return evaluate([&] {
    if (is_unknown(divide(v, i))) return kUnknown;  // (the division's faults too)
    ExactDecimal known;
    for (const Given& r : p.resistances) known = known + typed_decimal(r.value);
    const ExactDecimal remainder = typed_decimal(v) - typed_decimal(i) * known;
    if (remainder.digits.empty() || remainder.negative != (i < 0)) return 0.0;
    return divide(nearest_double(remainder), i);
  });
}

// The part of `series` nearest the guarded Rx, with what it changes.
StandardPart fitted_part(const SeriesSolution& s, ESeries series) {
  StandardPart part{series, {}, {}, {}};
  part.nearest = nearest_standard(guarded(s.Rx.value), series);
  if (part.nearest.coverage != Coverage::Within) return part;
  const SeriesProblem& p = s.problem;
  const double v = p.volts.value, i = p.current.value;
  const double total = entered_sum(p) + part.nearest.ohms;
  part.current = evaluate([&] { return divide(v, total); });
  // (current - I) / I is (V - I * (the entered + part)) / (I * (the entered
  // + part)): the numerator taken exactly of the typed decimals, as Rx's is,
  // so a part equal to Rx changes nothing, and a part a hair from it changes
  // the current by that hair (neither from the rounded Rx nor from the
  // difference of two currents, which would be binary noise there).
  part.change = evaluate([&] {
    ExactDecimal fitted = typed_decimal(part.nearest.ohms);
    for (const Given& r : p.resistances) fitted = fitted + typed_decimal(r.value);
    const ExactDecimal remainder = typed_decimal(v) - typed_decimal(i) * fitted;
    return divide(nearest_double(remainder), multiply(i, total));
  });
  return part;
}

// The table: each resistor's drop and power, then the total power. The last
// row's power comes from the current and the resistance, the others' from
// the drop.
void solve_table(SeriesSolution& s) {
  const int n = s.problem.resistors;
  const double it = s.I.value;
  for (int k = 1; k <= n; ++k) {
    const double r = s.resistance(k);
    SeriesRow row;
    row.drop = evaluate([&] { return multiply(r, it); });
    if (k < n) {
      row.power = evaluate([&] { return multiply(row.drop.value, it); });
    } else {
      row.power = evaluate([&] { return multiply(multiply(it, it), r); });
    }
    s.rows.push_back(row);
  }
  s.Pt = evaluate([&] { return multiply(it, s.V.value); });
}

bool entered_all(const SeriesProblem& p) { return static_cast<int>(p.resistances.size()) >= p.resistances_asked(); }

}  // namespace

double SeriesSolution::resistance(int k) const {
  if (k >= 1 && k <= static_cast<int>(problem.resistances.size())) {
    return problem.resistances[static_cast<std::size_t>(k - 1)].value;
  }
  if (problem.find == SeriesUnknown::Rx && k == problem.resistors) return Rx.value;
  return kUnknown;
}

SeriesSolution solve_series(const SeriesProblem& problem) {
  SeriesSolution s;
  s.problem = problem;
  const SeriesProblem& p = s.problem;
  const int asked = p.resistances_asked();
  // The given values, as soon as they are given.
  if (p.find != SeriesUnknown::V && p.volts.known()) s.V = found(p.volts.value);
  if (p.find != SeriesUnknown::I && p.current.known()) s.I = found(p.current.value);
  switch (p.find) {
    case SeriesUnknown::V:
      if (!p.current.known()) return s;
      s.Rt = running_sum(p.resistances, asked);
      if (!entered_all(p)) return s;
      s.V = evaluate([&] { return multiply(s.I.value, s.Rt.value); });
      break;
    case SeriesUnknown::I:
      if (!p.volts.known()) return s;
      s.Rt = running_sum(p.resistances, asked);
      if (!entered_all(p)) return s;
      s.I = evaluate([&] { return divide(s.V.value, s.Rt.value); });
      break;
    case SeriesUnknown::Rx:
      if (!p.volts.known() || !p.current.known()) return s;
      s.Rknown = running_sum(p.resistances, asked);
      if (!entered_all(p)) return s;
      s.Rt = evaluate([&] { return divide(s.V.value, s.I.value); });
      s.Rx = last_resistor(p);
      s.impossible = s.Rx.value <= 0;
      if (s.impossible) return s;
      s.e24 = fitted_part(s, ESeries::E24);
      s.e12 = fitted_part(s, ESeries::E12);
      break;
  }
  solve_table(s);
  return s;
}

std::vector<const char*> faults_met(const SeriesSolution& s) {
  std::vector<const char*> faults =
      faults_of({&s.Rknown, &s.Rt, &s.V, &s.I, &s.Rx, &s.e24.current, &s.e24.change, &s.e12.current, &s.e12.change});
  for (const SeriesRow& row : s.rows) {
    for (const char* fault : faults_of({&row.drop, &row.power})) faults.push_back(fault);
  }
  if (s.Pt.fault != nullptr) faults.push_back(s.Pt.fault);
  return faults;
}

}  // namespace voltrix
