// The shell on the scripted machine: start-up, every transition of the menus,
// the choice bar, help pages and intro screens, and the cell layout of each menu.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/clock.h"
#include "app/navigation.h"
#include "app/program.h"
#include "shell/resources.h"
#include "console/data_files.h"
#include "shell/circuit_state.h"
#include "support/scripted_platform.h"
#include "support/scratch_directory.h"
#include "support/key_script.h"
#include "support/scripted_machine.h"
#include "toolkit/bottom_row.h"

namespace voltrix {
namespace {

using testing::Keys;

namespace fs = std::filesystem;
using testing::ScriptedMachine;

// Runs start-up in an empty temporary directory (so every data file is
// missing and every screen blank) on a fresh scripted machine.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override { start_up(state); }

  // Runs one screen with the keys of `keys`, typed by hand: each after the
  // tune of a refusal has ended (a tune waits at most behind another:
  // sound_refusal). Returns where it goes.
  Next run(Next screen, const Keys& keys) {
    for (const Key key : keys) m.platform.pause(0.2).press(key);
    return run_screen(state, screen);
  }
  int refusals() const {
    int tunes = 0;
    for (const Tone& tone : m.platform.tones()) tunes += tone.frequency > 783.0 && tone.frequency < 785.0;
    return tunes;
  }

  testing::ScratchDirectory directory_;
  ScriptedMachine m;
  ProgramState state;
};

using Clock = OneSecondEvent::State;
constexpr Clock kOn = Clock::On;
constexpr Clock kHeld = Clock::Held;
constexpr Clock kOff = Clock::Off;

struct Transition {
  const char* name;
  Next from;
  Keys keys;
  Next to;
  int refusals;
  Clock clock;  // the clock event when the next screen is entered
};

TEST_F(Shell, EveryTransitionOfTheMenusAndTheChoiceBar) {
  const std::vector<Transition> table = {
      {"main F1", {Screen::MainMenu, Entry::StartUp}, {keys::kF1, 'x'}, {Screen::MainMenu, Entry::AfterHelp}, 0, kHeld},
      {"main ; is help", {Screen::MainMenu, Entry::Normal}, {';', 'x'}, {Screen::MainMenu, Entry::AfterHelp}, 0, kHeld},
      {"main 1", {Screen::MainMenu, Entry::AfterHelp}, {'1'}, {Screen::DcMenu, Entry::Normal}, 0, kOn},
      {"main Alt+N", {Screen::MainMenu, Entry::Normal}, {keys::kAltN}, {Screen::DcMenu}, 0, kOn},
      {"main 2", {Screen::MainMenu, Entry::Normal}, {'2'}, {Screen::TcMenu, Entry::Normal}, 0, kOn},
      {"main 3", {Screen::MainMenu, Entry::Normal}, {'3'}, {Screen::Exit}, 0, kOff},
      {"main refuses 4 and Esc", {Screen::MainMenu, Entry::Normal}, {'4', keys::kEsc, '3'}, {Screen::Exit}, 2, kOff},
      {"main ignores a paste", {Screen::MainMenu, Entry::Normal}, {Key::pasted('['), Key::pasted('3'), '3'}, {Screen::Exit},
       0, kOff},
      {"a help page ignores a paste", {Screen::MainMenu, Entry::Normal}, {keys::kF1, Key::pasted('3'), 'x'},
       {Screen::MainMenu, Entry::AfterHelp}, 0, kHeld},
      {"dc F1", {Screen::DcMenu, Entry::Normal}, {keys::kF1, ' '}, {Screen::DcMenu, Entry::AfterHelp}, 0, kHeld},
      {"dc 1", {Screen::DcMenu, Entry::FromChoiceBar}, {'1'}, {Screen::SERIESSTART}, 0, kOn},
      {"dc 2", {Screen::DcMenu, Entry::AfterHelp}, {'2'}, {Screen::PARSTART}, 0, kOn},
      {"dc Alt+comma", {Screen::DcMenu, Entry::Normal}, {keys::kAltComma}, {Screen::SPSTART}, 0, kOn},
      {"dc 4", {Screen::DcMenu, Entry::Normal}, {'4'}, {Screen::MainMenu, Entry::Normal}, 0, kOn},
      {"dc Alt+period", {Screen::DcMenu, Entry::Normal}, {keys::kAltPeriod}, {Screen::MainMenu}, 0, kOn},
      {"dc refuses 5", {Screen::DcMenu, Entry::Normal}, {'5', 'a', '4'}, {Screen::MainMenu}, 2, kOn},
      {"tc F1", {Screen::TcMenu, Entry::Normal}, {keys::kF1, keys::kEnter}, {Screen::TcMenu, Entry::AfterHelp}, 0, kHeld},
      {"tc 1", {Screen::TcMenu, Entry::Normal}, {'1'}, {Screen::RCSTART}, 0, kOn},
      {"tc 2", {Screen::TcMenu, Entry::AfterHelp}, {'2'}, {Screen::LRSTART}, 0, kOn},
      {"tc 3", {Screen::TcMenu, Entry::FromChoiceBar}, {'3'}, {Screen::MainMenu, Entry::Normal}, 0, kOn},
      {"tc refuses 4", {Screen::TcMenu, Entry::Normal}, {'4', '3'}, {Screen::MainMenu}, 1, kOn},
      {"intro any key", {Screen::SERIESSTART}, {' '}, {Screen::SERIESENTRY}, 0, kOn},
      {"intro Esc goes back to the DC menu", {Screen::SPSTART}, {keys::kEsc}, {Screen::DcMenu, Entry::FromChoiceBar}, 0,
       kOn},
      {"intro Esc goes back to the time-constants menu", {Screen::LRSTART}, {keys::kEsc},
       {Screen::TcMenu, Entry::FromChoiceBar}, 0, kOn},
      {"intro help, then Esc only takes the page away", {Screen::PARSTART}, {keys::kF1, keys::kEsc}, {Screen::PARENTRY}, 0,
       kHeld},
      {"intro ignores a paste", {Screen::SERIESSTART}, {Key::pasted('x'), 'y'}, {Screen::SERIESENTRY}, 0, kOn},
      {"intro cursor key", {Screen::PARSTART}, {keys::kLeft}, {Screen::PARENTRY}, 0, kOn},
      {"intro help", {Screen::SPSTART}, {keys::kF1, keys::kF1}, {Screen::SPENTRY}, 0, kHeld},
      {"rc intro", {Screen::RCSTART}, {'q'}, {Screen::RCENTRY}, 0, kOn},
      {"lr intro help", {Screen::LRSTART}, {';', ';'}, {Screen::LRENTRY}, 0, kHeld},
      {"choice E", {Screen::ChoiceBar}, {'E'}, {Screen::Exit}, 0, kOff},
      {"choice e", {Screen::ChoiceBar}, {'e'}, {Screen::Exit}, 0, kOff},
      {"choice m", {Screen::ChoiceBar}, {'m'}, {Screen::MainMenu, Entry::Normal}, 0, kOn},
      {"choice refuses x, ; and Esc", {Screen::ChoiceBar}, {'x', ';', keys::kEsc, 'M'}, {Screen::MainMenu, Entry::Normal},
       3, kOn},
      {"choice F1 shows help and comes back", {Screen::ChoiceBar}, {keys::kF1, 'x', 'M'}, {Screen::MainMenu, Entry::Normal},
       0, kOn},
      {"choice ignores a paste", {Screen::ChoiceBar}, {Key::pasted('E'), 'M'}, {Screen::MainMenu, Entry::Normal}, 0, kOn},
  };
  for (const Transition& t : table) {
    m.platform.clear_tones();
    // The clock as the road there leaves it: held by a help page, else running.
    arm_clock();
    if (t.from.entry == Entry::AfterHelp) hold_clock();
    const Next next = run(t.from, t.keys);
    EXPECT_EQ(m.machine.clock_event.state(), t.clock) << t.name;
    EXPECT_EQ(next.screen, t.to.screen) << t.name;
    if (t.to.entry != Entry::Normal) {
      EXPECT_EQ(next.entry, t.to.entry) << t.name;
    }
    EXPECT_EQ(refusals(), t.refusals) << t.name;
    EXPECT_TRUE(m.platform.script_empty()) << t.name;
  }
}

// With sound off a refused key in a menu or at the choice bar says why until
// the next key: on the bottom row, and at the choice bar, whose bar is the
// row's own, on the row above it, which the next key puts back. With sound
// on, the tune alone and nothing drawn.
TEST_F(Shell, WithSoundOffARefusedChoiceSaysWhy) {
  struct Case {
    const char* name;
    Next screen;
    int row;
    const char* reason;
  };
  const Case cases[] = {
      {"main menu", {Screen::MainMenu, Entry::Normal}, 25, "Press 1, 2 or 3 to choose, or F1 for help"},
      {"DC circuits menu", {Screen::DcMenu, Entry::Normal}, 25, "Press 1, 2, 3 or 4 to choose, or F1 for help"},
      {"time-constants menu", {Screen::TcMenu, Entry::Normal}, 25, "Press 1, 2 or 3 to choose, or F1 for help"},
      {"choice bar", {Screen::ChoiceBar}, 24, "Press R, L, M or E, or F1 for help"},
  };
  const auto trimmed = [](std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  for (const Case& c : cases) {
    for (const bool silent : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (silent ? ", sound off" : ", sound on"));
      m.platform.set_silent(silent);
      m.platform.clear_tones();
      end_reason();  // the last case's reason, which a key would have ended
      EXPECT_THROW(run(c.screen, {}), ScriptExhausted);
      const std::string before = m.text(c.row, 1, 80);
      EXPECT_THROW(run(c.screen, {'x', '5'}), ScriptExhausted);
      EXPECT_EQ(refusals(), 2);
      EXPECT_EQ(trimmed(m.text(c.row, 1, 80)), silent ? c.reason : trimmed(before));
      if (silent) {
        EXPECT_EQ(m.attribute(c.row, 40), 0x0F);
      }
    }
  }
  // The next key (F1 here, whose page comes and goes over the bar) takes the
  // reason away; the bar's row stays the bar's throughout.
  m.platform.set_silent(true);
  clock_off();  // no tick between the two pictures
  EXPECT_THROW(run({Screen::ChoiceBar}, {keys::kF1, 'y'}), ScriptExhausted);
  const CellMemory bar = m.screen();
  EXPECT_THROW(run({Screen::ChoiceBar}, {'x', keys::kF1, 'y'}), ScriptExhausted);
  EXPECT_TRUE(m.screen() == bar) << m.screen().dump();
}

TEST_F(Shell, RepeatAndLastMenuFollowTheHandBackCodes) {
  struct Case {
    Problem last_problem;
    Menu last_menu;
    Screen repeat;
    Next last;
  };
  const std::vector<Case> cases = {
      {Problem::Series, Menu::DcCircuits, Screen::SERIESENTRY, {Screen::DcMenu, Entry::FromChoiceBar}},
      {Problem::Parallel, Menu::DcCircuits, Screen::PARENTRY, {Screen::DcMenu, Entry::FromChoiceBar}},
      {Problem::SeriesParallel, Menu::DcCircuits, Screen::SPENTRY, {Screen::DcMenu, Entry::FromChoiceBar}},
      {Problem::RC, Menu::TimeConstants, Screen::RCENTRY, {Screen::TcMenu, Entry::FromChoiceBar}},
      {Problem::LR, Menu::TimeConstants, Screen::LRENTRY, {Screen::TcMenu, Entry::FromChoiceBar}},
  };
  for (const Case& c : cases) {
    state.LastProblem = c.last_problem;
    state.LastMenu = c.last_menu;
    EXPECT_EQ(run({Screen::ChoiceBar}, {'r'}).screen, c.repeat);
    // "L" arms the clock on its way to the time-constants menu only.
    clock_off();
    const Next last = run({Screen::ChoiceBar}, {'L'});
    EXPECT_EQ(last.screen, c.last.screen);
    EXPECT_EQ(last.entry, c.last.entry);
    EXPECT_EQ(m.machine.clock_event.state(), c.last_menu == Menu::TimeConstants ? OneSecondEvent::State::On : OneSecondEvent::State::Off);
  }
}

// The screens themselves are compared whole in stored_screens_test.cpp.
TEST_F(Shell, IntroScreensResetTheCountForTheirSolver) {
  state.circuit.ResistorCount = 4;
  EXPECT_EQ(run({Screen::SERIESSTART}, {'x'}).screen, Screen::SERIESENTRY);
  EXPECT_EQ(state.circuit.ResistorCount, 0);

  state.circuit.ResistorCount = 3;
  EXPECT_EQ(run({Screen::SPSTART}, {'x'}).screen, Screen::SPENTRY);
  EXPECT_EQ(state.circuit.ResistorCount, 3);
  state.circuit.ResistorCount = 3;
  EXPECT_EQ(run({Screen::PARSTART}, {'x'}).screen, Screen::PARENTRY);
  EXPECT_EQ(state.circuit.ResistorCount, 0);
}

// An impossible problem goes back to its intro, which says why above its own
// "Press any key" line until the next key, once.
TEST_F(Shell, TheIntroAfterAnImpossibleProblemSaysWhy) {
  state.reason_on_arrival = "Impossible: R1 = 20kΩ, at least V ÷ I = 10V ÷ 1mA = 10kΩ";
  EXPECT_THROW(run({Screen::SERIESSTART}, {}), ScriptExhausted);
  EXPECT_EQ(m.text(24, 13, 56), "Impossible: R1 = 20kΩ, at least V ÷ I = 10V ÷ 1mA = 10kΩ");
  EXPECT_EQ(m.text(25, 26, 29), "Press any key to continue ...");
  EXPECT_TRUE(state.reason_on_arrival.empty());
  EXPECT_THROW(run({Screen::SERIESSTART}, {}), ScriptExhausted);
  EXPECT_EQ(m.text(24, 13, 56).find("Impossible"), std::string::npos);
}

TEST_F(Shell, HelpFromAnIntroRestoresRowsOneToTwentyFourAndKeepsThePagesLastRow) {
  EXPECT_THROW(run({Screen::PARSTART}, {}), ScriptExhausted);
  const CellMemory intro = m.screen();
  EXPECT_EQ(run({Screen::PARSTART}, {keys::kF1, 'x'}).screen, Screen::PARENTRY);
  // The intro as saved, rows 1-24 cell for cell; row 25 as the page left it.
  for (int row = 1; row <= 24; ++row) {
    const Cell* now = &m.screen().at(row, 1);
    const Cell* saved = intro.data() + cell_index(row, 1);
    EXPECT_EQ(std::vector<Cell>(now, now + kScreenColumns), std::vector<Cell>(saved, saved + kScreenColumns))
        << "row " << row << "\n" << m.screen().dump();
  }
  EXPECT_EQ(m.text(25, 26, 29), "Press any key to continue ...");
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::Held);

  // The series intro saves before its hint, so the restored row 24 has none.
  EXPECT_EQ(run({Screen::SERIESSTART}, {keys::kF1, 'x'}).screen, Screen::SERIESENTRY);
  EXPECT_EQ(m.text(24, 31, 19), std::string(19, ' '));
}

TEST_F(Shell, TheClockRunsInMenusAndStandsStillOnHelpPages) {
  // A pause while the menu waits: the clock tab shows the new time.
  m.platform.pause(3.2).type("3");
  EXPECT_EQ(run({Screen::MainMenu, Entry::StartUp}, {}).screen, Screen::Exit);
  EXPECT_EQ(m.text(22, 33, 15), "╡ 10:00:03 AM ╞");

  // On the help page the clock is held: nothing is drawn over the page.
  m.platform.press(keys::kF1).pause(5).type("x");
  EXPECT_EQ(run({Screen::MainMenu, Entry::AfterHelp}, {}).entry, Entry::AfterHelp);
  EXPECT_EQ(m.text(22, 33, 15), std::string(15, ' '));
  // Back in the menu the clock is drawn again at the next tick.
  m.platform.pause(1.0).type("3");
  EXPECT_EQ(run({Screen::MainMenu, Entry::AfterHelp}, {}).screen, Screen::Exit);
  EXPECT_EQ(m.text(22, 33, 15), "╡ 10:00:09 AM ╞");
}

// The data files are only ever read: nothing is created where they are missing,
// and every one of them is noted for the message at the end.
TEST_F(Shell, StartUpInAnEmptyDirectoryLeavesItEmptyAndNotesEveryFile) {
  EXPECT_TRUE(fs::is_empty(directory_.path()));
  const std::vector<std::string> missing = missing_data_files();
  for (const std::string_view name : kDataFileNames) {
    EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
  }
}

// A platform that notes how deep the stack is each time the program waits.
class DepthProbe : public ScriptedPlatform {
 public:
  void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) override {
    const char here = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(&here);
    if (lowest == 0 || address < lowest) lowest = address;
    ScriptedPlatform::wait(until, for_key, screen, cursor);
  }
  std::uintptr_t lowest = 0;
};

TEST(ShellSession, TenThousandRoundTripsKeepMemoryAndStackFlat) {
  DepthProbe platform;
  Machine machine(platform);
  const testing::ScratchDirectory directory;
  ProgramState state;
  start_up(state);
  // main -> DC menu -> its help -> main -> time constants -> RC intro help -> ...
  const Keys trip = {'1', keys::kF1, 'x', '4', '2', keys::kF1, 'x', '3'};
  // The keys go in by the hundred trips, so that the script's own queue stays
  // small and the heap measures the program alone.
  auto run_trips = [&](int batches) {
    for (int batch = 0; batch < batches; ++batch) {
      for (int i = 0; i < 100; ++i) {
        for (const Key key : trip) platform.press(key);
      }
      EXPECT_THROW(run_screens(state, {Screen::MainMenu, Entry::StartUp}), ScriptExhausted);
    }
  };
  run_trips(1);
  const std::uintptr_t depth_after_warm_up = platform.lowest;
  const std::size_t heap_after_warm_up = mallinfo2().uordblks;
  run_trips(100);
  EXPECT_EQ(platform.lowest, depth_after_warm_up);
  EXPECT_LT(mallinfo2().uordblks, heap_after_warm_up + 64 * 1024);
}

}  // namespace
}  // namespace voltrix
