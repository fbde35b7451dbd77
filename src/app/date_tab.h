// Module DISPDATE: the date tab cut into the frame line of row 22.
//
// Written once whenever the main menu is drawn; it is not refreshed while a
// screen stays up. The clock tab beside it lives in clock.h.
#pragma once

#include "console/colour.h"

namespace voltrix {

// Writes the local date as " March 5, 2024 " at (row, column) straight into the
// cells in foreground on background, then the brackets ╡ (just left of it) and
// ╞ (just right of it) through PLACETEXT in the bracket colours, which leaves
// the console colour at the bracket colours and the cursor behind ╞. Days
// 01-09 lose their leading zero. Never serves the clock.
void DISPDATE(int row, int column, Colour foreground, Colour background, Colour bracket_foreground,
              Colour bracket_background);

}  // namespace voltrix
