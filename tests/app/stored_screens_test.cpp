// Every fixed screen of the program compared whole with its stored result
// (tests/screens/<name>.txt): the menus, the intros, the help pages, the error
// line, the choice bar and the solution of each worked example. The program
// runs from start-up with its real data files, typed by hand on the scripted
// platform, whose clock starts at 10:00:00 on the fifth of March 2024.
// After an intended change: VOLTRIX_UPDATE_SCREENS=1 ctest --test-dir build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/program.h"
#include "console/data_files.h"
#include "console/machine.h"
#include "support/error_trap.h"
#include "support/key_script.h"
#include "support/scratch_directory.h"
#include "support/scripted_platform.h"
#include "support/stored_screen.h"

namespace voltrix {
namespace {

using testing::Keys;
using testing::keys;
using testing::operator+;

using testing::kErrorLine;
using testing::matches_stored_screen;


// A scripted platform that keeps the screen as it stands while the error
// trap waits its second, the first time it does.
class ErrorLineWatch : public ScriptedPlatform {
 public:
  void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) override {
    if (!for_key && !error_screen && screen.text(25, 14, 54) == kErrorLine) error_screen = screen;
    ScriptedPlatform::wait(until, for_key, screen, cursor);
  }
  std::optional<CellMemory> error_screen;
};

struct ScreenCase {
  const char* name;   // of the stored file
  const char* about;  // what the screen is, for the file's head
  Keys keys;          // typed from the main menu at start-up
  bool monochrome = false;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// The program started in a directory holding its data files; the screens run
// from the main menu at start-up until the keys are used up.
class ProgramScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_.copy_data_files();
    for (const std::string_view file : kDataFileNames) {
      ASSERT_TRUE(std::filesystem::exists(directory_.path() / file))
          << file << " is not built: the stored screens are taken with the real data files";
    }
  }

  // Types each key a moment after the program waits for it, as by hand.
  void run(const Keys& typed, bool monochrome = false) {
    platform.set_monochrome(monochrome);
    start_up(state);
    for (const Key key : typed) platform.pause(0.2).press(key);
    EXPECT_THROW(run_screens(state, {Screen::MainMenu, Entry::StartUp}), ScriptExhausted);
  }

  testing::ScratchDirectory directory_;
  ErrorLineWatch platform;
  Machine machine{platform};
  ProgramState state;
};

class StoredScreens : public ProgramScreens, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StoredScreens, ShowTheWholeScreenAsStored) {
  const ScreenCase& c = GetParam();
  run(c.keys, c.monochrome);
  EXPECT_TRUE(matches_stored_screen(machine.screen, c.name, c.about));
}

INSTANTIATE_TEST_SUITE_P(
    Menus, StoredScreens,
    ::testing::Values(ScreenCase{"main_menu", "the main menu at start-up", {}},
                      ScreenCase{"dc_menu", "the DC circuits menu, from the main menu", {'1'}},
                      ScreenCase{"tc_menu", "the time-constants menu, from the main menu", {'2'}},
                      ScreenCase{"main_menu_after_help", "the main menu back from its help page", {keys::kF1, 'x'}},
                      ScreenCase{"dc_menu_after_help", "the DC circuits menu back from its help page",
                                 {'1', keys::kF1, 'x'}},
                      ScreenCase{"tc_menu_after_help", "the time-constants menu back from its help page",
                                 {'2', keys::kF1, 'x'}}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Intros, StoredScreens,
    ::testing::Values(ScreenCase{"series_intro", "the series circuit's intro", {'1', '1'}},
                      ScreenCase{"parallel_intro", "the parallel circuit's intro", {'1', '2'}},
                      ScreenCase{"series_parallel_intro", "the series-parallel circuit's intro", {'1', '3'}},
                      ScreenCase{"rc_intro", "the RC time constant's intro", {'2', '1'}},
                      ScreenCase{"lr_intro", "the L/R time constant's intro", {'2', '2'}}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    HelpPages, StoredScreens,
    ::testing::Values(ScreenCase{"main_menu_help", "the main menu's help page", {keys::kF1}},
                      ScreenCase{"dc_menu_help", "the DC circuits menu's help page", {'1', keys::kF1}},
                      ScreenCase{"tc_menu_help", "the time-constants menu's help page", {'2', keys::kF1}},
                      ScreenCase{"series_help", "the series circuit's help page, from its intro", {'1', '1', keys::kF1}},
                      ScreenCase{"parallel_help", "the parallel circuit's help page, from its intro",
                                 {'1', '2', keys::kF1}},
                      ScreenCase{"series_parallel_help", "the series-parallel circuit's help page, from its intro",
                                 {'1', '3', keys::kF1}},
                      ScreenCase{"rc_help", "the RC time constant's help page, from its intro", {'2', '1', keys::kF1}},
                      ScreenCase{"lr_help", "the L/R time constant's help page, from its intro", {'2', '2', keys::kF1}}),
    [](const auto& test) { return std::string(test.param.name); });

// The worked examples, as `voltrix solve` gives them too (tests/batch), each
// with the choice bar under its solution.
INSTANTIATE_TEST_SUITE_P(
    Solutions, StoredScreens,
    ::testing::Values(
        ScreenCase{"series_solved_for_i", "series: the current of 10 V across 1 kΩ and 4 kΩ",
                   keys({'1', '1', ' '}, "2\rI10\r1k\r4k\r")},
        ScreenCase{"series_solved_for_i_in_millivolts", "series: the current of 500 mV across 100 Ω and 400 Ω",
                   keys({'1', '1', ' '}, "2\ri500m\r100\r400\r")},
        ScreenCase{"series_solved_for_rx", "series: the last of three resistors for 10 V and 1 mA",
                   keys({'1', '1', ' '}, "3\rR10\r1m\r4.7k\r2.2k\r")},
        // Rx in full above the heading, 1.210kΩ (the picture's label cuts it to 1.2kΩ),
        // with its parts, each with its current and that current's change,
        // over the last resistor's question.
        ScreenCase{"series_solved_for_rx_of_five", "series: the last of five resistors for 10 V and 2 mA",
                   keys({'1', '1', ' '}, "5\rR10\r2m\r1k\r1k\r1k\r790\r")},
        ScreenCase{"series_solved_for_v", "series: the source voltage of 1 mA through 1 k to 5 kΩ",
                   keys({'1', '1', ' '}, "5\rv1m\r1k\r2k\r3k\r4k\r5k\r")},
        ScreenCase{"parallel_solution", "parallel: 12 V across 100 Ω and 300 Ω", keys({'1', '2', ' '}, "2\r12\r100\r300\r")},
        ScreenCase{"series_parallel_solution", "series-parallel: 12 V with 100 Ω, 200 Ω and 200 Ω",
                   keys({'1', '3', ' '}, "12\r100\r200\r200\r")},
        ScreenCase{"rc_solution", "RC: 10 V through 1 kΩ into 1 µF, five time constants",
                   keys({'2', '1', ' '}, "10\r1k\r1u\r5\r")},
        ScreenCase{"lr_solution", "L/R: 10 V through 100 Ω into 10 mH, three time constants",
                   keys({'2', '2', ' '}, "10\r100\r10m\r3\r")},
        // A solved Rx is written in FoundColor: blinking white on a monochrome display.
        ScreenCase{"series_solved_for_rx_monochrome", "series: the last of two resistors for 10 V and 1 mA, monochrome",
                   keys({'1', '1', ' '}, "2\rR10\r1m\r100\r"), true}),
    [](const auto& test) { return std::string(test.param.name); });

// More time-constant solutions: the time units from nanoseconds to minutes,
// values in millivolts and amperes.
INSTANTIATE_TEST_SUITE_P(
    TimeConstantSolutions, StoredScreens,
    ::testing::Values(
        ScreenCase{"rc_solution_seconds_then_minutes", "RC: 10 V through 1 MΩ into 100 µF, two time constants",
                   keys({'2', '1', ' '}, "10\r1M\r100u\r2\r")},
        ScreenCase{"rc_solution_in_millivolts", "RC: 1 V through 1 kΩ into 1 µF, one time constant",
                   keys({'2', '1', ' '}, "1\r1k\r1u\r1\r")},
        ScreenCase{"rc_solution_capacitance_with_leading_point", "RC: .47 typed for the capacitance, 0.47 µF",
                   keys({'2', '1', ' '}, "10\r1k\r.47\r1\r")},
        ScreenCase{"lr_solution_one_second", "L/R: 10 V through 1 Ω into 1 H, one time constant",
                   keys({'2', '2', ' '}, "10\r1\r1\r1\r")},
        // t = i*L/R is rounded once: 1 mH / 2.2 kΩ shows 454.545 ns.
        ScreenCase{"lr_solution_times_rounded_once", "L/R: 10 V through 2.2 kΩ into 1 mH, five time constants",
                   keys({'2', '2', ' '}, "10\r2.2k\r1m\r5\r")}),
    [](const auto& test) { return std::string(test.param.name); });

// The way through a problem: Repeat starts from a clean picture, help over a
// field or a solution and what comes back after it, Esc back to the menu.
INSTANTIATE_TEST_SUITE_P(
    WayThrough, StoredScreens,
    ::testing::Values(
        ScreenCase{"series_repeat", "series: Repeat after solving 3 resistors for V, before the first question",
                   keys({'1', '1', ' '}, "3\rV20m\r1k\r2k2\r4k7\rr")},
        ScreenCase{"parallel_repeat", "parallel: Repeat after 12 V across 100 Ω and 300 Ω, before the voltage",
                   keys({'1', '2', ' '}, "2\r12\r100\r300\rr")},
        ScreenCase{"series_parallel_repeat", "series-parallel: Repeat after a solution, before the voltage",
                   keys({'1', '3', ' '}, "12\r100\r200\r200\rr")},
        ScreenCase{"rc_repeat", "RC: Repeat after a solution, before the voltage",
                   keys({'2', '1', ' '}, "10\r1k\r1u\r5\rr")},
        ScreenCase{"series_help_over_a_field", "series: F1 in the current field holding 5m",
                   keys({'1', '1', ' '}, "3\rR10\r5m") + Keys{keys::kF1}},
        ScreenCase{"series_field_after_help", "series: the current field with its 5m, back from the help page",
                   keys({'1', '1', ' '}, "3\rR10\r5m") + Keys{keys::kF1, 'x'}},
        ScreenCase{"lr_solution_after_help", "L/R: the solution back from its help page (F1 on the solution)",
                   keys({'2', '2', ' '}, "10\r100\r10m\r3\r") + Keys{keys::kF1, 'x'}},
        ScreenCase{"dc_menu_back_from_a_problem", "the DC circuits menu after Esc in the empty voltage field",
                   keys({'1', '2', ' '}, "2\r") + Keys{keys::kEsc}},
        ScreenCase{"tc_menu_back_from_an_intro", "the time-constants menu after Esc on the L/R intro",
                   {'2', '2', keys::kEsc}},
        ScreenCase{"series_formula_bar_monochrome", "series: the formula bar solving for I, monochrome",
                   keys({'1', '1', ' '}, "2\rI"), true}),
    [](const auto& test) { return std::string(test.param.name); });

// A value taken in a meaning the user may not have meant says so until the
// next key: on row 25 while the next field waits, and after the last value
// above the choice bar, which is the row's own (a key the bar refuses takes
// it away, and the frame's bottom line with its W tab comes back).
INSTANTIATE_TEST_SUITE_P(
    Notices, StoredScreens,
    ::testing::Values(
        ScreenCase{"series_notice_of_a_leading_point", "series: .5 typed for the voltage, the R1 field waiting",
                   keys({'1', '1', ' '}, "2\rI.5\r")},
        ScreenCase{"parallel_notice_above_the_choice_bar", "parallel: 1m typed for the last resistor, above the bar",
                   keys({'1', '2', ' '}, "2\r12\r100\r1m\r")},
        ScreenCase{"parallel_choice_bar_after_a_notice", "parallel: the bar after the key that took the notice away",
                   keys({'1', '2', ' '}, "2\r12\r100\r1m\rx")}),
    [](const auto& test) { return std::string(test.param.name); });

// The error line over the screen it interrupts, as it stands for its second:
// a resistance beyond the range of a double typed into the series problem.
TEST_F(ProgramScreens, ErrorLine) {
  run(keys({'1', '1', ' '}, "2\rI12\r1e309\r"));
  ASSERT_TRUE(platform.error_screen.has_value()) << "the error line never showed\n" << machine.screen.dump();
  EXPECT_TRUE(matches_stored_screen(*platform.error_screen, "error_line",
                                    "the error line over the series problem, 1e309 typed for R1"));
}

// The README's picture is the screen of its first problem, as the program
// shows it: the current of 12 V across 1k, 2.2k and 4.7k, typed as it says.
TEST_F(ProgramScreens, TheReadmePictureIsItsFirstProblemSolved) {
  run(keys({'1', '1', ' '}, "3\rI12\r1k\r2.2k\r4.7k\r"));
  std::ifstream readme(std::string(VOLTRIX_SOURCE_DIR) + "/README.md");
  std::vector<std::string> picture;
  for (std::string line; std::getline(readme, line) && picture.size() < kScreenRows;) {
    if (!picture.empty() || line.rfind("╔═", 0) == 0) picture.push_back(line);
  }
  ASSERT_EQ(picture.size(), static_cast<std::size_t>(kScreenRows))
      << "no picture of 25 rows in the README; the screen:\n" << machine.screen.dump();
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string shown = machine.screen.row_text(row);
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(picture[static_cast<std::size_t>(row - 1)], shown) << "row " << row << " of\n" << machine.screen.dump();
  }
}

// The choice bar alone, on the screen start-up leaves, in both schemes.
TEST_F(ProgramScreens, ChoiceBar) {
  for (const bool monochrome : {false, true}) {
    platform.set_monochrome(monochrome);
    start_up(state);
    EXPECT_THROW(run_screen(state, {Screen::ChoiceBar}), ScriptExhausted);
    EXPECT_TRUE(matches_stored_screen(machine.screen, monochrome ? "choice_bar_monochrome" : "choice_bar",
                                      monochrome ? "the choice bar after start-up, monochrome"
                                                 : "the choice bar after start-up"));
  }
}

}  // namespace
}  // namespace voltrix
