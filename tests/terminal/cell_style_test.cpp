// Attribute bytes to curses colours, colour pairs and video attributes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "console/terminal/cell_style.h"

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

TEST(ColourPairs, EveryCombinationHasItsOwnPairWithinTheTerminalsPairs) {
  for (const ColourMode mode : kColourModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    const int foregrounds = mode == ColourMode::Colours8 ? 8 : 16;
    std::set<int> pairs;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < foregrounds; ++foreground) {
        const int pair = colour_pair_number(foreground, background, mode);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, colour_pairs_needed(mode));
        pairs.insert(pair);
      }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), foregrounds * 8);
  }
  // TERM=screen has 64 pairs: 8 colours fit exactly, light grey on black
  // taking pair 0 (which assume_default_colors sets).
  EXPECT_EQ(colour_pairs_needed(ColourMode::Colours8), 64);
  EXPECT_EQ(colour_pair_number(7, 0, ColourMode::Colours8), 0);
  // With more pairs, pair 0 is left to the terminal's own colours.
  EXPECT_NE(colour_pair_number(7, 0, ColourMode::Colours256), 0);
  EXPECT_NE(colour_pair_number(7, 0, ColourMode::Colours16), 0);
}

struct StyleCase {
  int attribute;
  ColourMode mode;
  CellStyle expected;
};

CellStyle pair_of(int foreground, int background, ColourMode mode) {
  return CellStyle{colour_pair_number(foreground, background, mode)};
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
    EXPECT_EQ(cell_style(static_cast<std::uint8_t>(c.attribute), c.mode), c.expected);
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
    const CellStyle style = cell_style(static_cast<std::uint8_t>(c.attribute), ColourMode::Monochrome);
    EXPECT_EQ(style.pair, 0);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.underline, c.underline);
    EXPECT_EQ(style.reverse, c.reverse);
    EXPECT_EQ(style.blink, c.blink);
    EXPECT_EQ(style.hidden, c.hidden);
  }
}

TEST(ColourMode, ChosenFromColoursPairsAndNoColor) {
  struct ModeCase {
    int colours, pairs;
    bool no_colour;
    ColourMode expected;
  };
  const std::vector<ModeCase> cases = {
      {256, 65536, false, ColourMode::Colours256},  // tmux-256color, xterm-256color
      {256, 65536, true, ColourMode::Monochrome},   // NO_COLOR=1
      {16, 256, false, ColourMode::Colours16},
      {16, 128, false, ColourMode::Colours8},  // 16 x 8 pairs and pair 0 do not fit
      {256, 64, false, ColourMode::Colours8},
      {8, 64, false, ColourMode::Colours8},  // screen
      {8, 63, false, ColourMode::Monochrome},
      {0, 0, false, ColourMode::Monochrome},  // vt100
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.colours);
    EXPECT_EQ(choose_colour_mode(c.colours, c.pairs, c.no_colour), c.expected);
  }
}

}  // namespace
}  // namespace voltrix
