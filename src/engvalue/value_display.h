// Showing computed quantities in engineering units: DISPAMPS, DISPVOLT,
// DISPWATT and DISPVSRC print a value scaled into a unit chosen from its size;
// DISPOHMS writes a resistance with its digits truncated. Each has a pure
// function giving the exact text of its room (amps_text ... ohms_text), which
// the operation writes and which any other front end can use.
//
// None of them changes the value it is given, and none serves the one-second
// event. The six-character resistor labels are FMTOHMS in resistor_label.h; the
// room, the marker and the rounding are in room_text.h.
//
// Every text fills its room exactly: 8 cells for the picture operations, 9 for
// DISPVSRC and DISPOHMS. An unknown value (not-a-number, or infinite) shows
// "---" where the digits of the volt, ampere or watt form would end, its unit
// cells blank: "␣␣␣␣---␣" (DISPVSRC "␣---␣␣␣␣␣", DISPOHMS "␣␣␣␣␣---␣").
//
// Picture operations (␣ a blank). The band is picked by the size of the value
// against the nano, micro and milli limits in that order, strictly; the value
// is rounded half away from zero to the decimals of its picture, and the unit
// is chosen after rounding:
// - nA µA mA ("###.##"), then A ("###.###A"), then kA ("###.##kA");
//   nV µV mV, V ("####.##V"), kV ("###.##kV");
//   nW µW mW, W ("###.###W") below 999 W, kW ("###.##kW") from 999 W on, MW.
// - Past the last unit, the exponent form in amperes, volts or watts with up to
//   three mantissa decimals: 1.000E6A, 1.00E12W.
// - Zero is 0.00 in the nano picture (␣␣0.00nA). A nonzero value too small to
//   show a digit there takes the exponent form (4.9E-12A), never 0.00.
// - A negative value takes the unit of its size, its sign before its digits;
//   where the sign leaves no room, decimals give way: ␣␣-9.50V, -500.0mA.
//
// DISPVSRC: below 0.999 V as DISPVOLT, followed by one blank. From 0.999 V on,
// rounded to two decimals and written from the room's first cell: one whole
// digit "5.00V␣␣␣␣", two "12.00V␣␣␣", three "120.00V␣␣", four "1200.00V␣"
// (9.999 V rounds to 10.00 and takes the two-digit form); exactly 10 V and
// 100 V right-aligned in the four-digit picture: "␣␣10.00V␣", "␣100.00V␣";
// from 9999.995 V on kilovolts "10.00kV␣␣", then the exponent form "1.000E6V␣".
//
// DISPOHMS (the guarded digits, ohms_digits.h, cut):
// - The unit follows the whole digits: up to 3 Ω (values below 1 included), 4-6
//   kΩ, 7-9 MΩ, 10-12 GΩ, then the exponent form in ohms: 4.700E12Ω.
// - Ω: the whole part right-aligned in 4 cells, the point in cell 5, then the
//   fraction's first three digits (fewer when it has fewer, "000" when it has
//   none): ␣470.000Ω, ␣␣␣4.7Ω␣␣, ␣-47.000Ω, ␣␣␣0.47Ω␣, ␣␣␣0.000Ω for 0.
// - Below 0.001 Ω, where that would read zero, milliohms: ␣␣0.500mΩ; below
//   0.001 mΩ the exponent form 1.200E-7Ω.
// - kΩ, and the mΩ above: the whole part right-aligned in 3, the point in 4,
//   three decimals: ␣␣1.234kΩ, 123.456kΩ. MΩ and GΩ: one whole digit as
//   ␣␣4.700MΩ, two and three with two decimals, the point in 5: ␣␣47.00MΩ,
//   ␣470.00GΩ.
// - A minus sign that finds no free cell costs the last decimal: -123.45kΩ.
#pragma once

#include "console/colour.h"
#include "console/cp437_text.h"

namespace voltrix {

// The band limits of the picture operations: the doubles nearest these
// decimals, compared with the guarded value (console/numbers.h), so a value
// lies below a limit exactly when its 12-digit decimal does.
inline constexpr double kNanoLimit = 9.991e-7;
inline constexpr double kMicroLimit = 9.99e-4;
inline constexpr double kMilliLimit = 0.999;

// The rooms, in cells.
inline constexpr int kPictureRoom = 8;
inline constexpr int kSourceRoom = 9;
inline constexpr int kOhmsRoom = 9;

// The room texts of the operations below, for any double.
Cp437String amps_text(double value);
Cp437String volts_text(double value);
Cp437String watts_text(double value);
Cp437String source_volts_text(double value);
Cp437String ohms_text(double value);

// Each sets the colours, puts the cursor at (row, column), prints its room
// text and ends the line (the cursor goes to column 1 of the next row).
void DISPAMPS(int row, int column, Colour foreground, Colour background, double value);
void DISPVOLT(int row, int column, Colour foreground, Colour background, double value);
void DISPWATT(int row, int column, Colour foreground, Colour background, double value);
void DISPVSRC(int row, int column, Colour foreground, Colour background, double value);

// Writes ohms_text(value) at (row, column) in the colours with PLACETEXT: the
// cursor ends behind the room, no line end, the colours stay set.
void DISPOHMS(int row, int column, Colour foreground, Colour background, double value);

}  // namespace voltrix
