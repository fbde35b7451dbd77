// The series-parallel solver and its table on the scripted machine.
#include "dc/series_parallel.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/clock.h"
#include "console/machine.h"
#include "dc/dc_screen_test.h"

namespace voltrix::testing {
namespace {

using SeriesParallelTest = DcScreenTest;

TEST_F(SeriesParallelTest, TwelveVoltsWith100And200And200) {
  m.platform.type("12\r100\r200\r200\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  // The screen is compared whole in tests/app/stored_screens_test.cpp.
  const SeriesParallelSolution& s = solved<SeriesParallelSolution>();
  EXPECT_EQ(s.Rt.value, 200.0);
  EXPECT_EQ(s.It.value, s.IR[0].value);
  EXPECT_EQ(s.VR[2].value, s.VR[1].value);
  EXPECT_EQ(state.LastProblem, Problem::SeriesParallel);
  EXPECT_EQ(state.LastMenu, Menu::DcCircuits);
  EXPECT_EQ(faults(), 0);
}

// The labels keep their places whatever the values.
TEST_F(SeriesParallelTest, LabelPlacesWhateverTheValues) {
  m.platform.type("9\r4.7k\r10k\r1M\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  expect_shown({{11, 10, "9V", kWhite}, {6, 9, " 4.7kΩ", kWhite}, {8, 15, "10.0kΩ", kWhite}, {8, 26, "1.00MΩ", kWhite}});
}

// Drops below a volt are shown in millivolts but the total power is formed
// from them in volts.
TEST_F(SeriesParallelTest, DropsBelowOneVoltStillGiveThePowerInWatts) {
  m.platform.type("0.5\r100\r200\r200\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  expect_shown({{11, 10, "500mV", kWhite},
                {11, 42, "250.00mV", kRed},
                {12, 42, "250.00mV", kRed},
                {19, 63, "  1.25mW", kRed}});
}

// 600.5 V is asked again; 600 V itself is taken.
TEST_F(SeriesParallelTest, VoltageLimit) {
  m.platform.type("600.5\r");
  ASSERT_TRUE(waits_for_keys(SPENTRY));
  EXPECT_EQ(m.text(7, 48, 12), std::string(12, ' '));  // no resistor asked yet

  m.platform.type("600\r");
  ASSERT_TRUE(waits_for_keys(SPENTRY));
  EXPECT_TRUE(shows({7, 48, "R1 in Ohms =", kGrey}));
  EXPECT_EQ(m.text(7, 61, 8), "►      ◄");

  m.platform.type("600.5\r600\r1k\r1k\r1k\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  EXPECT_EQ(solved<SeriesParallelSolution>().problem.volts.value, 600.0);
}

// No zero or negative resistance reaches the divisions: the field asks again.
TEST_F(SeriesParallelTest, ZeroAndNegativeResistancesAreAskedAgain) {
  m.platform.type("12\r100\r00\r-200\r200\r200\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  EXPECT_EQ(faults(), 0);
  EXPECT_EQ(solved<SeriesParallelSolution>().problem.resistances[1].value, 200.0);
  EXPECT_FALSE(shows({25, 14, kErrorLine, kWhite}));
  EXPECT_EQ(state.LastProblem, Problem::SeriesParallel);
}

// A repeat starts clean: the picture and an empty panel before the voltage,
// nothing of the last problem's labels or table while the new values are typed.
TEST_F(SeriesParallelTest, RepeatStartsFromACleanPicture) {
  picture_at(5541, 'P');
  m.platform.type("12\r100\r200\r200\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  m.platform.type("24\r330\r");
  ASSERT_TRUE(waits_for_keys(SPENTRY));
  expect_shown({{11, 10, "24V", kWhite},
                {6, 9, "  330Ω", kWhite},
                {8, 15, "PPPPPP", kGrey},  // R2 of the last problem is gone
                {7, 48, "R2 in Ohms =", kGrey}});
  for (int row = 8; row <= 19; ++row) EXPECT_TRUE(shows({row, 37, std::string(41, ' '), kGreen})) << "row " << row;
}

// A shorter voltage on a repeat leaves nothing of the last one beside the source.
TEST_F(SeriesParallelTest, RepeatEchoesOnlyTheNewVoltage) {
  m.platform.type("600\r100\r200\r300\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  EXPECT_TRUE(shows({11, 10, "600V", kWhite}));
  m.platform.type("5\r1k\r4k\r1k\r");
  ASSERT_TRUE(runs_to(SPENTRY, Screen::ChoiceBar));
  EXPECT_TRUE(shows({11, 10, "5V  ", kWhite}));
}

TEST_F(SeriesParallelTest, ClockRunsAsSoonAsTheEntryStarts) {
  arm_clock();
  hold_clock();
  ASSERT_TRUE(waits_for_keys(SPENTRY));
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::On);
}

}  // namespace
}  // namespace voltrix::testing
