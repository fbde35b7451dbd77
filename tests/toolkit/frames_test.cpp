// FRAMEBOX and FRAMELINE compared cell by cell with their drawings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cell_memory.h"
#include "console/console.h"
#include "support/scripted_machine.h"
#include "toolkit/frames.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::ScriptedMachine;

// What the screen holds before a drawing: dots in grey on black.
constexpr Cell kBackground = make_cell('.', Attribute(kLightGrey, kBlack));

// A drawing: the rows from `top` and columns from `left` that the case looks
// at, as UTF-8 text, and the same shape of attribute letters: 'b' the frame's
// attribute, 's' the shadow (0), '.' untouched.
struct Drawing {
  // Rows and columns count from 1, so entry i of `text` describes screen row top + i and letter c
  // of its attributes describes column left + c.
  int top = 1;
  int left = 1;
  std::vector<std::string> text;
  // One ASCII letter per cell. There must be a string here for each string of `text`, because both
  // are read with the same index.
  std::vector<std::string> attributes;
};

// Only the window the drawing covers is compared; a stray write outside it goes unnoticed, so a
// case that must prove a clean edge needs a margin of dots. A text mismatch also dumps the screen.
void expect_drawing(ScriptedMachine& m, const Drawing& d, int attribute, const std::string& name) {
  for (std::size_t i = 0; i < d.text.size(); ++i) {
    const int row = d.top + static_cast<int>(i);
    // The width comes from the attribute letters because a box character takes several bytes in
    // UTF-8: "╔════╗" is six cells but eighteen bytes.
    const int width = static_cast<int>(d.attributes[i].size());
    EXPECT_EQ(m.text(row, d.left, width), d.text[i]) << name << ", row " << row << "\n" << m.screen().dump();
    for (int c = 0; c < width; ++c) {
      const char kind = d.attributes[i][static_cast<std::size_t>(c)];
      // Any letter other than 'b' and 's' counts as untouched and expects the background's own
      // attribute, so a mistyped letter is not reported as such.
      const int expected = kind == 'b' ? attribute : kind == 's' ? 0 : cell_attribute(kBackground).byte();
      EXPECT_EQ(m.attribute(row, d.left + c), expected) << name << " at " << row << "," << d.left + c;
    }
  }
}

// The box corners are inclusive: left 3 and right 8 give a box six cells wide.
struct BoxCase {
  std::string name;
  int top, left, bottom, right, style;
  Colour foreground, background;
  std::string title;
  // The expected byte is written out by hand rather than computed from the two colours, so the sum
  // itself is under test. Light blue is 9, masked to three bits 1, which with bright white (15)
  // gives 0x1F. Blinking yellow is 30, and 30 + 16 for blue gives 0x2E.
  int attribute;
  Drawing drawing;
};

// In the shadowed cases the shadow sits one column left and one row down. For the style 6 box at
// columns 10 to 30, it covers column 9 from row 3 and, on row 6, the 30 - 10 = 20 cells from
// column 9 to 28.
TEST(FrameBox, DrawsEachCaseCellForCell) {
  const std::vector<BoxCase> cases = {
      {"style 1, empty title leaves the top line", 2, 3, 5, 8, 1, kYellow, kBlue, "", 0x1E,
       {1, 2,
        {"........", ".╔════╗.", ".║    ║.", ".║    ║.", ".╚════╝.", "........"},
        {"........", ".bbbbbb.", ".bbbbbb.", ".bbbbbb.", ".bbbbbb.", "........"}}},
      {"style 0 blanks and ignores the title", 2, 3, 4, 8, 0, kLightGrey, kRed, "[ X ]", 0x47,
       {1, 2,
        {"........", ".      .", ".      .", ".      .", "........"},
        {"........", ".bbbbbb.", ".bbbbbb.", ".bbbbbb.", "........"}}},
      // The frames' own sum, unlike the console's attribute (0x9E): a blinking
      // foreground runs into the background.
      {"style 0 with a blinking foreground", 2, 3, 4, 8, 0, blinking(kYellow), kBlue, "", 0x2E,
       {1, 2,
        {"........", ".      .", ".      .", ".      .", "........"},
        {"........", ".bbbbbb.", ".bbbbbb.", ".bbbbbb.", "........"}}},
      {"style 6 from (2,10) to (5,30): a style 2 box and its shadow", 2, 10, 5, 30, 6, kYellow, kCyan, "", 0x3E,
       {1, 8,
        {".........................",
         "..╒═══════════════════╕..",
         ". │                   │..",
         ". │                   │..",
         ". ╘═══════════════════╛..",
         ".                    ....",
         "........................."},
        {".........................",
         "..bbbbbbbbbbbbbbbbbbbbb..",
         ".sbbbbbbbbbbbbbbbbbbbbb..",
         ".sbbbbbbbbbbbbbbbbbbbbb..",
         ".sbbbbbbbbbbbbbbbbbbbbb..",
         ".ssssssssssssssssssss....",
         "........................."}}},
      {"two columns wide: corners and verticals only", 2, 2, 4, 3, 4, kBrightWhite, kBlack, "", 0x0F,
       {1, 1, {"....", ".┌┐.", ".││.", ".└┘.", "...."}, {"....", ".bb.", ".bb.", ".bb.", "...."}}},
      {"style 3 with a title over the top line", 1, 1, 3, 20, 3, kBlack, kLightGrey, "[ Data Entry ]", 0x70,
       {1, 1,
        {"╓──[ Data Entry ]──╖.", "║                  ║.", "╙──────────────────╜.", "....................."},
        {"bbbbbbbbbbbbbbbbbbbb.", "bbbbbbbbbbbbbbbbbbbb.", "bbbbbbbbbbbbbbbbbbbb.", "....................."}}},
      {"style 5: double lines, shadow, background masked to three bits", 3, 3, 5, 6, 5, kBrightWhite, kLightBlue, "", 0x1F,
       {2, 1,
        {"......", "..╔══╗", ". ║  ║", ". ╚══╝", ".   .."},
        {"......", "..bbbb", ".sbbbb", ".sbbbb", ".sss.."}}},
      {"style 8: single lines with a shadow", 10, 40, 12, 45, 8, kGreen, kBlack, "", 0x02,
       {9, 38,
        {"........", "..┌────┐", ". │    │", ". └────┘", ".     .."},
        {"........", "..bbbbbb", ".sbbbbbb", ".sbbbbbb", ".sssss.."}}},
      // The shadow's bottom strip is right - left cells from left - 1, one short of the box.
      {"style 7: single across, double down, with a shadow", 10, 40, 12, 42, 7, kRed, kBrown, "", 0x64,
       {10, 39, {".╓─╖", " ║ ║", " ╙─╜", "  .."}, {".bbb", "sbbb", "sbbb", "ss.."}}},
  };
  for (const BoxCase& c : cases) {
    ScriptedMachine m;
    // Dots make a cell blanked with a space differ from one never written, which an empty screen
    // could not show.
    m.screen().fill(kBackground);
    // No case draws with a cyan foreground or a magenta background, so a colour leaking out of
    // FRAMEBOX would show in the checks after the drawing.
    set_colour(kCyan, kMagenta);
    locate(7, 9);
    FRAMEBOX({.top = c.top,
              .left = c.left,
              .bottom = c.bottom,
              .right = c.right,
              .style = c.style,
              .foreground = c.foreground,
              .background = c.background},
             Cp437Text::bytes(c.title));
    expect_drawing(m, c.drawing, c.attribute, c.name);
    // Frames go straight into the cells: cursor and colour stay as they were.
    EXPECT_EQ(m.machine.cursor.row, 7) << c.name;
    EXPECT_EQ(m.machine.cursor.column, 9) << c.name;
    EXPECT_EQ(m.machine.colour.foreground, kCyan) << c.name;
    EXPECT_EQ(m.machine.colour.background, kMagenta) << c.name;
  }
}

struct LineCase {
  int style;
  std::string expected;  // along the divider, first end to last end
};

TEST(FrameLine, EachStyleEndsInItsTeePieces) {
  // The tees match the box style of the same number: style 2 has double lines across and single
  // sides, so its divider ends in ╞ and ╡.
  const std::vector<LineCase> horizontal = {
      {1, "╠═════════╣"}, {2, "╞═════════╡"}, {3, "╟─────────╢"}, {4, "├─────────┤"}};
  for (const LineCase& c : horizontal) {
    ScriptedMachine m;
    m.screen().fill(kBackground);
    FRAMELINE({.first_row = 4,
               .first_column = 10,
               .last_row = 4,
               .last_column = 20,
               .style = c.style,
               .foreground = kYellow,
               .background = kLightCyan});
    // Thirteen cells from column 9 take in the eleven of the divider and one neighbour at each
    // end, whose dots prove that it stops at columns 10 and 20.
    EXPECT_EQ(m.text(4, 9, 13), "." + c.expected + ".") << "style " << c.style;
    // Light cyan (11) keeps only its low three bits as a background: 3 * 16 + 14 for yellow is
    // 0x3E.
    for (int column = 10; column <= 20; ++column) EXPECT_EQ(m.attribute(4, column), 0x3E) << c.style;
    EXPECT_EQ(m.text(3, 10, 11), std::string(11, '.'));
    EXPECT_EQ(m.text(5, 10, 11), std::string(11, '.'));
  }
  // Vertical: 6 joins the style 3 frame and 7 the style 2 frame.
  const std::vector<LineCase> vertical = {{5, "╦║║║╩"}, {6, "╥║║║╨"}, {7, "╤│││╧"}, {8, "┬│││┴"}};
  for (const LineCase& c : vertical) {
    ScriptedMachine m;
    m.screen().fill(kBackground);
    FRAMELINE({.first_row = 6,
               .first_column = 30,
               .last_row = 10,
               .last_column = 30,
               .style = c.style,
               .foreground = kRed,
               .background = kLightGrey});
    std::string column;
    // Rows 5 and 11 lie just outside the divider and must still hold dots; the text is gathered a
    // cell at a time because m.text reads along a row.
    for (int row = 5; row <= 11; ++row) column += m.text(row, 30, 1);
    EXPECT_EQ(column, "." + c.expected + ".") << "style " << c.style;
    for (int row = 6; row <= 10; ++row) {
      EXPECT_EQ(m.attribute(row, 30), 0x74) << c.style;
      EXPECT_EQ(m.text(row, 29, 1) + m.text(row, 31, 1), "..") << c.style;
    }
  }
}

// The order matters: a box blanks its inside, so it has to be drawn before its dividers. These
// start and end on the frame's own side columns, 27 and 53, where their tees replace the
// verticals.
TEST(FrameLine, DividersSplitABoxIntoBands) {
  ScriptedMachine m;
  FRAMEBOX({.top = 5, .left = 27, .bottom = 13, .right = 53, .style = 2, .foreground = kYellow, .background = kCyan},
           "");
  FRAMELINE({.first_row = 7,
             .first_column = 27,
             .last_row = 7,
             .last_column = 53,
             .style = 2,
             .foreground = kYellow,
             .background = kCyan});
  FRAMELINE({.first_row = 11,
             .first_column = 27,
             .last_row = 11,
             .last_column = 53,
             .style = 2,
             .foreground = kYellow,
             .background = kCyan});
  // The inside of the box is 25 cells: columns 27 to 53 are 27 cells, less the two sides.
  const std::string rule(25, ' ');
  EXPECT_EQ(m.text(5, 27, 27), "╒═════════════════════════╕");
  EXPECT_EQ(m.text(6, 27, 27), "│" + rule + "│");
  EXPECT_EQ(m.text(7, 27, 27), "╞═════════════════════════╡");
  EXPECT_EQ(m.text(10, 27, 27), "│" + rule + "│");
  EXPECT_EQ(m.text(11, 27, 27), "╞═════════════════════════╡");
  EXPECT_EQ(m.text(13, 27, 27), "╘═════════════════════════╛");
  // A vertical divider of style 7 meets the top and bottom of a style 2 frame.
  FRAMELINE({.first_row = 11,
             .first_column = 40,
             .last_row = 13,
             .last_column = 40,
             .style = 7,
             .foreground = kYellow,
             .background = kCyan});
  // The full rows are checked before this divider is drawn, since it changes column 40 of rows 11
  // and 13. Its upper tee replaces a cell of the second divider, which must therefore already be
  // there.
  EXPECT_EQ(m.text(11, 40, 1) + m.text(12, 40, 1) + m.text(13, 40, 1), "╤│╧");
}

}  // namespace
}  // namespace voltrix
