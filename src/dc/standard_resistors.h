// The standard resistor values of the E12 and E24 series (IEC 60063), and the
// choice of the standard value nearest a resistance.
//
// Pure: no screen, no fault, no rounding to single precision of anything but
// the chosen value. The currents a chosen part gives, and their display, are
// the series solution's (series_solution.h) and the series table's.
#pragma once

#include <span>
#include <string_view>

namespace voltrix {

enum class ESeries { E12, E24 };

// The values of one decade as their two significant digits, from 10 (1.0) to
// 91 (9.1), rising: 12 for E12, 24 for E24.
std::span<const int> series_digits(ESeries series);

// "E12" or "E24".
std::string_view series_name(ESeries series);

// The values the series cover here: the seven decades from 1 Ω (1.0 Ω to
// 9.1 Ω) up to 1 MΩ (1.0 MΩ to 9.1 MΩ), and 10 MΩ, which closes the last.
inline constexpr double kSmallestStandardOhms = 1.0;
inline constexpr double kLargestStandardOhms = 1e7;

// Where a resistance lies against the values a series covers.
enum class Coverage {
  Within,   // from the smallest value to the largest: it has a nearest value
  Below,    // below the smallest
  Above,    // above the largest
  Unknown,  // an unknown resistance (not a number)
};

struct NearestStandard {
  Coverage coverage = Coverage::Unknown;
  float ohms = 0;  // the nearest value (Within), rounded once to single precision; else 0
};

// The value of `series` nearest `ohms`. Of the two neighbours a <= ohms < b
// (b the next decade's 1.0 above the decade's last value), a when ohms lies
// below their geometric middle sqrt(a*b), b from there on; a standard value
// itself is its own nearest. Nothing but the coverage for a resistance outside
// the series.
NearestStandard nearest_standard(float ohms, ESeries series);

}  // namespace voltrix
