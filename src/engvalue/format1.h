// Module FORMAT1: FMTOHMS, the six-character resistor label that the
// schematics print beside each resistor.
//
// The label is cut from the value's 7-digit decimal text, truncated and never
// rounded again; it prints nothing itself (callers write it with FASTWRITE or
// PLACETEXT). The nine-character resistance of the tables is DISPOHMS in
// value_display.h.
//
// Rules (␣ a blank); every label is six characters, its unit at the right end:
// - The unit follows the whole part of the decimal text: up to 3 digits Ω
//   (values below 1 included), 4-6 digits kΩ, 7 and more MΩ; so a value between
//   two round bands, such as 99.5, shows in the unit of its whole part.
// - Ω: the number right-aligned in five positions, at most four characters
//   without its sign, so one blank always leads a positive label; the fraction
//   keeps as many digits as fit: ␣␣␣47Ω, ␣␣470Ω, ␣␣␣␣5Ω, ␣␣4.7Ω, ␣99.5Ω,
//   ␣0.47Ω, ␣␣150Ω for 150.5 (the fraction does not fit and is dropped).
// - kΩ: the number right-aligned in four positions, one decimal with one or
//   two whole digits, none with three: ␣1.0kΩ for 1050, ␣1.9kΩ for 1999,
//   47.0kΩ, ␣470kΩ.
// - MΩ: as kΩ, with two decimals for one whole digit and whole megohms up to
//   four digits: 4.70MΩ, 10.0MΩ, ␣470MΩ, 4700MΩ; beyond that the megohms in
//   the short exponent form ␣1E4MΩ (10^4 MΩ), 1E10MΩ.
// - A negative value keeps its sign in front of its digits; the decimals give
//   way to it where the positions run out: ␣␣-47Ω, -0.47Ω, -4.7kΩ, ␣-47kΩ,
//   -4.7MΩ, -4E3MΩ. A negative resistance of 10^16 Ω or more, whose megohms
//   would need seven characters (-1E10MΩ), shows the exponent of its ohms
//   instead: -1E16Ω, -3E38Ω.
#pragma once

#include <string>

namespace voltrix {

// Replaces `text` with the label of `value` (code page 437). Prints nothing.
// Infinity and not-a-number (which to_single never lets through) give six blanks.
void FMTOHMS(float value, std::string& text);

// The label of `value`, as above.
std::string FMTOHMS(float value);

}  // namespace voltrix
