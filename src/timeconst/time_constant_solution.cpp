// The RC and L/R formulas, each quantity stored in a step of its own, and the
// count reading.
#include "timeconst/time_constant_solution.h"

#include <cmath>

#include "console/numbers.h"
#include "shell/field_limits.h"
#include "shell/steps.h"
#include "timeconst/tc_screen.h"

namespace voltrix {
namespace {

// The inductor current after t: (1 - e^(-t / (L/R))) * Imax, in double.
double inductor_current(const TimeConstantQuantities& q) {
  return (1.0 - std::exp(-divide(q.t, divide(q.X, q.R)))) * q.Imax;
}

}  // namespace

void rc_line_quantities(TimeConstantQuantities& q, int i) {
  // Each in its written order, evaluated in double.
  store(q.t, [&] { return divide(static_cast<double>(q.n) * i * q.X * q.R, q.n); });
  store(q.value, [&] { return (1.0 - std::exp(-divide(q.t, static_cast<double>(q.X) * q.R))) * q.Vs; });
}

void lr_line_time(TimeConstantQuantities& q, int i) {
  // i*L/R in one formula.
  store(q.t, [&] { return divide(static_cast<double>(q.X) * i, q.R); });
  store(q.Imax, [&] { return divide(q.Vs, q.R); });
}

void lr_line_current(TimeConstantQuantities& q) {
  store(q.value, [&] { return inductor_current(q); });
}

double lr_label_current(const TimeConstantQuantities& q) {
  double label = kUnknown;
  store(label, [&] { return inductor_current(q); });
  return label;
}

std::optional<int> read_time_constant_count(std::string_view text) {
  if (!begins_with_digit(text)) return std::nullopt;
  const int count = nearest_whole(decimal_read(text));
  if (count < 1 || count > kTimeConstantsLimit) return std::nullopt;
  return count;
}

}  // namespace voltrix
