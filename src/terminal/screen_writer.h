// The screen writer: the bytes that bring the terminal from what it shows to
// what cell memory holds.
//
// It remembers what it has sent: the cells, the terminal's current colours
// and attributes, where the cursor stands, whether it shows and its shape.
// An update sends only the cells that changed, reaching each by the cheapest
// move (a backspace, a column, rewriting a cell or two that stand between, or
// a full position), and sets only what differs from the attributes in force,
// SGR sequences merged into one; it never goes back to the terminal's own
// attributes after an update, as the next one starts from them. So a clock
// tick that changes one digit costs the digit and a backspace.
//
// The screen stands where screen_rows.h places it: centred in a larger
// terminal (the margin in the terminal's own colours), and on a terminal of
// 24 rows without its row 23. A full redraw (at the start, after a resize, a
// suspend or a notice) resets the attributes, clears the terminal once and
// sends every cell but the blanks the clear left.
//
// Pure: nothing here writes to the terminal or reads terminfo; the platform
// writes the bytes and builds the TerminalCodes from terminfo.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/cell_memory.h"
#include "terminal/cell_style.h"
#include "terminal/screen_rows.h"

namespace voltrix {

// The terminal's sequences the writer uses, without padding. Positions are
// 0-based. An empty string or function is a capability the terminal lacks.
struct TerminalCodes {
  std::string reset;             // every attribute off, the terminal's own colours
  std::string clear_screen;      // erase everything, cursor home
  std::string bold, underline, reverse, blink;
  std::function<std::string(int)> foreground, background;  // a colour number
  std::function<std::string(int, int)> cursor_to;          // row, column
  std::function<std::string(int)> column_to;               // in the cursor's row
  std::string cursor_left;                                  // one column left
  std::string hide_cursor, show_cursor;
  std::function<std::string(int)> cursor_shape;  // DECSCUSR number
  // Writing the terminal's bottom-right cell scrolls (automatic margins
  // without the xterm glitch): it is written with the margins off, or not at all.
  bool last_cell_scrolls = false;
  std::string margins_off, margins_on;
};

class ScreenWriter {
 public:
  ScreenWriter(TerminalCodes codes, ColourMode mode);

  // The terminal is `rows` x `columns` (large enough to show the screen, for
  // update: ScreenRows::fits); the next update redraws everything.
  void resize(int rows, int columns);
  // The terminal no longer shows what was sent (a stop, Ctrl+L): the next
  // update redraws everything.
  void invalidate();
  // The terminal was just cleared by someone else (curses' first update),
  // its attributes reset: the next update sends every cell that is not a
  // blank in the terminal's own colours, without a clear of its own.
  void cleared();

  // The bytes that make the terminal show `cells` (80x25) and `cursor`, the
  // rows placed by screen_rows.h (a cursor on a row left out is hidden);
  // afterwards the writer takes the terminal to show them. "" when nothing changed.
  std::string update(std::span<const Cell, kScreenCells> cells, const CursorState& cursor);

  // The bytes that replace the picture with `lines`, centred, in the
  // terminal's own colours, the cursor hidden; the next update redraws everything.
  std::string notice(const std::vector<std::string>& lines);

  // Where the rows of the screen stand in the terminal.
  const ScreenRows& placement() const { return placement_; }

 private:
  // Appends the cheapest way from the cursor to (row, column) of the terminal.
  void move_to(std::string& out, int row, int column, std::span<const Cell, kScreenCells> cells);
  // Appends what changes the attributes in force to `style`'s.
  void set_style(std::string& out, CellStyle style);
  // Appends a reset and a clear; every cell counts as a blank in the terminal's colours.
  void clear(std::string& out);
  // The character a cell shows.
  char32_t glyph(Cell cell, const CellStyle& style) const;

  TerminalCodes codes_;
  ColourMode mode_;
  std::string short_reset_;  // the SGR part of the reset, once the first reset was sent whole
  int rows_ = kScreenRows;
  int columns_ = kScreenColumns;
  ScreenRows placement_{kScreenRows, kScreenColumns};
  bool redraw_ = true;
  bool skip_clear_ = false;  // the terminal is clear already
  bool reset_sent_ = false;
  std::array<Cell, kScreenCells> shown_{};
  std::optional<CellStyle> attributes_;  // in force on the terminal; unknown before the first reset
  int cursor_row_ = -1;                  // where the cursor stands; -1 unknown
  int cursor_column_ = -1;
  int cursor_visible_ = -1;  // -1 unknown
  int cursor_shape_ = -1;    // DECSCUSR number last sent; -1 none
};

// `pieces` one after the other, with SGR sequences that meet ("\e[1m" and
// "\e[38;5;83m") merged into one ("\e[1;38;5;83m").
std::string merge_sgr(const std::vector<std::string>& pieces);

}  // namespace voltrix
