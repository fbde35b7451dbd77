// The screen writer, with the terminfo entries of real terminals: what a
// clock tick sends, and a small terminal (support/terminal_emulator.h) that
// runs what the writer sends for random screens and changes, which must then
// show exactly cell memory, centred, with the margin blank in the
// terminal's own colours.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "terminal/cell_style.h"
#include "terminal/screen_writer.h"
#include "terminal/terminfo.h"
#include "support/terminal_emulator.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::ShownCell;
using testing::TerminalEmulator;
using testing::Terminfo;
using Cells = std::array<Cell, kScreenCells>;

struct TerminalCase {
  const char* term;
  ColourMode mode;
};
// 256 colours, 88 (the 16-colour look), 8 (SGR 0 with a shift-in), none.
const TerminalCase kTerminals[] = {
    {"xterm-256color", ColourMode::Colours256},
    {"rxvt-unicode", ColourMode::Colours16},
    {"screen", ColourMode::Colours8},
    {"vt100", ColourMode::Monochrome},
};

Cells filled(Cell cell) {
  Cells cells;
  cells.fill(cell);
  return cells;
}
int index_of(int row, int column) { return (row - 1) * kScreenColumns + (column - 1); }
CursorState hidden_cursor() {
  CursorState cursor;
  cursor.visible = false;
  return cursor;
}

// Fails unless the emulated terminal shows `cells` placed as screen_rows.h
// says (centred; at 24 rows without row 23), the margin blank in the
// terminal's colours, and the cursor where it shows.
void expect_shown(const TerminalEmulator& terminal, const ScreenWriter& writer, const Cells& cells,
                  const CursorState& cursor, ColourMode mode) {
  const ScreenRows& placement = writer.placement();
  EXPECT_TRUE(terminal.faults().empty()) << terminal.faults().front();
  EXPECT_TRUE(terminal.idle()) << "an update ends within a sequence or a character";
  EXPECT_EQ(testing::shown_differences(terminal, cells, mode, placement), "");
  const int cursor_row = placement.terminal_row(cursor.row);
  if (cursor.visible && cursor_row >= 0) {
    EXPECT_EQ(terminal.row(), cursor_row);
    EXPECT_EQ(terminal.column(), placement.left() + cursor.column - 1);
  }
}

TEST(ScreenWriter, TheTerminalShowsCellMemoryCentredThroughRandomChanges) {
  // Few characters and attributes, so that runs, gaps and attribute changes
  // of every kind come often.
  const std::uint8_t characters[] = {' ', 'A', '7', 0xCD /* ═ */, 0xB0 /* ░ */, 0};
  const std::uint8_t attributes[] = {0x07, 0x1F, 0x4E, 0x70, 0x8C, 0x00, 0x77, 0x08, 0x0A, 0x01, 0x9F};
  const std::pair<int, int> sizes[] = {{25, 80}, {30, 101}, {26, 81}, {40, 120}, {24, 80}, {24, 93}};
  std::mt19937 random(2028);
  const auto pick = [&random](const auto& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random)];
  };
  const auto random_cell = [&] { return make_cell(pick(characters), Attribute::from_byte(pick(attributes))); };
  for (const TerminalCase& terminal_case : kTerminals) {
    Terminfo terminfo(terminal_case.term);
    ASSERT_TRUE(terminfo.ok()) << terminal_case.term;
    for (const auto& [rows, columns] : sizes) {
      SCOPED_TRACE(std::string(terminal_case.term) + " " + std::to_string(columns) + "x" + std::to_string(rows));
      ScreenWriter writer(terminal_codes(terminal_case.mode), terminal_case.mode);
      writer.resize(rows, columns);
      TerminalEmulator terminal(rows, columns);
      Cells cells;
      for (Cell& cell : cells) cell = random_cell();
      CursorState cursor = hidden_cursor();
      for (int step = 0; step < 60; ++step) {
        terminal.run(writer.update(cells, cursor));
        expect_shown(terminal, writer, cells, cursor, terminal_case.mode);
        if (HasFailure()) return;
        // The next change: a few cells, a run along a row, or a new screen.
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        if (kind == 0) {
          for (Cell& cell : cells) cell = random_cell();
        } else if (kind <= 3) {
          const int row = std::uniform_int_distribution<int>(1, kScreenRows)(random);
          const int first = std::uniform_int_distribution<int>(1, kScreenColumns)(random);
          const Cell cell = random_cell();
          for (int column = first; column <= kScreenColumns && column < first + 12; ++column) {
            cells[static_cast<std::size_t>(index_of(row, column))] = cell;
          }
        } else {
          const int count = std::uniform_int_distribution<int>(1, 6)(random);
          for (int i = 0; i < count; ++i) {
            cells[std::uniform_int_distribution<std::size_t>(0, kScreenCells - 1)(random)] = random_cell();
          }
        }
        cursor.visible = std::uniform_int_distribution<int>(0, 2)(random) == 0;
        cursor.row = std::uniform_int_distribution<int>(1, kScreenRows)(random);
        cursor.column = std::uniform_int_distribution<int>(1, kScreenColumns)(random);
        cursor.shape_start = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? 0 : 6;
        if (step % 20 == 19) writer.invalidate();  // Ctrl+L, a return from the shell
      }
    }
  }
}

// The clock's seconds digit on a menu: the first tick goes to the digit, the
// next ones step back over it. Nothing else is sent: no reset after the
// update, the attributes in force are the digit's own.
TEST(ScreenWriter, AClockTickSendsTheDigitAndABackspace) {
  constexpr Cell kFrame = make_cell(0xCD, Attribute(kLightRed, kRed));
  constexpr Attribute kClock(kLightGreen, kBlack);
  for (const TerminalCase& terminal_case : kTerminals) {
    SCOPED_TRACE(terminal_case.term);
    Terminfo terminfo(terminal_case.term);
    ASSERT_TRUE(terminfo.ok());
    const TerminalCodes codes = terminal_codes(terminal_case.mode);
    ScreenWriter writer(codes, terminal_case.mode);
    Cells cells = filled(kFrame);
    const int digit = index_of(22, 41);
    cells[static_cast<std::size_t>(digit)] = make_cell('0', kClock);
    ASSERT_FALSE(writer.update(cells, hidden_cursor()).empty());
    EXPECT_EQ(writer.update(cells, hidden_cursor()), "") << "nothing changed, nothing sent";

    cells[static_cast<std::size_t>(digit)] = make_cell('1', kClock);
    const std::string first = writer.update(cells, hidden_cursor());
    // After the full screen the cursor waits at the last column: a full move,
    // and the digit's attributes.
    EXPECT_EQ(first.find(codes.cursor_to(21, 40)), 0u) << first;
    EXPECT_EQ(first.back(), '1');
    for (int tick = 2; tick <= 9; ++tick) {
      cells[static_cast<std::size_t>(digit)] = make_cell(static_cast<std::uint8_t>('0' + tick), kClock);
      EXPECT_EQ(writer.update(cells, hidden_cursor()), "\b" + std::string(1, static_cast<char>('0' + tick)));
    }
  }
  // Under xterm-256color, the first tick is the move, one merged SGR and the digit.
  Terminfo terminfo("xterm-256color");
  ScreenWriter writer(terminal_codes(ColourMode::Colours256), ColourMode::Colours256);
  Cells cells = filled(kFrame);
  writer.update(cells, hidden_cursor());
  cells[static_cast<std::size_t>(index_of(22, 41))] = make_cell('5', kClock);
  EXPECT_EQ(writer.update(cells, hidden_cursor()), "\x1b[22;41H\x1b[38;5;83;48;5;16m5");
}

// After the terminal's last column the cursor waits to wrap, and terminals
// differ on where a backspace takes it from there: the next move is a full one.
TEST(ScreenWriter, AfterTheLastColumnTheCursorIsPlacedAnew) {
  Terminfo terminfo("xterm-256color");
  const TerminalCodes codes = terminal_codes(ColourMode::Colours256);
  ScreenWriter writer(codes, ColourMode::Colours256);
  Cells cells = filled(make_cell('x', Attribute(kBrightWhite, kBlue)));
  writer.update(cells, hidden_cursor());  // ends at the bottom-right cell
  cells[static_cast<std::size_t>(index_of(25, 79))] = make_cell('y', Attribute(kBrightWhite, kBlue));
  EXPECT_EQ(writer.update(cells, hidden_cursor()), codes.cursor_to(24, 78) + "y");
  // In a wider terminal, column 80 of the screen is not the last: the cursor is known.
  writer.resize(25, 81);
  writer.update(cells, hidden_cursor());
  cells[static_cast<std::size_t>(index_of(25, 79))] = make_cell('z', Attribute(kBrightWhite, kBlue));
  EXPECT_EQ(writer.update(cells, hidden_cursor()), "\b\bz");
}

// At 24 rows the cursor of row 25 stands on the terminal's last row, and a
// cursor on row 23, which that terminal leaves out, is hidden rather than
// shown on a row of something else.
TEST(ScreenWriter, AtTwentyFourRowsTheCursorFollowsItsRow) {
  Terminfo terminfo("xterm-256color");
  const TerminalCodes codes = terminal_codes(ColourMode::Colours256);
  ScreenWriter writer(codes, ColourMode::Colours256);
  writer.resize(24, 80);
  const Cells cells = filled(make_cell(' ', Attribute(kLightGrey, kBlack)));
  CursorState cursor;
  cursor.row = 25;
  cursor.column = 10;
  TerminalEmulator terminal(24, 80);
  terminal.run(writer.update(cells, cursor));
  EXPECT_TRUE(terminal.cursor_visible());
  EXPECT_EQ(terminal.row(), 23);
  EXPECT_EQ(terminal.column(), 9);
  cursor.row = 23;
  terminal.run(writer.update(cells, cursor));
  EXPECT_FALSE(terminal.cursor_visible());
  cursor.row = 24;
  terminal.run(writer.update(cells, cursor));
  EXPECT_TRUE(terminal.cursor_visible());
  EXPECT_EQ(terminal.row(), 22);
}

TEST(ScreenWriter, AFullRedrawClearsOnceAndOnlyWhenItMust) {
  Terminfo terminfo("xterm-256color");
  ScreenWriter writer(terminal_codes(ColourMode::Colours256), ColourMode::Colours256);
  const Cells cells = filled(make_cell('x', Attribute(kBrightWhite, kBlue)));
  const auto clears = [](const std::string& bytes) {
    int count = 0;
    for (std::size_t at = bytes.find("\x1b[2J"); at != std::string::npos; at = bytes.find("\x1b[2J", at + 1)) ++count;
    return count;
  };
  // The first update: the whole reset (the character set too), one clear.
  const std::string first = writer.update(cells, hidden_cursor());
  EXPECT_EQ(first.rfind("\x1b(B\x1b[m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_EQ(clears(first), 1);
  writer.invalidate();
  EXPECT_EQ(clears(writer.update(cells, hidden_cursor())), 1);
  // Cleared by curses already: no clear of its own.
  writer.cleared();
  const std::string after_curses = writer.update(cells, hidden_cursor());
  EXPECT_EQ(clears(after_curses), 0);
  EXPECT_EQ(after_curses.rfind("\x1b[1;1H\x1b[38;5;231;48;5;19mxxx", 0), 0u);
}

TEST(ScreenWriter, AttributesTurnedOffTakeTheShortReset) {
  // vt100: SGR 0 and a shift-in; once sent whole, SGR 0 alone resets.
  Terminfo terminfo("vt100");
  ScreenWriter writer(terminal_codes(ColourMode::Monochrome), ColourMode::Monochrome);
  Cells cells = filled(kBlankCell);
  cells[0] = make_cell('B', Attribute(kBrightWhite, kBlack));  // bright: bold
  cells[1] = make_cell('n', Attribute(kLightGrey, kBlack));  // normal
  const std::string bytes = writer.update(cells, hidden_cursor());
  EXPECT_EQ(bytes.rfind("\x1b[m\x0f\x1b[H\x1b[J", 0), 0u) << "the whole reset, without padding";
  EXPECT_NE(bytes.find("\x1b[1mB\x1b[mn"), std::string::npos) << bytes;
}

TEST(MergeSgr, SgrSequencesThatMeetBecomeOne) {
  struct MergeCase {
    std::vector<std::string> pieces;
    std::string merged;
  };
  const std::vector<MergeCase> cases = {
      {{"\x1b[38;5;83m", "\x1b[48;5;16m"}, "\x1b[38;5;83;48;5;16m"},
      {{"\x1b[m", "\x1b[1m"}, "\x1b[0;1m"},
      {{"\x1b(B\x1b[m", "\x1b[31m", "\x1b[5m"}, "\x1b(B\x1b[0;31;5m"},
      {{"\x1b[m\x0f", "\x1b[1m"}, "\x1b[m\x0f\x1b[1m"},  // a shift-in between stays between
      {{"\x1b[m"}, "\x1b[m"},
      {{"\x1b[?25l", "\x1b[7m"}, "\x1b[?25l\x1b[7m"},  // not an SGR
      {{}, ""},
  };
  for (const MergeCase& c : cases) EXPECT_EQ(merge_sgr(c.pieces), c.merged);
}

TEST(Terminfo, PaddingIsLeftOut) {
  EXPECT_EQ(without_padding("\x1b[1m$<2>"), "\x1b[1m");
  EXPECT_EQ(without_padding("\x1b[H\x1b[J$<50>"), "\x1b[H\x1b[J");
  EXPECT_EQ(without_padding("a$<5*/>b"), "ab");
  EXPECT_EQ(without_padding("$5"), "$5");
}

}  // namespace
}  // namespace voltrix
