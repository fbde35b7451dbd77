// The parallel solver and its totals on the scripted machine.
#include "dc/parallel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/clock.h"
#include "console/machine.h"
#include "dc/dc_screen.h"
#include "dc/dc_screen_test.h"
#include "support/bottom_row_texts.h"

namespace voltrix::testing {
using namespace colour;
namespace {

using ParallelTest = DcScreenTest;

TEST_F(ParallelTest, TwelveVoltsAcross100And300) {
  m.platform.type("2\r12\r100\r300\r");
  ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
  // The screen is compared whole in tests/app/stored_screens_test.cpp.
  EXPECT_EQ(solved<ParallelSolution>().Rt.value, 75.0);
  EXPECT_EQ(solved<ParallelSolution>().It.value, 0.16);
  EXPECT_EQ(state.LastProblem, Problem::Parallel);
  EXPECT_EQ(state.LastMenu, Menu::DcCircuits);
  EXPECT_EQ(faults(), 0);
}

TEST_F(ParallelTest, FormulaBarAndClosedHints) {
  // A repeated problem keeps its count: its picture is drawn before the hints close.
  m.screen().fill(make_cell('#', Attribute(kYellow, kBlue)));
  state.circuit.ResistorCount = 2;
  ASSERT_TRUE(waits_for_keys(PARENTRY));
  EXPECT_TRUE(shows({21, 3, " IRn=Vs÷Rn  ▌ It=I1+I2+...In  ▌ Rt=Vs÷It ▌  PRn=Vs∙IRn  ▌ Pt=PR1+PR2+...PRn ", kBar}));
  EXPECT_EQ(m.text(25, 1, 80), testing::hint_row(testing::kFieldKeys)) << "the field's keys, not the intro's line";
  EXPECT_TRUE(shows({24, 28, "═════════════════════════", kFrame}));
  EXPECT_TRUE(shows({4, 36, "╒══[ Data Entry ]═", kGreen}));
}

// The voltage shows in the picture's box as it was understood, prefix letter
// included, and is used in volts.
TEST_F(ParallelTest, VoltageEchoedAsTyped) {
  m.platform.type("2\r50m\r100\r100\r");
  ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
  EXPECT_TRUE(shows({18, 25, "50mV", kWhite}));
  EXPECT_EQ(solved<ParallelSolution>().problem.volts.value, 0.05);
  EXPECT_TRUE(shows({7, 69, "500.00µA", kRed}));
  EXPECT_TRUE(shows({7, 55, " 25.00µW", kRed}));
}

TEST_F(ParallelTest, LabelColumnsForEveryCount) {
  struct Case {
    int count;
    std::vector<int> columns;
  };
  // The last label ends in column 34: a blank between it and the panel's frame.
  const Case cases[] = {{2, {14, 29}}, {3, {5, 17, 29}}, {4, {5, 13, 21, 29}}, {5, {5, 11, 17, 23, 29}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    state.circuit = CircuitState{};
    m.screen().fill(kBlankCell);
    std::string keys = std::to_string(c.count) + "\r12\r";
    for (int k = 1; k <= c.count; ++k) keys += std::to_string(k) + "00\r";
    m.platform.type(keys);
    ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
    for (int k = 1; k <= c.count; ++k) {
      EXPECT_TRUE(shows({6, c.columns[static_cast<std::size_t>(k - 1)], "  " + std::to_string(k) + "00Ω", kWhite}));
    }
    EXPECT_EQ(m.text(6, 35, 1), " ");
  }
}

// Five resistors fill rows 7 to 16 and the totals rows 17 to 19, right above
// the panel's border, so no rule closes them; four leave room for the rule.
TEST_F(ParallelTest, TotalsRowsAndClosingRule) {
  for (const int n : {4, 5}) {
    SCOPED_TRACE(n);
    state.circuit = CircuitState{};
    std::string keys = std::to_string(n) + "\r10\r";
    for (int k = 1; k <= n; ++k) keys += "1k\r";
    m.platform.type(keys);
    ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
    for (int k = 1; k <= n; ++k) {
      EXPECT_TRUE(shows({5 + 2 * k, 64, "IR" + std::to_string(k) + "=", kGrey}));
      EXPECT_TRUE(shows({6 + 2 * k, 36, full_rule(), kGreen}));
    }
    // The totals' "=" in one column, each with a blank before its value.
    const int r = 7 + 2 * n;
    EXPECT_TRUE(shows({r, 44, "Total Resistance=", kGrey}));
    EXPECT_TRUE(shows({r + 1, 46, "Total  Current=", kGrey}));
    EXPECT_TRUE(shows({r + 2, 48, "Total  Power=", kGrey}));
    for (int row = r; row <= r + 2; ++row) EXPECT_EQ(m.text(row, 61, 1), " ") << "row " << row;
    if (n != 5) {
      EXPECT_TRUE(shows({r + 3, 36, full_rule(), kGreen}));
    }
    EXPECT_TRUE(shows({20, 36, "╘═", kGreen}));  // the panel's border stays
  }
}

// Every count shows its own picture, five the intro's again, each with the
// empty panel over it.
TEST_F(ParallelTest, CountChoosesThePicture) {
  picture_at(2611, '5');
  picture_at(3411, '4');
  picture_at(4169, '3');
  picture_at(4877, '2');
  for (const int n : {2, 3, 4, 5}) {
    SCOPED_TRACE(n);
    state.circuit = CircuitState{};
    m.screen().fill(make_cell('#', Attribute(kYellow, kBlue)));
    m.platform.type(std::to_string(n) + "\r");
    ASSERT_TRUE(waits_for_keys(PARENTRY));
    EXPECT_EQ(m.text(1, 1, 3), std::string(3, static_cast<char>('0' + n)));
    EXPECT_TRUE(shows({12, 40, "   ", kGreen}));
  }
}

TEST_F(ParallelTest, CountsOutsideTwoToFiveAskedAgain) {
  m.platform.type("1\r6\r0\r3\r");
  ASSERT_TRUE(waits_for_keys(PARENTRY));
  EXPECT_EQ(state.circuit.ResistorCount, 3);
  EXPECT_TRUE(shows({5, 38, " Voltage in Volts (600 max)  ", kGrey}));
}

TEST_F(ParallelTest, SixHundredVoltsAcceptedAndAboveAskedAgain) {
  m.platform.type("2\r600.5\r600\r");
  ASSERT_TRUE(waits_for_keys(PARENTRY));
  EXPECT_TRUE(shows({18, 25, "600V", kWhite}));
  EXPECT_TRUE(shows({7, 38, "R1=", kGrey}));
  EXPECT_EQ(m.text(7, 41, 8), "►      ◄");
  state.circuit = CircuitState{};
  m.platform.type("2\r600.5\r600\r1k\r1k\r");
  ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
  EXPECT_EQ(solved<ParallelSolution>().problem.volts.value, 600.0);
}

// No zero or negative resistance reaches the divisions: the field asks again.
TEST_F(ParallelTest, ZeroAndNegativeResistancesAreAskedAgain) {
  m.platform.type("2\r12\r100\r00\r0.0\r-100\r200\r");
  ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
  EXPECT_EQ(faults(), 0);
  EXPECT_EQ(solved<ParallelSolution>().problem.resistances[1].value, 200.0);
  EXPECT_FALSE(shows({25, 14, kErrorLine, kWhite}));
  EXPECT_EQ(state.LastProblem, Problem::Parallel);
}

// A repeat keeps the count and starts clean: the picture of that count and an
// empty panel before the voltage, nothing of the last problem's rows or labels.
TEST_F(ParallelTest, RepeatKeepsTheCountAndStartsFromACleanPicture) {
  picture_at(4169, '3');
  m.platform.type("3\r12\r100\r200\r300\r");
  ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
  ASSERT_TRUE(waits_for_keys(PARENTRY));
  EXPECT_EQ(state.circuit.ResistorCount, 3);
  EXPECT_TRUE(shows({6, 6, "333333", kGrey}));   // R1 of the last problem is gone
  EXPECT_TRUE(shows({6, 30, "333333", kGrey}));  // and R3
  EXPECT_TRUE(shows({11, 3, "333", kGrey}));     // and its voltage
  EXPECT_TRUE(shows({5, 38, " Voltage in Volts (600 max)  ", kGrey}));
  for (int row = 6; row <= 19; ++row) EXPECT_TRUE(shows({row, 37, std::string(41, ' '), kGreen})) << "row " << row;
  EXPECT_EQ(m.text(25, 1, 80), testing::hint_row(testing::kFieldKeys)) << "the choice bar went";
}

// A shorter voltage on a repeat leaves nothing of the last one beside the source.
TEST_F(ParallelTest, RepeatEchoesOnlyTheNewVoltage) {
  m.platform.type("2\r600\r100\r200\r");
  ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
  EXPECT_TRUE(shows({18, 25, "600V", kWhite}));
  m.platform.type("12\r1k\r4k\r");
  ASSERT_TRUE(runs_to(PARENTRY, Screen::ChoiceBar));
  EXPECT_TRUE(shows({18, 25, "12V     ", kWhite}));
}

TEST_F(ParallelTest, ClockRunsFromTheVoltageOn) {
  arm_clock();
  hold_clock();
  ASSERT_TRUE(waits_for_keys(PARENTRY));
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::Held);
  m.platform.type("2\r");
  ASSERT_TRUE(waits_for_keys(PARENTRY));
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::On);
}

}  // namespace
}  // namespace voltrix::testing
