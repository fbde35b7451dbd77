// The console: current colour, cursor, clearing, printing and the keyboard.
//
// Printing writes code page 437 text into cell memory at the cursor in the
// current colour. It never scrolls: text that reaches column 80 goes on at
// column 1 of the next row, and nothing moves below row 25. The console never
// serves the one-second event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/colour.h"
#include "console/cp437_text.h"
#include "console/key.h"

namespace voltrix {

// Sets the current colour: foreground 0-31 (16-31 blink), background 0-7
// (a brighter one counts modulo 8).
void set_colour(Colour foreground, Colour background);

// Moves the cursor to (row, column); visibility and shape stay.
void locate(int row, int column);
// Moves the cursor and sets its visibility and shape (scan lines 0-7).
void locate(int row, int column, bool visible, int shape_start, int shape_stop);
// Sets only the visibility and shape.
void set_cursor(bool visible, int shape_start, int shape_stop);
// Shows or hides the cursor; position and shape stay.
void set_cursor_visible(bool visible);

// All cells become blanks in the current colour; the cursor goes to (1, 1).
void clear_screen();

// Prints text at the cursor; the cursor ends behind the text.
void print(Cp437Text text);
// Prints the text, then ends the line: the cursor goes to column 1 of the next
// row (it stays on row 25 at the bottom).
void print_line(Cp437Text text = "");
// Prints the decimal text of a number followed by one blank.
void print_number(double value);

// The next key pressed, or nothing at once when none waits. Pasted text is
// not pressed keys: its keys are dropped here, so a paste never chooses in a
// menu or passes an intro.
std::optional<Key> poll_key();
// Sleeps until a key is pressed and returns it; pasted keys are dropped as
// by poll_key. Serves nothing.
Key wait_key();
// Sleeps until a key is pressed or a character pasted and returns it; a pasted
// character comes as the ordinary key of that character (never a control
// key). For text fields, where a paste is typing. Serves nothing.
Key wait_key_or_paste();

}  // namespace voltrix
