// LIBSHOW: the row codes of the packed format, bad run counts, runs of one and
// streams that run out.
#include <gtest/gtest.h>

#include <vector>

#include "console/libshow.h"
#include "console/screen_files.h"
#include "support/scripted_machine.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::ScriptedMachine;

// What the screen holds before LIBSHOW, so that untouched cells show.
constexpr Cell kOld = make_cell('#', Attribute(kYellow, kRed));

std::vector<Cell> row_of(Cell cell) { return std::vector<Cell>(kScreenColumns, cell); }

std::vector<Cell> row_cells(const CellMemory& screen, int row) {
  std::vector<Cell> cells;
  for (int column = 1; column <= kScreenColumns; ++column) cells.push_back(screen.at(row, column));
  return cells;
}

void expect_rows_untouched(const CellMemory& screen, int from_row) {
  for (int row = from_row; row <= kScreenRows; ++row) EXPECT_EQ(row_cells(screen, row), row_of(kOld)) << "row " << row;
}

struct RowCase {
  const char* name;
  std::vector<Cell> code;
  std::vector<Cell> row;
};

std::vector<Cell> cells_then(Cell first, Cell rest) {
  std::vector<Cell> row = row_of(rest);
  row[0] = first;
  return row;
}

TEST(LibShow, RowCodesFillOneRow) {
  std::vector<Cell> literals;
  for (int k = 0; k < kScreenColumns; ++k) literals.push_back(make_cell(static_cast<std::uint8_t>('0' + k % 10), Attribute(kGreen, kBlack)));
  const RowCase cases[] = {
      {"a run of 80 grey spaces", {0x001A, 0x0050, 0x0720}, row_of(0x0720)},
      {"white A on blue, then 79 blue spaces", {0x1F41, 0x001A, 0x004F, 0x1F20}, cells_then(0x1F41, 0x1F20)},
      {"the count's high byte is ignored", {0x001A, 0xFF50, 0x0720}, row_of(0x0720)},
      {"80 literal cells", literals, literals},
      {"a run of the marker cell itself", {0x001A, 0x0050, 0x001A}, row_of(0x001A)},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMachine m;
    m.screen().fill(kOld);
    LIBSHOW(1, 1, 1, 80, c.code);
    EXPECT_EQ(row_cells(m.screen(), 1), c.row);
    expect_rows_untouched(m.screen(), 2);
    EXPECT_EQ(m.machine.cursor, CursorState{});
  }
}

TEST(LibShow, StreamRunsOnAcrossRowsWhileTheScreenJumps) {
  ScriptedMachine m;
  m.screen().fill(kOld);
  // A 4x2 rectangle: the first four words land on row 3, the next four on row 4.
  const std::vector<Cell> code = {0x0141, 0x0142, 0x001A, 0x0002, 0x0243, 0x0344, 0x0345, 0x0346, 0x0347, 0x0948};
  LIBSHOW(3, 5, 4, 8, code);
  EXPECT_EQ(m.text(3, 4, 6), "#ABCC#");
  EXPECT_EQ(m.text(4, 4, 6), "#DEFG#");
  EXPECT_EQ(m.screen().at(3, 8), 0x0243);
  EXPECT_EQ(m.screen().at(4, 5), 0x0344);
  EXPECT_EQ(m.text(5, 1, 80), std::string(80, '#'));  // the last word is never reached

  // A whole screen of one run per row.
  std::vector<Cell> full;
  const auto row_cell = [](int row) {
    return make_cell(static_cast<std::uint8_t>('a' + row), Attribute::from_byte(static_cast<std::uint8_t>(row)));
  };
  for (int row = 1; row <= kScreenRows; ++row) full.insert(full.end(), {0x001A, 80, row_cell(row)});
  LIBSHOW(1, 1, 25, 80, full);
  for (int row = 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(row_cells(m.screen(), row), row_of(row_cell(row))) << "row " << row;
  }
}

TEST(LibShow, BadCountStopsTheDisplayAndLeavesTheRest) {
  for (const Cell count : {Cell{0x0100}, Cell{0x0051}, Cell{0x0000}, Cell{0x00FF}}) {
    SCOPED_TRACE(count);
    ScriptedMachine m;
    m.screen().fill(kOld);
    // Row 1 whole, row 2 three cells, then the bad run and more cells that must not show.
    const std::vector<Cell> code = {0x001A, 0x0050, 0x0720, 0x0E31, 0x0E32, 0x0E33,
                                    0x001A, count,  0x0720, 0x0E34, 0x0E35};
    LIBSHOW(1, 1, 25, 80, code);
    EXPECT_EQ(row_cells(m.screen(), 1), row_of(0x0720));
    EXPECT_EQ(m.text(2, 1, 4), "123#");
    for (int column = 4; column <= kScreenColumns; ++column) EXPECT_EQ(m.screen().at(2, column), kOld);
    expect_rows_untouched(m.screen(), 3);
  }
}

TEST(LibShow, RunOfOneShowsOneCellAndTakesThreeWords) {
  ScriptedMachine m;
  m.screen().fill(kOld);
  const std::vector<Cell> code = {0x001A, 0x0001, 0x001A, 0x1F41, 0x001A, 0x0001, 0x1F42, 0x001A, 0x004D, 0x0720};
  LIBSHOW(1, 1, 1, 80, code);
  EXPECT_EQ(m.screen().at(1, 1), 0x001A);  // the marker cell, only codable as a run
  EXPECT_EQ(m.screen().at(1, 2), 0x1F41);
  EXPECT_EQ(m.screen().at(1, 3), 0x1F42);
  for (int column = 4; column <= kScreenColumns; ++column) EXPECT_EQ(m.screen().at(1, column), 0x0720);
  expect_rows_untouched(m.screen(), 2);
}

TEST(LibShow, StreamThatRunsOutStopsWhereItEnds) {
  struct Case {
    const char* name;
    std::vector<Cell> code;
    int cells_shown;  // of row 1
  };
  const Case cases[] = {
      {"empty", {}, 0},
      {"ends among literal cells", {0x0E31, 0x0E32}, 2},
      {"ends at a run marker", {0x0E31, 0x001A}, 1},
      {"ends at a run's count", {0x0E31, 0x0E32, 0x001A, 0x0005}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMachine m;
    m.screen().fill(kOld);
    // An exactly sized copy: a read past its end is caught by the sanitizers.
    const std::vector<Cell> code(c.code);
    LIBSHOW(1, 1, 25, 80, code);
    for (int column = 1; column <= kScreenColumns; ++column) {
      EXPECT_EQ(m.screen().at(1, column) == kOld, column > c.cells_shown) << "column " << column;
    }
    expect_rows_untouched(m.screen(), 2);
  }

  // A library whose last words start a screen: the stream is what is left of it.
  ScreenLibrary library(5);
  for (int k = 1; k <= 5; ++k) library.element(k) = make_cell(static_cast<std::uint8_t>('a' + k), Attribute(kLightGrey, kBlack));
  ScriptedMachine m;
  m.screen().fill(kOld);
  LIBSHOW(1, 1, 25, 80, library.from(4));
  EXPECT_EQ(m.text(1, 1, 3), "ef#");
  LIBSHOW(1, 1, 25, 80, library.from(6));  // past the end: nothing at all
  LIBSHOW(1, 1, 25, 80, library.from(0));
  EXPECT_EQ(m.text(1, 1, 3), "ef#");
}

// What packed_screen_fault says of a screen's code: nothing of 25 whole rows
// (however they are coded, and whatever follows them), and else the first
// row that breaks off, has a bad run count, or a run past its end.
TEST(LibShow, APackedScreenIsWholeOrItsFirstFaultIsNamed) {
  const std::vector<Cell> whole_row = {0x001A, 0x0050, 0x0720};
  const auto rows = [&](int count) {
    std::vector<Cell> code;
    for (int row = 0; row < count; ++row) code.insert(code.end(), whole_row.begin(), whole_row.end());
    return code;
  };
  const auto then = [](std::vector<Cell> code, const std::vector<Cell>& more) {
    code.insert(code.end(), more.begin(), more.end());
    return code;
  };
  std::vector<Cell> literal_rows(static_cast<std::size_t>(kScreenCells), 0x0741);
  struct Case {
    const char* name;
    std::vector<Cell> code;
    const char* fault;
  };
  const Case cases[] = {
      {"25 runs of a row", rows(25), ""},
      {"2000 literal cells", literal_rows, ""},
      {"zero words are literal cells too", std::vector<Cell>(kScreenCells, 0), ""},
      {"words after the screen are not read", then(rows(25), {0x001A, 0x0000}), ""},
      {"a run of one in each row's last cell", then(rows(24), then(std::vector<Cell>(79, 0x0742), {0x001A, 1, 0x0743})),
       ""},
      {"nothing at all", {}, "breaks off in row 1"},
      {"24 rows", rows(24), "breaks off in row 25"},
      {"a run marker without its count", then(rows(3), {0x001A}), "breaks off in row 4"},
      {"a run without its cell", then(rows(3), {0x001A, 0x0050}), "breaks off in row 4"},
      {"a run of 0", then(rows(2), {0x001A, 0x0100, 0x0720}), "has a run of 0 cells in row 3"},
      {"a run of 81", {0x001A, 0x0051, 0x0720}, "has a run of 81 cells in row 1"},
      {"a run past the row's end", then(rows(9), {0x0741, 0x001A, 0x0050, 0x0720}), "has a run past the end of row 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Cell> code(c.code);  // exactly sized, for the sanitizers
    EXPECT_EQ(packed_screen_fault(code), c.fault);
  }
}

}  // namespace
}  // namespace voltrix
