// The digits of a resistance as its decimal text gives them, for the two
// resistance texts (DISPOHMS in value_display.h, FMTOHMS in format1.h).
//
// The resistance texts are cut from the 7-digit decimal text of the value,
// truncated, never rounded again. Here that text is taken apart once into its
// sign, whole digits and fraction digits written out in fixed notation, so an
// exponent text (" 1E+07", " 3.333333E-03") yields the same digits as a fixed
// one would. Nothing here prints.
#pragma once

#include <optional>
#include <string>

namespace voltrix {

struct OhmsDigits {
  bool negative = false;
  std::string whole;     // digits before the point, no leading zeros; "" below 1
  std::string fraction;  // digits after the point, no trailing zeros
};

// The digits of decimal_text(value); nothing for infinity or not-a-number.
std::optional<OhmsDigits> ohms_digits(float value);

// The same digits in a unit of 10^places ohms (3 for kΩ, 6 for MΩ): the point
// moves left; the whole part keeps at least one digit only when it has one.
OhmsDigits in_unit(const OhmsDigits& digits, int places);

// The sign, the whole part ("0" when it is empty) and, when `decimals` is more
// than 0, a point and that many fraction digits, truncated or padded with 0.
std::string fixed_form(const OhmsDigits& digits, int decimals);

// `text` behind enough blanks to fill `width` characters; a text that long or
// longer stays as it is.
std::string right_aligned(const std::string& text, int width);

// The sign, the first significant digit and the exponent of the value in its
// unit: "-4E+07" style, with `with_plus` false "-4E7". For values of 10 and more.
std::string exponent_form(const OhmsDigits& digits, int mantissa_decimals, bool with_plus);

}  // namespace voltrix
