// Typed engineering values: GETVALUE and GETOHMS turn what the user types into
// a field into a single-precision number in base units.
//
// Both open the field through LINEEDIT (row, column, width, colours, no
// prompt), read the text with decimal_read and apply a one-letter prefix typed
// as its last character. The factor is applied in double precision and the
// result rounded once to single. They keep opening the field until the text
// passes their test; a refused text gives no message and no tone. Range limits
// are the callers' business. Neither serves the one-second event: the clock
// stands still while a field is open.
//
// A number beyond the single-precision range (1e39) is refused through the
// installed error trap (its message, one second) and the field opens again.
#pragma once

#include <string>

namespace voltrix {

// Reads a value with the submultiple letters p n u m (either case; M is milli
// here). `text` receives the accepted text with its leading blanks removed;
// `result` is written once, when a text is accepted. A leading "-" takes the
// number as it reads, with no prefix; a leading "." takes it in micro-units.
// Refuses an empty text and one that starts with anything but a digit, "-" or ".".
void GETVALUE(std::string& text, int row, int column, int width, int foreground, int background, float& result);

// Reads a resistance with the multiplier letters k and M (either case; m is
// mega here). `text` receives the text exactly as typed; `result` is written
// once. Refuses only "0" and the empty text: 00, -100 or abc are returned as
// they read (0, -100, 0).
void GETOHMS(std::string& text, int row, int column, int width, int foreground, int background, float& result);

}  // namespace voltrix
