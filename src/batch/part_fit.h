// The standard part nearest a resistor found for a job (one resistor, an
// LED's series resistor), and what it changes: the current it gives, and
// that current's change against the one asked for.
//
// The part is the E24 or E12 value nearest the resistance as it is shown
// (solution/standard_resistors.h, its 12-digit rounding), within the series'
// reach (1 Ω to 10 MΩ, and the end parts' tolerance beyond), as for a series
// Rx. Pure: nothing shown, no fault raised (each is kept in its quantity).
#pragma once

#include "console/typed_decimals.h"
#include "solution/found.h"
#include "solution/standard_resistors.h"

namespace voltrix {

// A resistance as the quotient of two exact decimals of the typed values
// (V / I, V ∙ V / P, (VS − VF) / IF), so that a part's change of the current is
// exact but for the division's rounding: a part equal to the resistance
// changes nothing, not the noise of a double.
struct ExactResistance {
  ExactDecimal numerator;
  ExactDecimal denominator;
};

struct FittedPart {
  ESeries series = ESeries::E24;
  NearestStandard nearest;  // Coverage::Within: the part
  // The current with the part across the voltage, volts / part, and its
  // change against the asked current, (current − I) / I, that is
  // resistance / part − 1 (0.01 is 1 %). Not found where there is no part.
  Found current;
  Found change;
};

// The part of `series` for `resistance` (its double, and the same exactly),
// across `volts`.
FittedPart fit_part(ESeries series, const Found& resistance, const ExactResistance& exact, const Found& volts);

}  // namespace voltrix
