// The one-line notices every screen shares: the run-time error trap, the
// row-24 help tab (opened and closed) and the row-25 "press any key" line.
//
// They draw single lines through PLACETEXT (so they set the console colour and
// move the cursor); no window is opened and nothing is saved or restored. None
// of them serves the clock.
#pragma once

namespace voltrix {

// The run-time error trap: the error line on row 25 from column 14 in bright
// white on black, standing as a notice of the bottom row until the next key
// (toolkit/bottom_row.h), then a one-second wait (18 ticks). Run through
// handle_fault() by the step that faulted (start-up puts it in force in the
// program's state), never called directly.
void ERRORTRAP();

// Opens the help tab in the row-24 frame line: "╡", 23 blanks and "╞" in
// columns 28-52, red on black.
void open_help_tab();

// Opens the help tab and writes "Press <F1> for Help" in it (columns 31-49).
void HELPHINT();

// Closes the help tab again: 25 "═" in the row-24 frame line from column 28,
// red on black, through PLACETEXT (what the solvers do as they start).
void close_help_tab();

// Writes the blinking "Press any key to continue ..." on row 25 (columns 26-54).
void ANYKEYLINE();

}  // namespace voltrix
