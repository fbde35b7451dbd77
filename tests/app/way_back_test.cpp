// The ways out of a problem before it is solved, and help where a question is
// asked: Esc in an empty field, at the V/I/Rx choice, at a count question and
// on an intro goes back to the menu that offered the problem; Esc in a field
// that holds text only empties it; F1 in a field or on a solution lays the
// problem's help page over the screen, and any key then gives back the field
// with its text, or the solution, exactly as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation.h"
#include "console/machine.h"
#include "shell/clock.h"
#include "shell/library_screens.h"
#include "support/error_trap.h"
#include "support/key_script.h"
#include "support/scripted_machine.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::Keys;
using testing::keys;
using testing::operator+;


// The screen and the cursor at the moment the program waited for a key the
// script did not have.
struct Seen {
  CellMemory screen;
  CursorState cursor;
  OneSecondEvent::State clock;
};

class WayBack : public ::testing::Test {
 protected:
  WayBack() {
    // Every help page is a screen of its own letter, so a test sees which
    // page came; the pictures stay blank.
    for (const auto& [page, letter] : std::vector<std::pair<int, char>>{{help_page::kSeries, 'S'},
                                                                        {help_page::kParallel, 'P'},
                                                                        {help_page::kSeriesParallel, 'Q'},
                                                                        {help_page::kRc, 'C'},
                                                                        {help_page::kLr, 'L'}}) {
      int word = page;
      for (int row = 0; row < 25; ++row) {
        state.resources.HelpLib.element(word++) = 26;
        state.resources.HelpLib.element(word++) = 80;
        state.resources.HelpLib.element(word++) = make_cell(static_cast<std::uint8_t>(letter), Attribute(kLightGrey, kBlack));
      }
    }
    arm_clock();
  }

  // Runs `screen` with the keys (each a whole key) and returns where it went.
  Next run(Next screen, const Keys& keys) {
    for (const Key key : keys) m.platform.press(key);
    return run_screen(state, screen);
  }

  // Runs `screen` from a blank screen until the keys are used up and returns
  // what showed then.
  // (`blank` false: from the screen as it stands.)
  Seen run_until_waiting(Next screen, const Keys& keys, bool blank = true) {
    if (blank) {
      m.screen().fill(kBlankCell);
      m.machine.cursor = CursorState{};
      m.machine.colour = ConsoleColour{};
    }
    for (const Key key : keys) m.platform.press(key);
    EXPECT_THROW(run_screen(state, screen), ScriptExhausted);
    return {m.screen(), m.machine.cursor, m.machine.clock_event.state()};
  }

  testing::ScriptedMachine m;
  testing::CountingErrorTrap trap;
  ProgramState state;
};


struct Leaving {
  const char* where;
  Screen screen;
  Keys keys;
  Screen menu;
};

TEST_F(WayBack, EscLeavesEveryQuestionForTheProblemsMenu) {
  const std::vector<Leaving> cases = {
      {"series count", Screen::SERIESENTRY, {keys::kEsc}, Screen::DcMenu},
      {"series count after a refused count", Screen::SERIESENTRY, keys("7\r") + std::vector{keys::kEsc}, Screen::DcMenu},
      {"series V/I/Rx choice", Screen::SERIESENTRY, keys("3\r") + std::vector{keys::kEsc}, Screen::DcMenu},
      {"series current, emptied first", Screen::SERIESENTRY, keys("3\rV5m") + std::vector{keys::kEsc, keys::kEsc}, Screen::DcMenu},
      {"series last resistor", Screen::SERIESENTRY, keys("2\rI10\r1k\r") + std::vector{keys::kEsc}, Screen::DcMenu},
      {"series Rx current", Screen::SERIESENTRY, keys("2\rR10\r") + std::vector{keys::kEsc}, Screen::DcMenu},
      {"parallel count", Screen::PARENTRY, {keys::kEsc}, Screen::DcMenu},
      {"parallel voltage", Screen::PARENTRY, keys("2\r") + std::vector{keys::kEsc}, Screen::DcMenu},
      {"parallel second resistor", Screen::PARENTRY, keys("2\r12\r100\r") + std::vector{keys::kEsc}, Screen::DcMenu},
      {"series-parallel voltage", Screen::SPENTRY, {keys::kEsc}, Screen::DcMenu},
      {"series-parallel R3", Screen::SPENTRY, keys("12\r100\r200\r") + std::vector{keys::kEsc}, Screen::DcMenu},
      {"RC voltage", Screen::RCENTRY, {keys::kEsc}, Screen::TcMenu},
      {"RC capacitance", Screen::RCENTRY, keys("10\r1k\r") + std::vector{keys::kEsc}, Screen::TcMenu},
      {"RC count", Screen::RCENTRY, keys("10\r1k\r1u\r") + std::vector{keys::kEsc}, Screen::TcMenu},
      {"L/R resistance", Screen::LRENTRY, keys("10\r") + std::vector{keys::kEsc}, Screen::TcMenu},
      {"L/R count after a refused count", Screen::LRENTRY, keys("10\r10\r10m\r0\r") + std::vector{keys::kEsc},
       Screen::TcMenu},
      {"series intro", Screen::SERIESSTART, {keys::kEsc}, Screen::DcMenu},
      {"RC intro", Screen::RCSTART, {keys::kEsc}, Screen::TcMenu},
  };
  for (const Leaving& c : cases) {
    SCOPED_TRACE(c.where);
    state.circuit = CircuitState{};
    // A help page on the way holds the clock; the menu finds it running.
    hold_clock();
    const Next next = run({c.screen}, c.keys);
    EXPECT_EQ(next.screen, c.menu);
    EXPECT_EQ(next.entry, Entry::FromChoiceBar);  // the menu's arrival from its problems
    EXPECT_TRUE(m.platform.script_empty());
    EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::On);
  }
  EXPECT_EQ(trap.count(), 0);
}

// Esc in a field that holds text only empties it; the question stays.
TEST_F(WayBack, EscInAFieldWithTextEmptiesIt) {
  const Seen seen = run_until_waiting({Screen::RCENTRY}, keys("10\r4k7") + std::vector{keys::kEsc});
  EXPECT_EQ(seen.screen.text(7, 67, 8), "►      ◄");
  EXPECT_EQ(seen.cursor.row, 7);
  EXPECT_EQ(seen.cursor.column, 68);
}

// Leaving keeps the hand-back codes of the last solved problem for Repeat.
TEST_F(WayBack, LeavingKeepsTheLastSolvedProblem) {
  state.LastProblem = Problem::RC;
  state.LastMenu = Menu::TimeConstants;
  EXPECT_EQ(run({Screen::PARENTRY}, {keys::kEsc}).screen, Screen::DcMenu);
  EXPECT_EQ(state.LastProblem, Problem::RC);
  EXPECT_EQ(state.LastMenu, Menu::TimeConstants);
}

struct Asking {
  const char* where;
  Screen screen;
  Keys keys;  // up to a field holding some text
  char page;                      // the letter of the problem's help page
};

TEST_F(WayBack, HelpInAFieldGivesBackTheFieldAsItWas) {
  const std::vector<Asking> cases = {
      {"series count", Screen::SERIESENTRY, keys("3"), 'S'},
      {"series current", Screen::SERIESENTRY, keys("3\rV2") + std::vector{keys::kLeft}, 'S'},
      {"parallel resistor", Screen::PARENTRY, keys("2\r12\r47"), 'P'},
      {"series-parallel voltage", Screen::SPENTRY, keys("1"), 'Q'},
      {"RC capacitance, overtyping", Screen::RCENTRY,
       keys("10\r1k\r4u") + std::vector{keys::kIns}, 'C'},
      {"L/R count", Screen::LRENTRY, keys("10\r10\r10m\r1"), 'L'},
  };
  for (const Asking& c : cases) {
    SCOPED_TRACE(c.where);
    state.circuit = CircuitState{};
    const Seen before = run_until_waiting({c.screen}, c.keys);

    state.circuit = CircuitState{};
    const Seen page = run_until_waiting({c.screen}, c.keys + std::vector{keys::kF1});
    EXPECT_EQ(page.screen.text(1, 1, 80), std::string(80, c.page));
    EXPECT_EQ(page.screen.text(25, 26, 29), "Press any key to continue ...");
    EXPECT_EQ(page.clock, OneSecondEvent::State::Held);

    // Any key, F1 and Esc too, takes the page away; the field goes on with
    // its text, its cursor and its mode.
    for (const Key away : {Key('x'), keys::kF1, keys::kEsc}) {
      state.circuit = CircuitState{};
      const Seen after = run_until_waiting({c.screen}, c.keys + std::vector{keys::kF1, away});
      EXPECT_TRUE(after.screen == before.screen) << "before:\n" << before.screen.dump() << "after:\n"
                                                 << after.screen.dump();
      EXPECT_EQ(after.cursor, before.cursor);
      EXPECT_EQ(after.clock, OneSecondEvent::State::On);
    }
  }
  EXPECT_TRUE(m.platform.tones().empty()) << "F1 in a field is no longer refused";
}

// The text kept over the help page is the one the field accepts.
TEST_F(WayBack, TheTextKeptOverHelpIsEntered) {
  m.platform.type("2\rI1");
  m.platform.press(keys::kF1).press('x').type("2\r1k\r2k\r");
  EXPECT_EQ(run_screen(state, {Screen::SERIESENTRY}).screen, Screen::ChoiceBar);
  const SeriesSolution& s = std::get<SeriesSolution>(state.solved);
  EXPECT_EQ(s.V.value, 12.0);
  EXPECT_EQ(s.I.value, 0.004);
}

TEST_F(WayBack, HelpOnASolutionGivesBackTheSolutionAsItWas) {
  m.platform.type("12\r100\r200\r200\r");
  ASSERT_EQ(run_screen(state, {Screen::SPENTRY}).screen, Screen::ChoiceBar);
  const Seen solution = run_until_waiting({Screen::ChoiceBar}, {}, false);
  EXPECT_EQ(solution.screen.text(9, 49, 17), "S O L U T I O N S");
  const Seen after = run_until_waiting({Screen::ChoiceBar}, {keys::kF1, 'm'}, false);
  EXPECT_TRUE(after.screen == solution.screen) << after.screen.dump();
  EXPECT_EQ(after.clock, OneSecondEvent::State::On);
  const Seen page = run_until_waiting({Screen::ChoiceBar}, {keys::kF1}, false);
  EXPECT_EQ(page.screen.text(12, 1, 80), std::string(80, 'Q'));
  EXPECT_EQ(page.clock, OneSecondEvent::State::Held);
  // The choice goes on as before: the key after the page is not taken as a choice.
  EXPECT_EQ(run({Screen::ChoiceBar}, {keys::kF1, 'm', 'M'}).screen, Screen::MainMenu);
}

}  // namespace
}  // namespace voltrix
