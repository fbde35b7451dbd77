// Where the rows of the screen stand on terminals of every size that
// matters: the sizes terminals open at, one row or column short, larger ones
// with odd margins.
#include <gtest/gtest.h>

#include <string>

#include "terminal/screen_rows.h"

namespace voltrix {
namespace {

struct PlacementCase {
  int rows, columns;
  int shown;  // 0: too small
  int top, left;
};

TEST(ScreenRows, EachSizeShowsTheRowsItHasRoomFor) {
  const PlacementCase cases[] = {
      {25, 80, 25, 0, 0},   {24, 80, 24, 0, 0},  {24, 132, 24, 0, 26}, {26, 81, 25, 0, 0},
      {30, 101, 25, 2, 10}, {23, 80, 0, 0, 0},   {25, 79, 0, 0, 0},    {24, 79, 0, 0, 0},
      {0, 0, 0, 0, 0},      {60, 200, 25, 17, 60},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    const ScreenRows placement(c.rows, c.columns);
    EXPECT_EQ(placement.shown(), c.shown);
    EXPECT_EQ(placement.fits(), c.shown != 0);
    if (!placement.fits()) {
      for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(placement.terminal_row(row), -1);
      continue;
    }
    EXPECT_EQ(placement.top(), c.top);
    EXPECT_EQ(placement.left(), c.left);
    // Every terminal row shows the margin or one cell row, each shown row
    // once and in order; the rows the terminal leaves out, only row 23 at 24.
    int shown = 0, last = 0;
    for (int terminal_row = 0; terminal_row < c.rows; ++terminal_row) {
      const int row = placement.cell_row(terminal_row);
      if (row == 0) continue;
      EXPECT_GT(row, last);
      EXPECT_EQ(placement.terminal_row(row), terminal_row);
      last = row;
      ++shown;
    }
    EXPECT_EQ(shown, c.shown);
    for (int row = 1; row <= kScreenRows; ++row) {
      EXPECT_EQ(placement.terminal_row(row) < 0, c.shown == 24 && row == kLeftOutRow) << "row " << row;
    }
  }
}

TEST(ScreenRows, AtTwentyFourRowsTheBottomRowsMoveUpOne) {
  const ScreenRows placement(24, 80);
  EXPECT_EQ(placement.terminal_row(1), 0);
  EXPECT_EQ(placement.terminal_row(22), 21);  // the frame's line with the date and clock tabs
  EXPECT_EQ(placement.terminal_row(23), -1);  // the banner
  EXPECT_EQ(placement.terminal_row(24), 22);  // the frame's bottom line, its help tab
  EXPECT_EQ(placement.terminal_row(25), 23);  // the bottom row: choice bar, reasons, hints
  EXPECT_EQ(placement.cell_row(24), 0);
  EXPECT_EQ(placement.cell_row(-1), 0);
}

}  // namespace
}  // namespace voltrix
