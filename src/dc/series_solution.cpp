// The series problem's formulas, each quantity stored in a step of its own.
#include "dc/series_solution.h"

#include <cmath>

#include "console/arith.h"
#include "console/numbers.h"
#include "console/typed_decimals.h"
#include "shell/steps.h"

namespace voltrix {
namespace {

// The resistors entered when solving for Rx, R(1) to R(ResistorCount - 1),
// summed in double.
double known_resistance(const CircuitState& c) {
  double sum = 0;
  for (int k = 1; k < c.ResistorCount; ++k) sum += c.R[k];
  return sum;
}

}  // namespace

void start_series_problem(CircuitState& c) {
  step([&] {
    c.start_problem();
    c.Rt = 0;
  });
}

void start_last_resistor_problem(CircuitState& c) {
  step([&] {
    c.Rt = 0;
    for (int k = 1; k <= 5; ++k) c.R[k] = 0;
    c.Rknown = 0;
  });
}

void take_entered_current(CircuitState& c) {
  step([&] { c.It = c.I; });
}

void add_to_total_resistance(CircuitState& c, int k) {
  store(c.Rt, [&] { return double(c.Rt) + c.R[k]; });
}

void add_to_known_resistance(CircuitState& c, int k) {
  store(c.Rknown, [&] { return double(c.Rknown) + c.R[k]; });
}

void solve_source_voltage(CircuitState& c) {
  store(c.V, [&] { return double(c.It) * c.Rt; });
}

void solve_current(CircuitState& c) {
  store(c.I, [&] { return divide(c.V, c.Rt); });
  take_entered_current(c);
}

void solve_last_resistor(CircuitState& c) {
  store(c.Rt, [&] { return divide(c.V, c.It); });
  const int n = c.ResistorCount;
  store(c.R[n], [&] {
    // V / I less the others is (V - I * the others) / I. A difference keeps
    // the absolute precision of its terms only, however small it is: in
    // double, the noise of the typed values' doubles would show in it,
    // magnified (0.120057 V at 100 µA less 1.2 kΩ and 0.47 Ω gave
    // 0.09999999999987 for 0.1). So V - I * the others is taken exactly, of
    // the typed decimals (console/typed_decimals.h), and only the division
    // rounds. Zero there, or a remainder against the sign of I, is no
    // resistor: the others reach V / I exactly, or pass it.
    if (is_unknown(divide(c.V, c.It))) return kUnknown;  // (the division's faults too)
    ExactDecimal known;
    for (int k = 1; k < n; ++k) known = known + typed_decimal(c.R[k]);
    const ExactDecimal remainder = typed_decimal(c.V) - typed_decimal(c.It) * known;
    if (remainder.digits.empty() || remainder.negative != (c.It < 0)) return 0.0;
    return divide(nearest_double(remainder), c.It);
  });
}

bool impossible_problem(const CircuitState& c) { return c.R[c.ResistorCount] <= 0; }

void series_row_quantities(CircuitState& c, int k) {
  store(c.series_drop[k], [&] { return double(c.R[k]) * c.It; });
  if (k < c.ResistorCount) {
    store(c.row_power, [&] { return double(c.series_drop[k]) * c.It; });
  } else {
    // The last row's power comes from the current and the resistance.
    store(c.row_power, [&] { return double(c.It) * c.It * c.R[k]; });
  }
}

void series_total_power(CircuitState& c) {
  store(c.Pt, [&] { return double(c.It) * c.V; });
}

StandardPart fit_standard_part(const CircuitState& c, ESeries series) {
  StandardPart part;
  part.series = series;
  const double rx = guarded(c.R[c.ResistorCount]);
  part.nearest = nearest_standard(rx, series);
  part.current = kUnknown;
  part.error = kUnknown;
  if (part.nearest.coverage != Coverage::Within) return part;
  const double known = known_resistance(c);
  store(part.current, [&] { return divide(c.V, known + part.nearest.ohms); });
  // (current - It) / It is (V / It - known - part) / (known + part): the
  // difference of the resistances, so a part equal to Rx changes nothing
  // (the difference of two currents would be binary noise there).
  store(part.error, [&] { return divide(rx - part.nearest.ohms, known + part.nearest.ohms); });
  return part;
}

}  // namespace voltrix
