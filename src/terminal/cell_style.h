// How a cell's attribute byte looks on a real terminal.
//
// A pure mapping from the DOS attribute (bits 0-3 foreground, 4-6 background,
// 7 blink) to terminal colour numbers (as setaf and setab take them) and the
// video attributes, for terminals of 256, 16 and 8 colours and for a
// monochrome display. Nothing here writes to the terminal; the screen writer
// turns a CellStyle into the terminal's sequences.
#pragma once

#include "console/colour.h"

namespace voltrix {

enum class ColourMode {
  Colours256,  // the xterm palette entries nearest to the CGA colours
  Colours16,   // the terminal's own 16 colours (its theme decides the shades)
  Colours8,    // 8 colours; a bright foreground is drawn bold, dark grey as light grey
  Monochrome,  // no colours: normal, bright, underline, reverse, blink
};

struct CellStyle {
  int foreground = -1;  // terminal colour numbers; -1 is the terminal's own (monochrome)
  int background = -1;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool blink = false;
  bool hidden = false;  // monochrome only: foreground equals background, draw a blank
  bool operator==(const CellStyle&) const = default;
};

// The curses colour number that shows DOS colour 0-15 in `mode` (in 8 colours,
// colours 8-15 give their dark counterparts; the caller adds bold). -1 in monochrome.
int curses_colour(int dos_colour, ColourMode mode);

// The style of a cell with attribute `attribute` in `mode`.
CellStyle cell_style(Attribute attribute, ColourMode mode);

// The colour mode for a terminal with `colours` colours, or Monochrome when
// `no_colour` (NO_COLOR set and not empty) or it has fewer than 8.
ColourMode choose_colour_mode(int colours, bool no_colour);

}  // namespace voltrix
