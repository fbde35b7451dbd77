// A standard part fitted for a job's resistor.
#include "batch/part_fit.h"

#include "console/numbers.h"

namespace voltrix {

FittedPart fit_part(ESeries series, const SolvedQuantity& resistance, const ExactResistance& exact,
                    const SolvedQuantity& volts, const char* volts_name) {
  FittedPart part;
  part.series = series;
  part.nearest = resistance.known() ? nearest_standard(guarded(resistance.value), series) : NearestStandard{};
  if (part.nearest.coverage != Coverage::Within) return part;
  const double ohms = part.nearest.ohms;
  part.current = computed({{volts_name, volts}}, [&] { return divide(volts.value, ohms); });
  // resistance / part − 1 is (numerator − denominator ∙ part) / (denominator ∙
  // part); the part's decimal is its double's shortest, as a typed value's.
  const ExactDecimal times_part = exact.denominator * typed_decimal(ohms);
  part.change = computed({{"R", resistance}}, [&] { return exact_quotient(exact.numerator - times_part, times_part); });
  return part;
}

}  // namespace voltrix
