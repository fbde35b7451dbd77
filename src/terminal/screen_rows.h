// Where the 80x25 cell memory stands on a terminal of a given size.
//
// A terminal of 25 rows or more shows all 25 rows, the screen centred (an
// odd margin puts the extra column or row on the right and bottom). One of
// 24 rows, the size most terminals open at, shows 24: row 23 is left out and
// rows 24 and 25 move up one. Row 23 is the band between the two bottom lines
// of the common frame, which holds the program's banner, or the worked page's
// title, and nothing a user needs; the frame's lines, the tabs, the bottom
// row and its reasons stay. A terminal with fewer rows, or fewer than 80
// columns, shows none of it (the platform's size notice).
//
// Pure: the screen writer places every cell by it, and the tests fold a
// screen by it to see what such a terminal shows. Nothing above the terminal
// front end knows of it: the program always draws 80x25.
#pragma once

#include "console/cell_memory.h"

namespace voltrix {

// The fewest terminal rows that show the screen, and the row left out there.
inline constexpr int kFewestTerminalRows = kScreenRows - 1;
inline constexpr int kLeftOutRow = kScreenRows - 2;

class ScreenRows {
 public:
  // For a terminal of `rows` x `columns`.
  ScreenRows(int rows, int columns);

  // True when the terminal is large enough to show the screen.
  bool fits() const { return shown_ > 0; }
  // How many rows of cell memory show: 25, 24 (row 23 left out), or 0.
  int shown() const { return shown_; }
  // The terminal row and column (0-based) of the screen's first shown row and
  // of its column 1.
  int top() const { return top_; }
  int left() const { return left_; }

  // The terminal row (0-based) showing cell row `row` (1-based), or -1 when
  // that row is left out or the screen does not fit.
  int terminal_row(int row) const;
  // The cell row (1-based) that terminal row `terminal_row` (0-based) shows,
  // or 0 when it shows none (the margin).
  int cell_row(int terminal_row) const;

 private:
  int shown_ = 0;
  int top_ = 0;
  int left_ = 0;
};

}  // namespace voltrix
