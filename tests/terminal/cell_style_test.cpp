// Attribute bytes to terminal colours and video attributes.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "terminal/cell_style.h"

namespace voltrix {
namespace {

constexpr ColourMode kColourModes[] = {ColourMode::Colours256, ColourMode::Colours16, ColourMode::Colours8};

TEST(CursesColour, DosColoursInEachMode) {
  // DOS order: black blue green cyan red magenta brown grey, then the bright ones.
  const int expected_8[16] = {0, 4, 2, 6, 1, 5, 3, 7, 0, 4, 2, 6, 1, 5, 3, 7};
  const int expected_16[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  const int expected_256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int colour = 0; colour < 16; ++colour) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(curses_colour(colour, ColourMode::Colours8), expected_8[colour]);
    EXPECT_EQ(curses_colour(colour, ColourMode::Colours16), expected_16[colour]);
    EXPECT_EQ(curses_colour(colour, ColourMode::Colours256), expected_256[colour]);
    EXPECT_EQ(curses_colour(colour, ColourMode::Monochrome), -1);
  }
}

TEST(CellStyle, EveryColourCombinationLooksItsOwn) {
  // Sixteen foregrounds on eight backgrounds: 128 looks where the terminal
  // has 16 colours or more; with 8, dark grey borrows light grey (below).
  for (const ColourMode mode : kColourModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    std::set<std::tuple<int, int, bool>> looks;
    for (int attribute = 0; attribute < 128; ++attribute) {
      const CellStyle style = cell_style(Attribute::from_byte(static_cast<std::uint8_t>(attribute)), mode);
      EXPECT_GE(style.foreground, 0);
      EXPECT_GE(style.background, 0);
      looks.insert({style.foreground, style.background, style.bold});
    }
    EXPECT_EQ(static_cast<int>(looks.size()), mode == ColourMode::Colours8 ? 128 - 7 : 128);
  }
}

struct StyleCase {
  int attribute;
  ColourMode mode;
  CellStyle expected;
};

CellStyle pair_of(int foreground, int background, ColourMode mode) {
  return CellStyle{curses_colour(foreground, mode), curses_colour(background, mode)};
}
CellStyle with(CellStyle style, bool bold, bool blink = false) {
  style.bold = bold;
  style.blink = blink;
  return style;
}

TEST(CellStyle, ColourTerminals) {
  using enum ColourMode;
  const std::vector<StyleCase> cases = {
      {0x07, Colours256, pair_of(7, 0, Colours256)},
      {0x1F, Colours256, pair_of(15, 1, Colours256)},
      {0x4E, Colours256, pair_of(14, 4, Colours256)},
      {0x8C, Colours256, with(pair_of(12, 0, Colours256), false, true)},
      {0x1F, Colours16, pair_of(15, 1, Colours16)},
      {0x70, Colours16, pair_of(0, 7, Colours16)},
      // Eight colours: bright is bold on the dark colour.
      {0x1F, Colours8, with(pair_of(7, 1, Colours8), true)},
      // Dark grey is light grey, not bold black (which vanishes where bold
      // is not bright); on light grey, where black shows, it stays bold black.
      {0x08, Colours8, pair_of(7, 0, Colours8)},
      {0x18, Colours8, pair_of(7, 1, Colours8)},
      {0x88, Colours8, with(pair_of(7, 0, Colours8), false, true)},
      {0x78, Colours8, with(pair_of(0, 7, Colours8), true)},
      {0x34, Colours8, pair_of(4, 3, Colours8)},
      {0xCE, Colours8, with(pair_of(6, 4, Colours8), true, true)},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.attribute);
    EXPECT_EQ(cell_style(Attribute::from_byte(static_cast<std::uint8_t>(c.attribute)), c.mode), c.expected);
  }
}

TEST(CellStyle, MonochromeShowsWhatAMonochromeAdapterShows) {
  struct MonoCase {
    int attribute;
    bool bold, underline, reverse, blink, hidden;
  };
  const std::vector<MonoCase> cases = {
      // attribute   bold   under  rev    blink  hidden
      {0x07, false, false, false, false, false},  // normal
      {0x0F, true, false, false, false, false},   // bright
      {0x01, false, true, false, false, false},   // underline: blue on black
      {0x09, true, true, false, false, false},    // bright underline
      {0x70, false, false, true, false, false},   // reverse: black on grey
      {0x74, false, false, true, false, false},   // dark red on grey is dark on light
      {0x34, false, false, true, false, false},   // the menus' red on cyan
      {0x1F, true, false, false, false, false},   // white on blue: bright text on dark
      {0x17, false, false, false, false, false},  // grey on blue
      {0x87, false, false, false, true, false},   // blink
      {0x9F, true, false, false, true, false},    // blinking bright white on blue
      {0x00, false, false, false, false, true},   // black on black hides
      {0x77, false, false, true, false, true},    // grey on grey: a light blank
  };
  for (const MonoCase& c : cases) {
    SCOPED_TRACE(c.attribute);
    const CellStyle style =
        cell_style(Attribute::from_byte(static_cast<std::uint8_t>(c.attribute)), ColourMode::Monochrome);
    EXPECT_EQ(style.foreground, -1);
    EXPECT_EQ(style.background, -1);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.underline, c.underline);
    EXPECT_EQ(style.reverse, c.reverse);
    EXPECT_EQ(style.blink, c.blink);
    EXPECT_EQ(style.hidden, c.hidden);
  }
}

TEST(ColourMode, ChosenFromColoursAndNoColor) {
  struct ModeCase {
    int colours;
    bool no_colour;
    ColourMode expected;
  };
  const std::vector<ModeCase> cases = {
      {256, false, ColourMode::Colours256},  // tmux-256color, xterm-256color
      {256, true, ColourMode::Monochrome},   // NO_COLOR=1
      {88, false, ColourMode::Colours16},    // rxvt-unicode
      {16, false, ColourMode::Colours16},
      {8, false, ColourMode::Colours8},  // screen, xterm
      {8, true, ColourMode::Monochrome},
      {2, false, ColourMode::Monochrome},
      {-1, false, ColourMode::Monochrome},  // vt100: no colours at all
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.colours);
    EXPECT_EQ(choose_colour_mode(c.colours, c.no_colour), c.expected);
  }
}

}  // namespace
}  // namespace voltrix
