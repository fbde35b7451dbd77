// The digits of a resistance, for the two truncated resistance texts (DISPOHMS
// in value_display.h, FMTOHMS in resistor_label.h).
//
// The resistance texts show their digits truncated, never rounded. Truncating
// the double itself would let the noise of binary arithmetic decide a digit:
// 12 V / 2 mA less 5.7 kΩ may come out a unit in the last place below 300 and
// would read 299.999. So the digits are the guarded ones (console/numbers.h:
// the value rounded to 12 significant digits; 300 here, 4.7 for the double
// nearest 4.7, 66.6666666667 for 200/3), and those are cut. Nothing here
// prints.
#pragma once

#include <optional>
#include <string>

namespace voltrix {

struct OhmsDigits {
  bool negative = false;
  std::string whole;     // digits before the point, no leading zeros; "" below 1
  std::string fraction;  // digits after the point, no trailing zeros
};

// The guarded digits of `value`; nothing for infinity or not-a-number.
std::optional<OhmsDigits> ohms_digits(double value);

// The same digits in a unit of 10^places ohms (3 for kΩ, 6 for MΩ, -3 for
// mΩ): the point moves left by `places` (right when it is negative).
OhmsDigits in_unit(const OhmsDigits& digits, int places);

// The sign, the whole part ("0" when it is empty) and, when `decimals` is more
// than 0, a point and that many fraction digits, truncated or padded with 0.
std::string fixed_form(const OhmsDigits& digits, int decimals);

// The sign, the first significant digit, up to `mantissa_decimals` more
// (truncated, padded with 0) after a point, "E" and the exponent without a
// plus sign: "4.700E12", "-1E-9". For values that are not zero.
std::string exponent_form(const OhmsDigits& digits, int mantissa_decimals);

// The most mantissa decimals (at most 3) whose exponent form fits in `cells`,
// and that form; the form with none when even that is wider.
std::string exponent_within(const OhmsDigits& digits, int cells);

}  // namespace voltrix
