// The standard resistor values of the E12 and E24 series (IEC 60063), and the
// choice of the standard value nearest a resistance.
//
// Pure: no screen, no fault. The currents a chosen part gives, and their display, are
// the series solution's (series_circuit.h) and the series table's.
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

// The tolerance of the series' parts: 0.05 (5 %) for E24, 0.10 for E12.
double series_tolerance(ESeries series);

// The values the series cover here: the seven decades from 1 Ω (1.0 Ω to
// 9.1 Ω) up to 1 MΩ (1.0 MΩ to 9.1 MΩ), and 10 MΩ, which closes the last.
inline constexpr double kSmallestStandardOhms = 1.0;
inline constexpr double kLargestStandardOhms = 1e7;

// Where a resistance lies against the values a series covers.
enum class Coverage {
  Within,   // it has a nearest value: from the smallest to the largest, or
            // beyond them within the end part's tolerance
  Below,    // below the smallest part by more than its tolerance
  Above,    // above the largest part by more than its tolerance
  Unknown,  // an unknown resistance (not a number)
};

struct NearestStandard {
  Coverage coverage = Coverage::Unknown;
  double ohms = 0;  // the nearest value (Within), exact; else 0
};

// The value of `series` nearest `ohms`. Of the two neighbours a <= ohms < b
// (b the next decade's 1.0 above the decade's last value), a when ohms lies
// below their geometric middle sqrt(a*b), b from there on; a standard value
// itself is its own nearest. Nothing but the coverage for a resistance outside
// the series. Beyond the ends, the end part (1 Ω, 10 MΩ) is the nearest while
// `ohms` lies within its tolerance of it: 0.95 Ω to 10.5 MΩ for E24, 0.9 Ω to
// 11 MΩ for E12 (the limits included).
NearestStandard nearest_standard(double ohms, ESeries series);

}  // namespace voltrix
