// The nearest standard parts of a solved Rx, in the rows of the data-entry
// panel (columns 37-77) that the series table leaves free, and the text of a
// part's change of the current.
//
// Where they go, by the number of resistors (the table's bottom rule is on
// row count + 13, "Rtotal =" on row 19):
// - two or three: the full form on the two rows under the rule (16-17 for
//   two, 17-18 for three);
// - four: the one row left there (18), the short form;
// - five: no row is left under the table, so the short form goes on row 7,
//   over the last resistor's finished question (row 8 holds Rx in full,
//   series.cpp).
//
// The full form (␣ a blank; Rx in the total-resistance form, DISPOHMS; each
// part as its resistor label, FMTOHMS, the current it gives and its change):
//   "␣Rx=␣␣1.333kΩ␣E24␣␣1.3kΩ␣␣␣3.03mA␣+1.01%␣"   (row 1)
//   "␣␣␣␣␣␣␣␣␣␣␣␣␣␣E12␣␣1.2kΩ␣␣␣3.13mA␣+4.17%␣"   (row 2)
// Columns: "Rx=" 38, Rx 41-49, "E24"/"E12" 51, the part 55-60, the current
// 62-69, the change 71-76. The short form has the parts and their changes:
//   "␣␣E24␣␣1.3kΩ␣+1.01%␣␣␣E12␣␣1.2kΩ␣+4.17%␣␣"
// ("E24" 39, part 43-48, change 50-55; "E12" 59, part 63-68, change 70-75).
// An Rx outside the series (beyond 1 Ω or 10 MΩ by more than the end part's
// tolerance, standard_resistors.h) says so instead, after Rx in the full form:
// "no E12/E24 part below 1Ω" or "no E12/E24 part above 10MΩ" from column 51
// (the short form: "Rx: " and the same from column 39). Where only E12 reaches
// Rx (0.9 Ω to 0.95 Ω, 10.5 MΩ to 11 MΩ), the E24 row says "no E24 part below
// 1Ω" (or above 10MΩ) from column 51, and the short form "E24␣␣␣none". An
// unknown Rx shows the marker in the full form and nothing in the short form.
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

// The first row of the standard parts for `count` (2-5) resistors, and
// whether they take the full form there (two rows) or the short one.
struct StandardPartPlace {
  int row;
  bool full;
};
StandardPartPlace standard_part_place(int count);

// Blanks the rows of the standard parts for `count` resistors, so that a
// problem after an Rx keeps nothing of its parts.
void clear_standard_parts(int count);

// Writes Rx and its E24 and E12 parts in the rows for `count` resistors.
void show_standard_parts(int count, double rx, const StandardPart& e24, const StandardPart& e12);

}  // namespace voltrix
