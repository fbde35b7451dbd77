// How a cell's attribute byte looks on a real terminal.
//
// A pure mapping from the DOS attribute (bits 0-3 foreground, 4-6 background,
// 7 blink) to curses colour numbers, a colour pair number and the video
// attributes, for terminals of 256, 16 and 8 colours and for a monochrome
// display. Nothing here calls curses; the terminal platform turns a CellStyle
// into a cchar_t.
#pragma once

#include <cstdint>

namespace voltrix {

enum class ColourMode {
  Colours256,  // the xterm palette entries nearest to the CGA colours
  Colours16,   // the terminal's own 16 colours (its theme decides the shades)
  Colours8,    // 8 colours; a bright foreground is drawn bold, dark grey as light grey
  Monochrome,  // no colours: normal, bright, underline, reverse, blink
};

struct CellStyle {
  int pair = 0;  // colour pair number; 0 in monochrome
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool blink = false;
  bool hidden = false;  // monochrome only: foreground equals background, draw a blank
  bool operator==(const CellStyle&) const = default;
};

// Colour pairs a mode needs (every foreground x background it can show), 0 in monochrome.
int colour_pairs_needed(ColourMode mode);

// The DOS foregrounds that get colour pairs of their own: 0-7 with 8 colours
// (the bright ones are drawn bold), 0-15 otherwise. Returns 8 or 16.
int foreground_count(ColourMode mode);

// The curses colour number that shows DOS colour 0-15 in `mode` (in 8 colours,
// colours 8-15 give their dark counterparts; the caller adds bold). -1 in monochrome.
int curses_colour(int dos_colour, ColourMode mode);

// The pair number of a DOS foreground (0-15; 0-7 in 8 colours) on a DOS
// background (0-7). With 16 or 256 colours, pairs 1-128: pair 0 stays the
// terminal's own colours, which ncurses returns to after every update at the
// cost of one short "original pair" sequence. With 8 colours, light grey on
// black is pair 0 (set with assume_default_colors), so that 8 x 8 pairs fit in
// the 64 of TERM=screen.
int colour_pair_number(int foreground, int background, ColourMode mode);

// The style of a cell with attribute byte `attribute` in `mode`.
CellStyle cell_style(std::uint8_t attribute, ColourMode mode);

// The colour mode for a terminal with `colours` colours and `pairs` colour
// pairs, or Monochrome when `no_colour` (NO_COLOR set and not empty) or the
// terminal cannot show every pair of any mode.
ColourMode choose_colour_mode(int colours, int pairs, bool no_colour);

}  // namespace voltrix
