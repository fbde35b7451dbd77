// Module FORMAT1: FMTOHMS, the six-character resistor label that the
// schematics print beside each resistor.
//
// The label's digits are those of ohms_digits.h, guarded to 12 digits and then
// truncated, never rounded; it prints nothing itself (callers write it with
// FASTWRITE or PLACETEXT). The nine-character resistance of the tables is
// DISPOHMS in value_display.h.
//
// Rules (␣ a blank); every label is six cells, its unit at the right end:
// - The unit follows the whole digits: up to 3 Ω (values below 1 included), 4-6
//   kΩ, 7-9 MΩ, 10-12 GΩ; so a value between two round bands, such as 99.5,
//   shows in the unit of its whole part.
// - Ω: the number right-aligned in five cells, at most four characters without
//   its sign, so one blank always leads a positive label; the fraction keeps as
//   many digits as fit: ␣␣␣47Ω, ␣␣470Ω, ␣␣␣␣5Ω, ␣␣4.7Ω, ␣99.5Ω, ␣0.47Ω,
//   ␣␣150Ω for 150.5 (the fraction does not fit and is dropped), ␣␣␣␣0Ω for 0.
// - Below 0.01 Ω, where that would read zero, milliohms as the megohms below:
//   1.00mΩ, 2.20mΩ, 0.05mΩ; below 0.01 mΩ the exponent of the ohms: ␣9E-6Ω.
// - kΩ: the number right-aligned in four cells, one decimal with one or two
//   whole digits, none with three: ␣1.0kΩ for 1050, ␣1.9kΩ for 1999, 47.0kΩ,
//   ␣470kΩ. MΩ and GΩ: two decimals for one whole digit, one for two, none for
//   three: 4.70MΩ, 10.0MΩ, ␣470MΩ, 4.70GΩ.
// - From 10^12 Ω on, the exponent of the ohms: 1E12Ω, 3E38Ω.
// - A negative value keeps its sign in front of its digits; the decimals give
//   way to it where the cells run out: ␣␣-47Ω, -0.47Ω, -4.7kΩ, ␣-47kΩ, -4.7MΩ,
//   -1E12Ω. Only a negative value below 10^-9 Ω in size, whose exponent has a
//   sign and two digits, and any from 10^100 Ω or below 10^-99 Ω, whose
//   exponent has three, leave out the unit to keep their digits: -1E-10,
//   2E-308, -1E100; a negative value below 10^-99 Ω, which not even that
//   holds, is "######".
// - An unknown value (not-a-number, infinite): ␣␣---␣.
#pragma once

#include "console/cp437_text.h"

namespace voltrix {

// The label's room, in cells.
inline constexpr int kLabelRoom = 6;

// The label of `value`, as above. Prints nothing.
Cp437String FMTOHMS(double value);

}  // namespace voltrix
