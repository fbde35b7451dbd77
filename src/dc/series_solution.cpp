// The series problem's formulas, each quantity stored in a step of its own.
#include "dc/series_solution.h"

#include <cmath>

#include "console/arith.h"
#include "shell/steps.h"

namespace voltrix {
namespace {

// The resistors entered when solving for Rx, R(1) to R(ResistorCount - 1),
// summed in double: Rknown rounded to single precision would take its
// rounding into Rx, a difference.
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
    // V / I less the others, all in double and rounded once: Rx is a
    // difference, and one taken of single-precision sums keeps few true
    // digits (395.78 MΩ less 395.01 MΩ). Plain V / I: rounding V up in its
    // fifth decimal would add 0.000005 / I ohms, 5 kΩ at 1 nA.
    const double total = divide(c.V, c.It);
    const double rx = total - known_resistance(c);
    // A remainder within the rounding of the typed values to single
    // precision is no resistor: the others already reach V / I.
    return is_unknown(rx) || rx > std::ldexp(total, -22) ? rx : 0.0;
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
  part.nearest = nearest_standard(c.R[c.ResistorCount], series);
  part.current = kUnknown;
  part.error = kUnknown;
  if (part.nearest.coverage != Coverage::Within) return part;
  store(part.current, [&] { return divide(c.V, known_resistance(c) + part.nearest.ohms); });
  store(part.error, [&] { return divide(double(part.current) - c.It, c.It); });
  return part;
}

}  // namespace voltrix
