// The rows of cell memory a terminal shows, and where.
#include "terminal/screen_rows.h"

namespace voltrix {

ScreenRows::ScreenRows(int rows, int columns) {
  if (columns < kScreenColumns || rows < kFewestTerminalRows) return;
  shown_ = rows >= kScreenRows ? kScreenRows : kFewestTerminalRows;
  top_ = (rows - shown_) / 2;
  left_ = (columns - kScreenColumns) / 2;
}

int ScreenRows::terminal_row(int row) const {
  if (!fits() || row < 1 || row > kScreenRows) return -1;
  if (shown_ == kScreenRows || row < kLeftOutRow) return top_ + row - 1;
  if (row == kLeftOutRow) return -1;
  return top_ + row - 2;
}

int ScreenRows::cell_row(int terminal_row) const {
  const int at = terminal_row - top_;  // 0-based among the shown rows
  if (!fits() || at < 0 || at >= shown_) return 0;
  if (shown_ == kScreenRows || at + 1 < kLeftOutRow) return at + 1;
  return at + 2;
}

}  // namespace voltrix
