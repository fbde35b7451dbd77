// Showing computed quantities in engineering units: DISPAMPS, DISPVOLT,
// DISPWATT and DISPVSRC print through numeric pictures whose unit letters are
// part of the picture; DISPOHMS writes a resistance cut from its decimal text.
//
// None of them changes the value it is given (they scale a copy), and none
// serves the one-second event. The six-character resistor labels of the
// schematics are FMTOHMS in format1.h.
//
// The picture operations pick a band by comparing the signed value, strictly,
// with the nano, micro and milli limits in that order. Zero and negative values
// therefore fall in the nano band: zero prints 0.00, a negative value is scaled
// by 10^9 and overflows into the "%" form. The scaled copy is formed in double
// precision from the stored float, so the picture's rounding is the only one.
//
// Rules of DISPOHMS (positions 1-9 of the text; ␣ a blank):
// - The unit follows the whole part of the decimal text: up to 3 digits Ω
//   (values below 1 included), 4-6 digits kΩ, 7 and more MΩ. The sign takes the
//   position before the first digit; digits are truncated, never rounded.
// - Ω: the whole part right-aligned in 4 positions, the point in position 5,
//   then the fraction's first three digits as the decimal text has them (fewer
//   when it has fewer, "000" when it has none): ␣470.000Ω, ␣␣␣4.7Ω, ␣-47.000Ω,
//   ␣␣␣0.47Ω, ␣␣-0.47Ω, ␣␣␣0.000Ω for 0.
// - kΩ: the whole kilohms right-aligned in 3, the point in 4, three decimals:
//   ␣␣1.234kΩ, 123.456kΩ. A minus sign that finds no free position costs the
//   last decimal: -123.45kΩ.
// - MΩ: one whole megohm digit as ␣␣4.700MΩ; two and more with two decimals,
//   point in 5: ␣␣10.00MΩ, ␣470.00MΩ, 4700.00MΩ. Decimals give way to whole
//   digits within 7 positions (47000.0MΩ, ␣470000MΩ); beyond that the megohms
//   show in exponent form, one decimal when it fits: 4.7E+07MΩ, ␣-4E+07MΩ.
// - Every value shows: nothing is ever left unprinted.
#pragma once

#include <string>

namespace voltrix {

// The band limits of the picture operations (single-precision constants).
inline constexpr float kNanoLimit = 9.991e-7f;
inline constexpr float kMicroLimit = 9.99e-4f;
inline constexpr float kMilliLimit = 0.999f;

// Sets the colours, puts the cursor at (row, column) and prints the current in
// nA, µA, mA ("###.##") or A ("###.###A"), then ends the line.
void DISPAMPS(int row, int column, int foreground, int background, float value);

// As DISPAMPS for a voltage: nV, µV, mV ("###.##"), V ("####.##V").
void DISPVOLT(int row, int column, int foreground, int background, float value);

// As DISPAMPS for a power: nW, µW, mW ("###.##"), W ("###.###W") below 999,
// from 999 on kW ("###.##kW").
void DISPWATT(int row, int column, int foreground, int background, float value);

// As DISPVOLT for a source voltage; from 0.999 V on, left-aligned in nine
// positions: "#.##V    " below 10, "##.##V   " between 10 and 100, "###.##V  "
// between 100 and 1000, "####.##V" for exactly 10, exactly 100 and 1000 on.
void DISPVSRC(int row, int column, int foreground, int background, float value);

// Writes the resistance text (rules above) at (row, column) in the colours with
// PLACETEXT: the cursor ends behind it, no line end, the colours stay set. A
// text shorter than nine cells has the rest of its nine cells blanked first, so
// nothing of an older, longer total remains.
void DISPOHMS(int row, int column, int foreground, int background, float value);

// The text DISPOHMS writes for a value (code page 437); "" for infinity or
// not-a-number, which to_single never lets through.
std::string ohms_display_text(float value);

}  // namespace voltrix
