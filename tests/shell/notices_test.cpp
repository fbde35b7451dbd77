// The help tab of row 24 and the any-key line of row 25 (the error line is
// tested with the step runner).
#include <gtest/gtest.h>

#include <string>

#include "shell/notices.h"
#include "console/cell_memory.h"
#include "console/video.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

using testing::ScriptedMachine;

TEST(Notices, HelpHintAndAnyKeyLine) {
  ScriptedMachine m;
  FASTWRITE(std::string(80, static_cast<char>(205)), 24, 1, 4);
  HELPHINT();
  EXPECT_EQ(m.text(24, 27, 27), "═╡  Press <F1> for Help  ╞═");
  for (int column = 28; column <= 52; ++column) {
    EXPECT_EQ(m.attribute(24, column), column >= 31 && column <= 49 ? 12 : 4) << column;
  }
  ANYKEYLINE();
  EXPECT_EQ(m.text(25, 26, 29), "Press any key to continue ...");
  EXPECT_EQ(m.attribute(25, 26), 0x8B);  // light cyan, blinking
  EXPECT_EQ(m.attribute(25, 54), 0x8B);
  EXPECT_EQ(m.screen().at(25, 25), kBlankCell);
  EXPECT_EQ(m.screen().at(25, 55), kBlankCell);
}

}  // namespace
}  // namespace voltrix
