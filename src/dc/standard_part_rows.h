// The nearest standard parts of a solved Rx, in the rows of the data-entry
// panel (columns 37-77) that the series table leaves free, and the text of a
// part's change of the current.
//
// Where they go, by the number of resistors (the table's bottom rule is on
// row count + 13, "Rtotal =" on row 19): two rows, Rx in full on the first
// and each part with the current it gives and that current's change, so the
// change reads as the change of the current, not as the part's deviation
// from Rx.
// - two or three: the two rows under the rule (16-17 for two, 17-18 for
//   three);
// - four or five leave fewer than two rows there: rows 7-8, over the last
//   resistor's finished question and above the heading.
//
// The rows (␣ a blank; Rx in the total-resistance form, DISPOHMS; each part as
// its resistor label, FMTOHMS, the current it gives and its change):
//   "␣Rx=␣␣1.333kΩ␣E24␣␣1.3kΩ␣␣␣3.03mA␣+1.01%␣"   (row 1)
//   "␣␣␣␣␣␣␣␣␣␣␣␣␣␣E12␣␣1.2kΩ␣␣␣3.13mA␣+4.17%␣"   (row 2)
// Columns: "Rx=" 38, Rx 41-49, "E24"/"E12" 51, the part 55-60, the current
// 62-69, the change 71-76. An Rx outside the series (beyond 1 Ω or 10 MΩ by
// more than the end part's tolerance, standard_resistors.h) says so instead,
// after Rx: "no E12/E24 part below 1Ω" or "no E12/E24 part above 10MΩ" from
// column 51. Where only E12 reaches Rx (0.9 Ω to 0.95 Ω, 10.5 MΩ to 11 MΩ),
// the E24 row says "no E24 part below 1Ω" (or above 10MΩ) from column 51. An
// unknown Rx shows the marker and no part.
//
// Labels are light grey, values light red, on black, as in the table; every
// cell of the rows not written is blanked. Direct cell writes: no cursor
// moves, no colour changes, no clock is served.
#pragma once

#include <string>

#include "console/cp437_text.h"
#include "solution/series_circuit.h"

namespace voltrix {

// The room of a part's change of the current, in cells.
inline constexpr int kChangeRoom = 6;

// The change `error` (0.01 is 1 %) in its room, right-aligned, rounded half
// away from zero, its sign always shown ("+" for a change above zero, none for
// none): two decimals below 10 % ("+1.04%", "+0.04%", "␣0.00%" for none), one
// below 100 % ("-10.6%"), none below 10000 % ("+1500%"); a change that is not
// zero never reads zero: below 0.005 % and beyond 9999 % the exponent form
// ("+6E-6%", "+1E5%"). Unknown "␣␣---␣".
Cp437String current_change_text(double error);

// The first of the two rows of the standard parts for `count` (2-5) resistors.
int standard_part_row(int count);

// Blanks the rows of the standard parts for `count` resistors, so that a
// problem after an Rx keeps nothing of its parts.
void clear_standard_parts(int count);

// Writes Rx and its E24 and E12 parts in the rows for `count` resistors.
void show_standard_parts(int count, double rx, const StandardPart& e24, const StandardPart& e12);

}  // namespace voltrix
