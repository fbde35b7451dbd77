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
  static const Cp437String sets[8] = {"═╠╣"_cp, "═╞╡"_cp, "─╟╢"_cp, "─├┤"_cp, "║╦╩"_cp, "║╥╨"_cp, "│╤╧"_cp, "│┬┴"_cp};
  const Cp437String& s = sets[(style - 1) & 7];
  return LineSet{s[0], s[1], s[2]};
}

// One piece of a line set; `count` of them (none when `count` is not above 0).
Cp437String one(char piece) { return Cp437String::repeated(piece, 1); }
Cp437String run(char piece, int count) { return Cp437String::repeated(piece, count); }

void blank_rectangle(const BoxSetup& box, Attribute attribute) {
  const Cp437String blanks = Cp437String::blanks(box.right - box.left + 1);
  for (int row = box.top; row <= box.bottom; ++row) FASTWRITE(blanks, row, box.left, attribute);
}

// Black cells one column left of the box and along the row below it.
void shadow(const BoxSetup& box) {
  constexpr Attribute kShadow(colour::kBlack, colour::kBlack);
  for (int row = box.top + 1; row <= box.bottom; ++row) FASTWRITE(" ", row, box.left - 1, kShadow);
  FASTWRITE(Cp437String::blanks(box.right - box.left), box.bottom + 1, box.left - 1, kShadow);
}

}  // namespace

void FRAMEBOX(const BoxSetup& box, Cp437Text title) {
  const Attribute attribute = frame_attribute(box.foreground, box.background);
  if (box.style == 0) {
    blank_rectangle(box, attribute);
    return;
  }
  if (box.style > 4) shadow(box);
  const BoxSet set = box_set(box.style > 4 ? box.style - 4 : box.style);
  const int inner = box.right - box.left - 1;
  const Cp437String side = one(set.vertical) + Cp437String::blanks(inner) + one(set.vertical);
  FASTWRITE(one(set.top_left) + run(set.horizontal, inner) + one(set.top_right), box.top, box.left, attribute);
  for (int row = box.top + 1; row <= box.bottom - 1; ++row) FASTWRITE(side, row, box.left, attribute);
  FASTWRITE(one(set.bottom_left) + run(set.horizontal, inner) + one(set.bottom_right), box.bottom, box.left, attribute);
  if (!title.empty()) FASTWRITE(title, box.top, box.left + 3, attribute);
}

void FRAMELINE(const LineSetup& line) {
  const Attribute attribute = frame_attribute(line.foreground, line.background);
  const LineSet set = line_set(line.style);
  if (line.style <= 4) {
    // The line runs from the first column; the first end piece takes its first
    // cell and the last end piece the cell after it, so on one row the whole
    // divider is one string.
    const Cp437String row = one(set.first_end) + run(set.line, line.last_column - line.first_column - 1);
    if (line.first_row == line.last_row && line.last_column > line.first_column) {
      FASTWRITE(row + one(set.last_end), line.first_row, line.first_column, attribute);
    } else {
      FASTWRITE(row, line.first_row, line.first_column, attribute);
      FASTWRITE(one(set.last_end), line.last_row, line.last_column, attribute);
    }
    return;
  }
  FASTWRITE(one(set.first_end), line.first_row, line.first_column, attribute);
  for (int row = line.first_row + 1; row <= line.last_row - 1; ++row) {
    FASTWRITE(one(set.line), row, line.first_column, attribute);
  }
  FASTWRITE(one(set.last_end), line.last_row, line.last_column, attribute);
}
}  // namespace voltrix
