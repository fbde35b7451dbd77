// Attribute bytes to terminal colours and video attributes.
#include "terminal/cell_style.h"

namespace voltrix {
namespace {

// DOS colour order (black, blue, green, cyan, red, magenta, brown, grey) to
// curses order (black, red, green, yellow, blue, magenta, cyan, white).
constexpr int kCursesOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// xterm palette entries nearest to the sixteen CGA colours; they do not depend
// on the user's theme.
constexpr int kPalette256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

// Brightness of the CGA colours (0-255), to tell a dark foreground from a
// light background on a monochrome display.
constexpr int kLuminance[16] = {0, 19, 100, 119, 51, 70, 101, 170, 85, 104, 185, 204, 136, 155, 236, 255};

// Green, cyan, brown and light grey count as light backgrounds.
bool light_background(int background) { return kLuminance[background] >= 100; }

}  // namespace

int curses_colour(int dos_colour, ColourMode mode) {
  dos_colour &= 15;
  switch (mode) {
    case ColourMode::Colours256: return kPalette256[dos_colour];
    case ColourMode::Colours16: return kCursesOrder[dos_colour & 7] + (dos_colour & 8);
    case ColourMode::Colours8: return kCursesOrder[dos_colour & 7];
    case ColourMode::Monochrome: break;
  }
  return -1;
}

CellStyle cell_style(Attribute attribute, ColourMode mode) {
  const int byte = attribute.byte();
  const int foreground = byte & 15;
  const int background = (byte >> 4) & 7;
  CellStyle style;
  style.blink = (byte & 0x80) != 0;
  switch (mode) {
    case ColourMode::Colours256:
    case ColourMode::Colours16:
      style.foreground = curses_colour(foreground, mode);
      style.background = curses_colour(background, mode);
      break;
    case ColourMode::Colours8:
      style.background = curses_colour(background, mode);
      if (foreground == 8 && background != 7) {
        // Dark grey would be bold black, which vanishes on black where bold is
        // not bright: light grey shows it. On light grey, black is seen either way.
        style.foreground = curses_colour(7, mode);
        break;
      }
      style.foreground = curses_colour(foreground, mode);
      style.bold = (foreground & 8) != 0;
      break;
    case ColourMode::Monochrome:
      if (foreground == background) {
        // What the colours would hide stays hidden; a light field stays a light field.
        style.hidden = true;
        style.reverse = light_background(background);
        break;
      }
      style.reverse = light_background(background) && kLuminance[foreground] < kLuminance[background];
      style.bold = (foreground & 8) != 0 && !style.reverse;
      style.underline = (foreground & 7) == 1 && background == 0;
      break;
  }
  return style;
}

ColourMode choose_colour_mode(int colours, bool no_colour) {
  if (no_colour) return ColourMode::Monochrome;
  if (colours >= 256) return ColourMode::Colours256;
  if (colours >= 16) return ColourMode::Colours16;
  if (colours >= 8) return ColourMode::Colours8;
  return ColourMode::Monochrome;
}

}  // namespace voltrix
