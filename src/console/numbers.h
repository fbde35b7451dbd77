// Numbers as text: the decimal text of a value, the decimal reading of a text,
// and printing through a picture. Pure functions on code page 437 strings.
#pragma once

#include <string>
#include <string_view>

namespace voltrix {

// The decimal text of a single-precision value: a blank (for zero or more) or
// "-", then the shortest form with at most 7 significant digits, no 0 before
// the point (" .5"), no point for a whole number; exponent form with a sign and
// two digits when fixed notation would need more than 7 digits (" 1E+07",
// " 3.333333E-03").
std::string decimal_text(float value);

// Reads the number a text begins with, in double precision: blanks, tabs and
// line feeds are skipped; sign, digits, point and fraction, exponent with E or
// D. Reading stops at the first character that cannot continue the number; a
// text without a leading number reads 0.
double decimal_read(std::string_view text);

// Formats `value` through a picture: each '#' a digit position, '.' the point,
// every other character printed as it stands. Rounds half away from zero on the
// exact value to the decimals of the picture; a '-' takes a digit position; a
// value below 1 shows a '0' before the point when a position is free; an integer
// part too wide for the picture is preceded by '%' (printed whole when at most
// 4 positions are missing, otherwise in exponent form).
std::string picture_text(std::string_view picture, double value);

}  // namespace voltrix
