// The RC and L/R solvers run on the scripted machine from their first step:
// keys in, the finished screen out. The circuit pictures are blank here (they
// are the shell's), so every cell checked is one the solver itself wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/library_screens.h"
#include "shell/resources.h"
#include "shell/colour_scheme.h"
#include "console/cp437.h"
#include "console/machine.h"
#include "support/error_trap.h"
#include "support/scripted_machine.h"
#include "timeconst/time_constants.h"
#include "support/bottom_row_texts.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::kErrorLine;

enum class Solver { RC, LR };

std::ostream& operator<<(std::ostream& out, Solver s) { return out << (s == Solver::RC ? "RC" : "L/R"); }

class TimeConstantScreen : public ::testing::Test {
 protected:

  Next run(Solver solver, const std::string& keys) {
    m.platform.type(keys);
    return solver == Solver::RC ? RCENTRY(state) : LRENTRY(state);
  }

  // The number of table lines, read off the frames: the bottom corner of the
  // time column sits on row n + 9.
  int table_lines() {
    for (int row = 9; row <= 19; ++row) {
      if (m.text(row, 63, 1) == "╚") return row - 9;
    }
    return -1;
  }

  std::string time_cell(int line) { return m.text(8 + line, 65, 10); }
  std::string value_cell(int line) { return m.text(8 + line, 49, 8); }

  // The faults the error trap has shown.
  int faults() const { return trap.count(); }

  testing::ScriptedMachine m;
  testing::CountingErrorTrap trap;
  ProgramState state;
};

// ---------------------------------------------------------------------------
// The worked examples solve without a fault and hand back to the choice bar;
// their screens are compared whole in tests/app/stored_screens_test.cpp.

struct Example {
  const char* name;
  Solver solver;
  std::string keys;
};

std::ostream& operator<<(std::ostream& out, const Example& e) { return out << e.name; }

class WorkedExample : public TimeConstantScreen, public ::testing::WithParamInterface<Example> {};

TEST_P(WorkedExample, SolvesAndHandsBack) {
  const Example& e = GetParam();
  EXPECT_EQ(run(e.solver, e.keys).screen, Screen::ChoiceBar);
  EXPECT_EQ(faults(), 0);
  EXPECT_TRUE(m.platform.script_empty());
  EXPECT_EQ(state.LastProblem, e.solver == Solver::RC ? Problem::RC : Problem::LR);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedExample,
    ::testing::Values(Example{"RcOneMillisecond", Solver::RC, "10\r1k\r1u\r5\r"},
                      Example{"RcHundredSecondsThenMinutes", Solver::RC, "10\r1M\r100u\r2\r"},
                      Example{"RcOneVoltInMillivolts", Solver::RC, "1\r1k\r1u\r1\r"},
                      Example{"RcCapacitanceWithLeadingPoint", Solver::RC, "10\r1k\r.47\r1\r"},
                      Example{"LrHundredMicroseconds", Solver::LR, "10\r100\r10m\r3\r"},
                      Example{"LrOneSecond", Solver::LR, "10\r1\r1\r1\r"},
                      Example{"LrTimesRoundedOnce", Solver::LR, "10\r2.2k\r1m\r5\r"}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------
// The hand-back, and the data-entry window. (The echoes on the pictures and
// the formula bars show in the stored screens of the solutions.)

TEST_F(TimeConstantScreen, BothSolversHandBackWithTheClockRunning) {
  run(Solver::RC, "10\r1k\r.47\r1\r");
  EXPECT_EQ(state.LastProblem, Problem::RC);
  EXPECT_EQ(state.LastMenu, Menu::TimeConstants);
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::On);

  m.screen().fill(kBlankCell);
  run(Solver::LR, "10\r100\r10m \r3\r");
  EXPECT_EQ(m.text(13, 23, 10), "L=10mH    ") << "a blank typed after the value is no part of it";
  EXPECT_EQ(state.LastProblem, Problem::LR);
  EXPECT_EQ(state.LastMenu, Menu::TimeConstants);
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::On);
}

// Waiting in the count field: the data-entry window with its prompts and the
// filled fields (each field's ► right after its prompt, all four in one
// column, a blank between each ◄ and the window's frame), the row-24 tab
// closed and row 25 blanked.
struct EntryWindow {
  Solver solver;
  std::string keys;
  std::vector<std::string> rows;  // rows 6-9, columns 43-76
};

std::ostream& operator<<(std::ostream& out, const EntryWindow& w) { return out << w.solver; }

class DataEntryWindow : public TimeConstantScreen, public ::testing::WithParamInterface<EntryWindow> {};

TEST_P(DataEntryWindow, ShowsThePromptsAndFields) {
  const EntryWindow& w = GetParam();
  EXPECT_THROW(run(w.solver, w.keys), ScriptExhausted);
  for (int i = 0; i < 4; ++i) {
    const int row = 6 + i;
    EXPECT_EQ(m.text(row, 43, static_cast<int>(utf8_to_cp437(w.rows[i]).size())), w.rows[i]) << "row " << row;
    EXPECT_EQ(m.attribute(row, 43), 7) << "row " << row;
  }
  EXPECT_EQ(m.text(5, 40, 37), "╒══[ Data Entry ]" + testing::repeated_text("═", 19) + "╕");
  EXPECT_EQ(m.text(10, 40, 37), "╘" + testing::repeated_text("═", 35) + "╛");
  EXPECT_EQ(m.attribute(5, 40), 10);
  EXPECT_EQ(m.text(24, 28, 25), testing::repeated_text("═", 25));
  EXPECT_EQ(m.attribute(24, 28), 4);
  EXPECT_EQ(m.text(25, 1, 80), testing::hint_row(testing::kFieldKeys));
  EXPECT_EQ(m.attribute(25, 1), 7);
  EXPECT_EQ(m.attribute(25, 79), 7);
}

INSTANTIATE_TEST_SUITE_P(
    BothSolvers, DataEntryWindow,
    ::testing::Values(EntryWindow{Solver::RC, "10\r1k\r1u\r",
                                  {"Voltage (Vs) (600max)...►10    ◄ │", "Resistance..............►1k    ◄ │",
                                   "Capacitance.............►1u    ◄ │", "Time constants (10 max).►  ◄     │"}},
                      EntryWindow{Solver::LR, "10\r100\r10m\r",
                                  {"Voltage (Vs) (600 max)..►10    ◄ │", "Resistance..............►100   ◄ │",
                                   "Inductance..............►10m   ◄ │", "Time constants (10 max).►  ◄     │"}}));

// Each line of the table is numbered beside it, left of the value column
// with a blank before its frame: " 1τ" to "10τ" in columns 42-44, light grey.
TEST_F(TimeConstantScreen, NumbersEveryLineBesideIt) {
  for (const Solver solver : {Solver::RC, Solver::LR}) {
    SCOPED_TRACE(::testing::PrintToString(solver));
    ASSERT_EQ(run(solver, "10\r1k\r1u\r10\r").screen, Screen::ChoiceBar);
    for (int line = 1; line <= 10; ++line) {
      const std::string number = (line < 10 ? " " : "") + std::to_string(line) + "τ";
      EXPECT_EQ(m.text(8 + line, 42, 5), number + " ║") << "line " << line;
      EXPECT_EQ(m.attribute(8 + line, 42 + (line < 10 ? 1 : 0)), 7) << "line " << line;
    }
    EXPECT_EQ(m.text(8, 42, 3), "   ") << "the heading's row has no number";
  }
}

// A voltage above 600 opens the voltage field again; the echo shows the
// accepted text.
class VoltageLimit : public TimeConstantScreen, public ::testing::WithParamInterface<Solver> {};

TEST_P(VoltageLimit, AsksAgainAbove600) {
  const bool rc = GetParam() == Solver::RC;
  run(GetParam(), rc ? "601\r600\r1k\r1u\r1\r" : "601\r600\r1k\r1m\r1\r");
  EXPECT_EQ(faults(), 0);
  EXPECT_EQ(m.text(13, 8, 9), "Vs=600V  ");
  EXPECT_EQ(value_cell(1), rc ? " 379.27V" : "379.27mA");
}

INSTANTIATE_TEST_SUITE_P(BothSolvers, VoltageLimit, ::testing::Values(Solver::RC, Solver::LR));

// ---------------------------------------------------------------------------
// The count of time constants. Every refused text is followed by "3", so a
// refusal shows as a three-line table; a count the solver wrongly took would
// leave keys over or ask for more.

struct CountCase {
  Solver solver;
  std::string typed;
  int lines;
  int faults;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c) {
  std::string typed;
  for (const char ch : c.typed) typed += ch == '\r' ? std::string("<Enter>") : std::string(1, ch);
  return out << c.solver << " " << typed;
}

class CountOfTimeConstants : public TimeConstantScreen, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountOfTimeConstants, FollowsTheSolversRules) {
  const CountCase& c = GetParam();
  const std::string data = c.solver == Solver::RC ? "10\r1k\r1u\r" : "10\r100\r10m\r";
  EXPECT_EQ(run(c.solver, data + c.typed).screen, Screen::ChoiceBar);
  EXPECT_TRUE(m.platform.script_empty());
  EXPECT_EQ(table_lines(), c.lines) << m.screen().dump();
  EXPECT_EQ(faults(), c.faults);
  // The error line of an empty count stood until the next key.
  EXPECT_EQ(m.text(25, 1, 79), std::string(79, ' '));
  if (c.lines == 0) {
    EXPECT_EQ(m.text(8, 68, 4), "    ") << "no line, no heading";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CountOfTimeConstants,
    ::testing::Values(
        // RC: led by a digit and rounding to 1-10, else asked again with its
        // prompt; an empty text is a fault on the error line.
        CountCase{Solver::RC, "0\r3\r", 3, 0}, CountCase{Solver::RC, "00\r3\r", 3, 0},
        CountCase{Solver::RC, "0.\r3\r", 3, 0}, CountCase{Solver::RC, "\r3\r", 3, 1},
        CountCase{Solver::RC, "1e\r", 1, 0}, CountCase{Solver::RC, "10\r", 10, 0},
        CountCase{Solver::RC, "11\r3\r", 3, 0}, CountCase{Solver::RC, "a\r3\r", 3, 0},
        CountCase{Solver::RC, " 2\r3\r", 3, 0}, CountCase{Solver::RC, "\r\r3\r", 3, 2},
        // L/R: empty refused at once without a fault; so is every zero, which
        // would give an empty table.
        CountCase{Solver::LR, "0\r3\r", 3, 0}, CountCase{Solver::LR, "00\r3\r", 3, 0},
        CountCase{Solver::LR, "0.\r3\r", 3, 0}, CountCase{Solver::LR, "\r3\r", 3, 0},
        CountCase{Solver::LR, "1e\r", 1, 0}, CountCase{Solver::LR, "10\r", 10, 0},
        CountCase{Solver::LR, "11\r3\r", 3, 0}, CountCase{Solver::LR, "a\r3\r", 3, 0},
        CountCase{Solver::LR, " 2\r3\r", 3, 0}));

// Ten lines: both framed columns reach row 19, and the headings read # 10.
class TenLines : public TimeConstantScreen, public ::testing::WithParamInterface<Solver> {};

TEST_P(TenLines, FrameBothColumnsDownToRow19) {
  run(GetParam(), GetParam() == Solver::RC ? "10\r1k\r1u\r10\r" : "10\r100\r10m\r10\r");
  for (const auto& [left, right] : {std::pair{46, 59}, std::pair{63, 76}}) {
    EXPECT_EQ(m.text(5, left, 1), "╔");
    EXPECT_EQ(m.text(5, right, 1), "╗");
    EXPECT_EQ(m.text(7, left, 1), "╠");
    EXPECT_EQ(m.text(7, right, 1), "╣");
    EXPECT_EQ(m.text(18, left, 1), "║");
    EXPECT_EQ(m.text(19, left, 1), "╚");
    EXPECT_EQ(m.text(19, right, 1), "╝");
    EXPECT_EQ(m.attribute(19, left), 10) << "background 8 is masked to black";
    EXPECT_EQ(m.text(20, left, 1), " ");
  }
  EXPECT_EQ(m.text(8, 68, 5), "# 10 ");
  EXPECT_EQ(m.text(8, 51, 5), "# 10 ");
  // 10 x 100 µs rounds to the single just below the single constant 1E-3, so
  // the L/R line starts in microseconds, rounds to 1000 of them and shows in
  // milliseconds.
  EXPECT_EQ(time_cell(10), GetParam() == Solver::RC ? " 10.000 ms" : "  1.000 ms");
  EXPECT_EQ(time_cell(9), GetParam() == Solver::RC ? "  9.000 ms" : "900.000 µs");
}

INSTANTIATE_TEST_SUITE_P(BothSolvers, TenLines, ::testing::Values(Solver::RC, Solver::LR));

// ---------------------------------------------------------------------------
// Faults in the table: every faulting step shows the error line, the table is
// still completed, and a faulted value shows the unknown marker.

// The unknown marker in the eight cells of a voltage or current.
const std::string kUnknownVolts = "    --- ";

struct FaultCase {
  const char* name;
  Solver solver;
  std::string keys;
  int lines;
  int faults;
  std::string time;   // every line's time cell
  std::string value;  // every line's voltage or current
  std::string label;  // the picture's label
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

class FaultsInTheTable : public TimeConstantScreen, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultsInTheTable, CompleteTheTable) {
  const FaultCase& c = GetParam();
  EXPECT_EQ(run(c.solver, c.keys).screen, Screen::ChoiceBar);
  EXPECT_EQ(faults(), c.faults);
  EXPECT_EQ(m.text(25, 14, 54), kErrorLine);
  ASSERT_EQ(table_lines(), c.lines);
  for (int line = 1; line <= c.lines; ++line) {
    EXPECT_EQ(time_cell(line), c.time) << "line " << line;
    EXPECT_EQ(value_cell(line), c.value) << "line " << line;
  }
  EXPECT_EQ(m.text(8, 68, 4), "# " + std::to_string(c.lines) + " ");
  if (c.solver == Solver::RC) {
    EXPECT_EQ(m.text(10, 22, 8), c.label);
  } else {
    EXPECT_EQ(m.text(17, 18, 8), c.label);
    EXPECT_EQ(m.text(17, 14, 3), "IL=");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultsInTheTable,
    ::testing::Values(
        // t overflows a double: unknown, and so is the Vc computed from it,
        // without an error line of its own.
        FaultCase{"RcTimeOverflow", Solver::RC, "1\r9M\r9e307\r1\r", 1, 1, "    ---   ", kUnknownVolts,
                  kUnknownVolts}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------
// Repeat starts from the intro's picture: while the new values are typed,
// nothing of the last problem shows (its echoes, the picture's result label,
// its table).

TEST_F(TimeConstantScreen, RepeatStartsFromThePicture) {
  struct Case {
    Solver solver;
    int picture;
    std::vector<std::pair<int, int>> echoes;  // the last problem's echo and label cells
  };
  const Case cases[] = {
      {Solver::RC, program_screen::kRc, {{13, 8}, {8, 15}, {14, 24}, {10, 22}, {9, 24}}},
      {Solver::LR, program_screen::kLr, {{13, 8}, {8, 17}, {13, 23}, {17, 18}, {17, 14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.solver));
    int word = c.picture;
    for (int row = 0; row < 25; ++row) {
      state.resources.ScreenLib.element(word++) = 26;
      state.resources.ScreenLib.element(word++) = 80;
      state.resources.ScreenLib.element(word++) = make_cell('#', Attribute(kLightGrey, kBlack));
    }
    ASSERT_EQ(run(c.solver, "600\r1k\r1u\r10\r").screen, Screen::ChoiceBar);
    EXPECT_THROW(run(c.solver, ""), ScriptExhausted);
    for (const auto& [row, column] : c.echoes) EXPECT_EQ(m.text(row, column, 3), "###") << row << "," << column;
    EXPECT_EQ(m.text(19, 63, 14), std::string(14, ' ')) << "the ten-line frame is gone";
    EXPECT_EQ(m.text(25, 1, 80), testing::hint_row(testing::kFieldKeys)) << "the choice bar is gone";
  }
}

TEST_F(TimeConstantScreen, RcRepeatShowsOnlyTheNewProblem) {
  run(Solver::RC, "600\r1k\r1u\r10\r");
  run(Solver::RC, "5\r1k\r1u\r1\r");
  EXPECT_EQ(table_lines(), 1);
  EXPECT_EQ(m.text(19, 63, 14), std::string(14, ' ')) << "the ten-line frame is gone";
  EXPECT_EQ(m.text(11, 65, 10), std::string(10, ' '));
  EXPECT_EQ(value_cell(1), "   3.16V");
  EXPECT_EQ(m.text(10, 22, 8), "   3.16V");
  EXPECT_EQ(m.text(13, 8, 9), "Vs=5V    ") << "the echo's blanks cover the longer text";
}

// No zero or negative resistance reaches the divisions: the field asks again.
TEST_F(TimeConstantScreen, ZeroAndNegativeResistancesAreAskedAgain) {
  for (const Solver solver : {Solver::RC, Solver::LR}) {
    EXPECT_EQ(run(solver, "10\r00\r0.0\r-1k\r1k\r10m\r1\r").screen, Screen::ChoiceBar) << solver;
    EXPECT_TRUE(m.platform.script_empty()) << solver;
    EXPECT_EQ(faults(), 0) << solver;
  }
}

// After a fault the picture's label shows the unknown marker, never the
// current of an earlier problem.
TEST_F(TimeConstantScreen, LrLabelNeverKeepsAnEarlierCurrent) {
  run(Solver::LR, "10\r100\r10m\r3\r");
  // A resistance so small that Imax overflows (a zero inductance is refused).
  run(Solver::LR, "600\r1e-307\r10m\r1\r");
  EXPECT_GE(faults(), 1);
  EXPECT_EQ(table_lines(), 1);
  EXPECT_EQ(value_cell(1), kUnknownVolts);
  EXPECT_EQ(m.text(17, 18, 8), kUnknownVolts);
}

}  // namespace
}  // namespace voltrix
