// The whole program under a long run of random keys: whatever is typed into
// any menu, intro, help page, field or choice bar, nothing crashes, no fault
// escapes the error trap, and every cell stays a cell of the screen.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/program.h"
#include "support/scripted_platform.h"
#include "support/scratch_directory.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

// Keys that move the program on (digits, prefixes, Enter, the choice letters)
// come often; editing keys, F1 and oddities less so.
std::vector<std::string> key_pool() {
  std::vector<std::string> keys;
  for (const char* k : {"0", "1", "2", "3", "4", "5", "6", "9", "1", "2", "3", "\r", "\r", "\r", "\r"}) keys.push_back(k);
  for (const char* k : {"k", "m", "M", "u", "n", "p", ".", "-", "e", " ", "R", "r", "L", "l", "V", "v", "I", "i",
                        "x", ";", "\x1b", "\b", "\x04", "\x14", "\xe9"}) {
    keys.push_back(k);
  }
  for (const int scan : {59, 71, 75, 77, 79, 82, 83, 115, 116, 49, 50}) keys.push_back(ScriptedPlatform::extended(scan));
  return keys;
}

TEST(RandomKeys, TheProgramSurvivesAnythingTyped) {
  // The real data files, so that every picture and help page is drawn.
  const testing::ScratchDirectory directory;
  directory.copy_data_files();

  const std::vector<std::string> pool = key_pool();
  std::mt19937 random(20261220);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  testing::ScriptedMachine m;
  ProgramState state;
  start_up(state);
  std::vector<int> visits(static_cast<std::size_t>(Screen::Exit) + 1, 0);
  for (int i = 0; i < 60000; ++i) m.platform.press(pool[pick(random)]);
  // The screens run one after another; the exit starts the program again.
  Next next{Screen::MainMenu, Entry::StartUp};
  try {
    for (;;) {
      ++visits[static_cast<std::size_t>(next.screen)];
      next = next.screen == Screen::Exit ? Next{Screen::MainMenu, Entry::StartUp} : run_screen(state, next);
      ASSERT_GE(m.machine.cursor.row, 1);
      ASSERT_LE(m.machine.cursor.row, 25);
      ASSERT_GE(m.machine.cursor.column, 1);
      ASSERT_LE(m.machine.cursor.column, 80);
    }
  } catch (const ScriptExhausted&) {
  }
  // Every screen of the program was reached, every solver finished at least once.
  for (std::size_t screen = 0; screen < visits.size(); ++screen) {
    EXPECT_GT(visits[screen], 0) << "screen " << screen << " was never reached";
  }
}

}  // namespace
}  // namespace voltrix
