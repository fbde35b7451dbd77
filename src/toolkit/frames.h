// Framed boxes and dividing lines: FRAMEBOX and FRAMELINE.
//
// Both build each row of the drawing as one string and put it on the screen
// with FASTWRITE, so they never move the cursor, never change the console
// colour and never serve the clock. The attribute is (background AND 7) * 16 +
// foreground, so they never set the blink bit through the background. Nothing
// is clipped or checked: callers keep every drawn cell on the screen (for the
// shadowed styles also column left - 1 and row bottom + 1). Positioned text and
// the line editor live in text_field.h.
#pragma once

#include <string_view>

#include "console/colour.h"
#include "console/cp437_text.h"

namespace voltrix {

// A box: its rectangle (corners included), its style and its colours, each
// named by the caller so that none can take another's place: {.top = 5,
// .left = 40, .bottom = 10, .right = 75, .style = 2, .foreground = kLightGreen,
// .background = kBlack}.
struct BoxSetup {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int style = 0;
  Colour foreground = Colour::kLightGrey;
  Colour background = Colour::kBlack;
};

// Draws a box over the rectangle, its inside blanked.
// Style 0 only blanks the rectangle (no title); 1-4 are the line sets double,
// double across / single down, single across / double down, single; 5-8 the
// same with a black shadow one column left of and one row below the box. A
// non-empty title is written whole at (top, left + 3) over the top line.
void FRAMEBOX(const BoxSetup& box, Cp437Text title);

// A divider: its first and last cell, its style and its colours, named as a
// box's are.
struct LineSetup {
  int first_row = 0;
  int first_column = 0;
  int last_row = 0;
  int last_column = 0;
  int style = 0;
  Colour foreground = Colour::kLightGrey;
  Colour background = Colour::kBlack;
};

// Draws a divider with the tee pieces that join it to a frame at both ends.
// Styles 1-4 horizontal (first_row = last_row), for frame styles 1-4; styles
// 5-8 vertical (first_column = last_column), for frame styles 1, 3, 2, 4 in
// that order.
void FRAMELINE(const LineSetup& line);

}  // namespace voltrix
