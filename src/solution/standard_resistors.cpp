// The E12 and E24 series and the nearest of their values.
#include "solution/standard_resistors.h"

#include <array>
#include <cmath>

#include "console/arith.h"

namespace voltrix {
namespace {

constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// 10^power for the powers of the covered decades, -1 to 7; exact in double
// from 10^0 on.
double power_of_ten(int power) { return power < 0 ? 0.1 : std::pow(10.0, power); }

}  // namespace

std::span<const int> series_digits(ESeries series) {
  if (series == ESeries::E12) return kE12;
  return kE24;
}

std::string_view series_name(ESeries series) { return series == ESeries::E12 ? "E12" : "E24"; }

double series_tolerance(ESeries series) { return series == ESeries::E12 ? 0.10 : 0.05; }

NearestStandard nearest_standard(double ohms, ESeries series) {
  if (is_unknown(ohms)) return {Coverage::Unknown, 0};
  // The end parts reach as far as their tolerance: ohms >= 1 - tolerance
  // and ohms <= 10^7 * (1 + tolerance), both products exact decimals.
  const double tolerance = series_tolerance(series);
  if (ohms < kSmallestStandardOhms) {
    if (ohms >= 1 - tolerance) return {Coverage::Within, kSmallestStandardOhms};
    return {Coverage::Below, 0};
  }
  if (ohms > kLargestStandardOhms) {
    if (ohms <= kLargestStandardOhms * (1 + tolerance)) return {Coverage::Within, kLargestStandardOhms};
    return {Coverage::Above, 0};
  }
  // In units of the decade's values, 10^(decade - 1) ohms: the values are
  // then its whole digits (10 to 91, and 100 for the next decade's 1.0).
  int decade = 0;  // 10^decade <= ohms < 10^(decade + 1); 10 MΩ itself closes decade 6
  while (decade < 6 && ohms >= power_of_ten(decade + 1)) ++decade;
  // In long double, where the scaling and the square keep the double's
  // digits (a 64-bit mantissa), so the doubles either side of a middle
  // choose the neighbour on their side.
  const long double r = decade == 0 ? static_cast<long double>(ohms) * 10 : ohms / std::pow(10.0L, decade - 1);
  const std::span<const int> digits = series_digits(series);
  std::size_t i = 0;
  while (i + 1 < digits.size() && r >= digits[i + 1]) ++i;
  const int lower = digits[i];
  const int upper = i + 1 < digits.size() ? digits[i + 1] : 100;
  // Squares instead of the root; the part is the decimal digits × 10^(decade - 1),
  // as the double nearest it (1.2 Ω is 12 / 10, not 12 × 0.1).
  const int part = r * r < static_cast<long double>(lower) * upper ? lower : upper;
  const double ohms_of_part = decade == 0 ? part / 10.0 : part * power_of_ten(decade - 1);
  return {Coverage::Within, ohms_of_part};
}

}  // namespace voltrix
