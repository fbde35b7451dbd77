// The help tab of row 24 and the any-key line of row 25, over a frame line
// (the error line is tested with the step runner and in stored_screens_test).
#include <gtest/gtest.h>

#include <string>

#include "shell/notices.h"
#include "console/cell_memory.h"
#include "console/video.h"
#include "support/scripted_machine.h"
#include "support/stored_screen.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::matches_stored_screen;
using testing::ScriptedMachine;

TEST(Notices, HelpHintAndAnyKeyLine) {
  ScriptedMachine m;
  FASTWRITE(Cp437String::repeated(static_cast<char>(205), 80), 24, 1, Attribute(kRed, kBlack));
  HELPHINT();
  ANYKEYLINE();
  EXPECT_TRUE(matches_stored_screen(m.screen(), "notices", "the help tab in a frame line of row 24, the any-key line"));
  // Closing the tab gives the frame line back.
  close_help_tab();
  EXPECT_TRUE(matches_stored_screen(m.screen(), "notices_help_tab_closed", "the help tab closed again"));
}

}  // namespace
}  // namespace voltrix
