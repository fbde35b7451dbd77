// The line sets of the frames and dividers, drawn a row at a time.
#include "toolkit/frames.h"

#include "console/colour.h"
#include "console/cp437.h"
#include "console/video.h"

namespace voltrix {
namespace {

// (background AND 7) * 16 + foreground: a blinking foreground runs into the
// background's bits here, unlike the console's attribute.
Attribute frame_attribute(Colour foreground, Colour background) {
  const int byte = (colour_number(background) & 7) * 16 + colour_number(foreground);
  return Attribute::from_byte(static_cast<std::uint8_t>(byte & 0xFF));
}

// Corners and lines of a box style 1-4: top left, top right, bottom left,
// bottom right, horizontal, vertical.
struct BoxSet {
  char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

BoxSet box_set(int style) {
  static const Cp437String sets[4] = {"╔╗╚╝═║"_cp, "╒╕╘╛═│"_cp, "╓╖╙╜─║"_cp, "┌┐└┘─│"_cp};
  const Cp437String& s = sets[(style - 1) & 3];
  return BoxSet{s[0], s[1], s[2], s[3], s[4], s[5]};
}

// A divider style 1-8: line, first end piece (left or top), last end piece.
struct LineSet {
  char line, first_end, last_end;
};

LineSet line_set(int style) {
  // The vertical 6 and 7 join frame styles 3 and 2, in that order.
  static const Cp437String sets[8] = {"═╠╣"_cp, "═╞╡"_cp, "─╟╢"_cp, "─├┤"_cp,
                                      "║╦╩"_cp, "║╥╨"_cp, "│╤╧"_cp, "│┬┴"_cp};
  const Cp437String& s = sets[(style - 1) & 7];
  return LineSet{s[0], s[1], s[2]};
}

// A row of the drawing from the pieces of a line set: `first`, `count` times
// `middle` (none when `count` is not above 0), then `last` unless it is 0.
Cp437String pieces(char first, char middle, int count, char last = 0) {
  Cp437String row = Cp437String::repeated(first, 1) + Cp437String::repeated(middle, count);
  if (last != 0) row.push_back(last);
  return row;
}

void blank_rectangle(int top, int left, int bottom, int right, Attribute attribute) {
  const Cp437String blanks = Cp437String::blanks(right - left + 1);
  for (int row = top; row <= bottom; ++row) FASTWRITE(blanks, row, left, attribute);
}

// Black cells one column left of the box and along the row below it.
void shadow(int top, int left, int bottom, int right) {
  constexpr Attribute kShadow(colour::kBlack, colour::kBlack);
  for (int row = top + 1; row <= bottom; ++row) FASTWRITE(" ", row, left - 1, kShadow);
  FASTWRITE(Cp437String::blanks(right - left), bottom + 1, left - 1, kShadow);
}

}  // namespace

void FRAMEBOX(int top, int left, int bottom, int right, int style, Colour foreground, Colour background,
              Cp437Text title) {
  const Attribute attribute = frame_attribute(foreground, background);
  if (style == 0) {
    blank_rectangle(top, left, bottom, right, attribute);
    return;
  }
  if (style > 4) {
    style -= 4;
    shadow(top, left, bottom, right);
  }
  const BoxSet set = box_set(style);
  const int inner = right - left - 1;
  const Cp437String side = pieces(set.vertical, ' ', inner, set.vertical);
  FASTWRITE(pieces(set.top_left, set.horizontal, inner, set.top_right), top, left, attribute);
  for (int row = top + 1; row <= bottom - 1; ++row) FASTWRITE(side, row, left, attribute);
  FASTWRITE(pieces(set.bottom_left, set.horizontal, inner, set.bottom_right), bottom, left, attribute);
  if (!title.empty()) FASTWRITE(title, top, left + 3, attribute);
}

void FRAMELINE(int first_row, int first_column, int last_row, int last_column, int style, Colour foreground,
               Colour background) {
  const Attribute attribute = frame_attribute(foreground, background);
  const LineSet set = line_set(style);
  if (style <= 4) {
    // The line runs from the first column; the first end piece takes its first
    // cell and the last end piece the cell after it, so on one row the whole
    // divider is one string.
    const Cp437String row = pieces(set.first_end, set.line, last_column - first_column - 1);
    if (first_row == last_row && last_column > first_column) {
      FASTWRITE(row + Cp437String::repeated(set.last_end, 1), first_row, first_column, attribute);
    } else {
      FASTWRITE(row, first_row, first_column, attribute);
      FASTWRITE(Cp437String::repeated(set.last_end, 1), last_row, last_column, attribute);
    }
    return;
  }
  FASTWRITE(Cp437String::repeated(set.first_end, 1), first_row, first_column, attribute);
  for (int row = first_row + 1; row <= last_row - 1; ++row) {
    FASTWRITE(Cp437String::repeated(set.line, 1), row, first_column, attribute);
  }
  FASTWRITE(Cp437String::repeated(set.last_end, 1), last_row, last_column, attribute);
}

}  // namespace voltrix
