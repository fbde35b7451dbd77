// A standard part fitted for a job's resistor.
#include "batch/part_fit.h"

#include "batch/exact_quotient.h"
#include "console/numbers.h"

namespace voltrix {

FittedPart fit_part(ESeries series, const Found& resistance, const ExactResistance& exact, const Found& volts) {
  FittedPart part;
  part.series = series;
  part.nearest = nearest_standard(guarded(resistance.value), series);
  if (part.nearest.coverage != Coverage::Within) return part;
  const double ohms = part.nearest.ohms;
  part.current = evaluate([&] { return divide(volts.value, ohms); });
  // resistance / part − 1 is (numerator − denominator ∙ part) / (denominator ∙
  // part); the part's decimal is its double's shortest, as a typed value's.
  const ExactDecimal times_part = exact.denominator * typed_decimal(ohms);
  part.change = evaluate([&] { return exact_quotient(exact.numerator - times_part, times_part); });
  return part;
}

}  // namespace voltrix
