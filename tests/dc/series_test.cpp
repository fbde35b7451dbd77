// The series solver and its solutions table on the scripted machine.
#include "dc/series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/clock.h"
#include "console/arith.h"
#include "console/machine.h"
#include "console/numbers.h"
#include "dc/dc_screen_test.h"
#include "dc/label_places.h"
#include "support/bottom_row_texts.h"

namespace voltrix::testing {
using namespace colour;
namespace {

using SeriesTest = DcScreenTest;

// The worked examples: each solves and hands back to the choice bar without a
// fault. Their screens are compared whole in tests/app/stored_screens_test.cpp.
struct SeriesCase {
  const char* name;
  const char* keys;  // from the count question on
};

class SeriesExamples : public DcScreenTest, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(SeriesExamples, SolveAndHandBack) {
  m.platform.type(GetParam().keys);
  ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
  EXPECT_EQ(state.LastProblem, Problem::Series);
  EXPECT_EQ(state.LastMenu, Menu::DcCircuits);
  EXPECT_EQ(faults(), 0);
  EXPECT_TRUE(m.platform.script_empty());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SeriesExamples,
    ::testing::Values(SeriesCase{"CurrentOf10VAcross1kAnd4k", "2\rI10\r1k\r4k\r"},
                      SeriesCase{"CurrentOf500mVAcross100And400", "2\ri500m\r100\r400\r"},
                      SeriesCase{"LastResistorOfThree", "3\rR10\r1m\r4.7k\r2.2k\r"},
                      SeriesCase{"SourceVoltageOfFive", "5\rv1m\r1k\r2k\r3k\r4k\r5k\r"}),
    [](const ::testing::TestParamInfo<SeriesCase>& test) { return std::string(test.param.name); });

TEST_F(SeriesTest, LastResistorFromTheDecimalsTyped) {
  m.platform.type("3\rR10\r1m\r4.7k\r2.2k\r");
  ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
  // 1m is the double nearest 0.001, not a single a little above it (which
  // made Rx 3099.9995 Ω): 10 V over it is 10000 Ω, less 6900 is 3100.
  const SeriesSolution& s = solved<SeriesSolution>();
  EXPECT_EQ(guarded(s.Rt.value), 10000.0);
  EXPECT_EQ(guarded(s.resistance(3)), 3100.0);
  EXPECT_EQ(s.Rknown.value, 6900.0);
  EXPECT_TRUE(shows({17, 41, "  3.100kΩ", kRed}));
}

// Rx is a difference: taken of single-precision sums it kept few true
// digits, and the half once added to the fifth decimal of V put 0.000005 / I
// ohms on it (5 kΩ at 1 nA, so 1 µV at 1 nA across 100 Ω gave Rx 5.9 kΩ).
TEST_F(SeriesTest, LastResistorIsTheTrueDifference) {
  struct Case {
    const char* keys;
    double rt;
    double rx;
  };
  // 319 / 806e-9 is 395781637.717121588...
  const double rt = static_cast<double>(319.0L / 806e-9L);
  for (const Case& c : {Case{"2\rR1u\r1n\r100\r", 1000.0, 900.0},
                        Case{"3\rR319\r806n\r8.87k\r395M\r", rt, static_cast<double>(319.0L / 806e-9L - 395008870.0L)}}) {
    m.platform.type(c.keys);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar)) << c.keys;
    const SeriesSolution& s = solved<SeriesSolution>();
    EXPECT_NEAR(s.Rt.value, c.rt, 1e-12 * c.rt) << c.keys;
    EXPECT_NEAR(s.Rx.value, c.rx, 1e-9 * c.rx) << c.keys;
    state.circuit.ResistorCount = 0;  // the next problem asks its count
  }
}

// The label of every resistor at its place, for every count.
TEST_F(SeriesTest, LabelPlacesForEveryCount) {
  for (int count = 2; count <= 5; ++count) {
    SCOPED_TRACE(count);
    state.circuit = CircuitState{};
    m.screen().fill(kBlankCell);
    std::string keys = std::to_string(count) + "\rV1m\r";
    for (int k = 1; k <= count; ++k) keys += std::to_string(k) + "00\r";
    m.platform.type(keys);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    for (int k = 1; k <= count; ++k) {
      const LabelPlace place = series_label_place(count, k);
      EXPECT_TRUE(shows({place.row, place.column, "  " + std::to_string(k) + "00Ω", kWhite})) << "R" << k;
    }
  }
}

// A solved Rx goes to the last place of its picture, in FoundColor.
TEST_F(SeriesTest, SolvedResistorPlaceForEveryCount) {
  struct Case {
    int count;
    int column;
    const char* label;
  };
  for (const Case& c : {Case{2, 16, " 9.9kΩ"}, Case{3, 16, " 9.8kΩ"}, Case{4, 9, " 9.7kΩ"}, Case{5, 9, " 9.6kΩ"}}) {
    SCOPED_TRACE(c.count);
    state.circuit = CircuitState{};
    std::string keys = std::to_string(c.count) + "\rR10\r1m\r";
    for (int k = 1; k < c.count; ++k) keys += "100\r";
    m.platform.type(keys);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    EXPECT_TRUE(shows({11, c.column, c.label, kRed}));
  }
}

TEST_F(SeriesTest, CountQuestionRefusesOneSixNineAndZero) {
  m.platform.type("1\r6\r9\r0\r4\r");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(state.circuit.ResistorCount, 4);
  EXPECT_EQ(refusal_tunes(), 0);
  EXPECT_EQ(m.text(5, 38, 38), " Variable to solve for [ V, I, Rx ]   ");
  EXPECT_TRUE(shows({5, 63, "V", kWhite}));
  EXPECT_TRUE(shows({5, 66, "I", kWhite}));
  EXPECT_TRUE(shows({5, 69, "R", kWhite}));
  EXPECT_TRUE(shows({5, 70, "x ]", kGrey}));
}

TEST_F(SeriesTest, CountQuestionClosesTheIntroHints) {
  m.screen().fill(make_cell('#', Attribute(kYellow, kBlue)));
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.text(25, 1, 80), testing::hint_row(testing::kFieldKeys)) << "the field's keys, not the intro's line";
  EXPECT_TRUE(shows({24, 28, "═════════════════════════", kFrame}));
  EXPECT_TRUE(shows({5, 38, " Number of Resistors (2 to 5)", kGrey}));
  EXPECT_EQ(m.text(5, 73, 3), "► ◄");
}

// Four, three and two resistors redraw the empty panel (over their picture);
// five keep the intro's screen.
TEST_F(SeriesTest, CountRedrawsThePanelExceptForFive) {
  for (const int n : {2, 3, 4, 5}) {
    SCOPED_TRACE(n);
    state.circuit = CircuitState{};
    m.screen().fill(make_cell('#', Attribute(kYellow, kBlue)));
    m.platform.type(std::to_string(n) + "\r");
    ASSERT_TRUE(waits_for_keys(SERIESENTRY));
    if (n == 5) {
      EXPECT_EQ(m.text(4, 36, 3), "###");
      EXPECT_EQ(m.text(12, 40, 3), "###");
    } else {
      EXPECT_TRUE(shows({4, 36, "╒══[ Data Entry ]═", kGreen}));
      EXPECT_TRUE(shows({12, 40, "   ", kGreen}));
      EXPECT_TRUE(shows({20, 36, "╘", kGreen}));
    }
  }
}

// The count chooses the picture: 4, 3 and 2 resistors have their own, five
// keep the intro's (element 2) as it stands.
TEST_F(SeriesTest, CountChoosesThePicture) {
  picture_at(2, '5');
  picture_at(666, '4');
  picture_at(1337, '3');
  picture_at(1981, '2');
  for (const int n : {2, 3, 4, 5}) {
    SCOPED_TRACE(n);
    state.circuit = CircuitState{};
    m.screen().fill(make_cell('#', Attribute(kYellow, kBlue)));
    m.platform.type(std::to_string(n) + "\r");
    ASSERT_TRUE(waits_for_keys(SERIESENTRY));
    EXPECT_EQ(m.text(1, 1, 3), n == 5 ? "###" : std::string(3, static_cast<char>('0' + n)));
  }
}

// Lower-case letters choose too; anything else, F1 and Ins (whose scan code
// is the letter R) included, plays the refusal tune and the prompt waits on.
TEST_F(SeriesTest, SolveForChoiceRefusesOtherKeys) {
  state.circuit.ResistorCount = 3;
  // Typed by hand: each key after the tune of the one before has ended.
  m.platform.pause(0.2).type("x").pause(0.2).press(keys::kIns).pause(0.2).type("5");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(refusal_tunes(), 3);
  EXPECT_EQ(m.text(5, 38, 38), " Variable to solve for [ V, I, Rx ]   ");
  // With sound, the tune alone: the bottom row keeps naming the keys.
  EXPECT_EQ(m.text(25, 1, 80), hint_row("V I R choose · F1 help · Esc back"));
  m.platform.type("r");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.text(21, 12, 24), " Rx=Rt-(R1+R2+R3+...Rn) ");
  EXPECT_EQ(refusal_tunes(), 3);
  EXPECT_EQ(m.text(25, 1, 80), hint_row(kFieldKeys)) << "the choice's keys went with it";
}

// With sound off a refused key says why, until the next key; then the keys
// of the choice show again.
TEST_F(SeriesTest, SilentlyTheSolveForChoiceSaysWhyAKeyIsRefused) {
  m.platform.set_silent(true);
  state.circuit.ResistorCount = 3;
  m.platform.type("x");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.text(25, 1, 80), hint_row("Press V, I or R to choose what to solve for, F1 for help, or Esc to go back"));
  EXPECT_EQ(m.attribute(25, 40), 0x0F);
  m.platform.press(keys::kLeft).pause(0.2).type("5");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.text(25, 1, 80), hint_row("Press V, I or R to choose what to solve for, F1 for help, or Esc to go back"));
  EXPECT_EQ(refusal_tunes(), 3) << "the tune is played all the same";
}

// F1 at the choice of V, I or Rx shows the problem's help page over the
// screen; a key puts the screen back and the choice goes on.
TEST_F(SeriesTest, F1AtTheSolveForChoiceShowsTheProblemsHelp) {
  state.circuit.ResistorCount = 3;
  picture_at(1337, '3');
  m.platform.press(keys::kF1);
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.text(25, 26, 29), "Press any key to continue ...");
  EXPECT_EQ(m.text(5, 38, 10), "          ") << "the (empty) help page, not the choice";
  m.platform.press(keys::kF1).type("x");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.text(5, 38, 38), " Variable to solve for [ V, I, Rx ]   ");
  EXPECT_EQ(m.text(25, 1, 80), hint_row("V I R choose · F1 help · Esc back"));
  EXPECT_EQ(refusal_tunes(), 0) << "F1 is no refused key";
  m.platform.press(keys::kF1).type("xi");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.text(21, 23, 10), "  I=V÷Rt  ");
}

// Out-of-range values are asked again in the same field and the same mode.
// (The five-cell fields cannot hold 10.001 or 9999.5; 10.01 and 10000 are the
// nearest values above the limits that they can.)
TEST_F(SeriesTest, LimitsAskAgainInTheSameMode) {
  struct Case {
    const char* keys;
    const char* resistors;  // what completes the problem
    const char* key_formula;
    int key_column;
    double voltage;
    double current;
  };
  const Case cases[] = {
      {"V10.01\r10\r", "1k\r1k\r", "  V=I∙Rt  ", 23, kUnknown, 10},
      {"I10000\r9999\r", "1k\r1k\r", "  I=V÷Rt  ", 23, 9999, kUnknown},
      {"R10000\r9999\r10.01\r10\r", "1\r", " Rx=Rt-(R1+R2+R3+...Rn) ", 12, 9999, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    state.circuit = CircuitState{};
    state.circuit.ResistorCount = 2;
    m.platform.type(c.keys);
    ASSERT_TRUE(waits_for_keys(SERIESENTRY));
    EXPECT_EQ(m.text(21, c.key_column, cells_of(c.key_formula)), c.key_formula);
    EXPECT_TRUE(shows({7, 52, "R1=", kGrey}));  // the first resistor is asked
    // The values taken are the ones within the limits; what the mode does not
    // ask for is not given.
    m.platform.type(std::string(c.keys) + c.resistors);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    const SeriesProblem& p = solved<SeriesSolution>().problem;
    EXPECT_TRUE(p.volts.value == c.voltage || (is_unknown(c.voltage) && !p.volts.known()));
    EXPECT_TRUE(p.current.value == c.current || (is_unknown(c.current) && !p.current.known()));
  }
}

TEST_F(SeriesTest, PromptsOfTheThreeModes) {
  state.circuit.ResistorCount = 2;
  m.platform.type("V");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  // A column left of the others: a blank between its ")" and the field.
  EXPECT_TRUE(shows({5, 38, "Current in A, mA, uA (max=10A) ", kGrey}));
  EXPECT_EQ(m.text(5, 68, 9), " ►      ◄");

  m.platform.type("I");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_TRUE(shows({5, 38, " Voltage in Volts, mV, uV, nV  ", kGrey}));
  EXPECT_EQ(m.text(5, 69, 8), "►      ◄");

  m.platform.type("R5\r");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_TRUE(shows({5, 38, " Current in Amps, mA, uA, nA   ", kGrey}));
  EXPECT_TRUE(shows({8, 10, "5.00V    ", kWhite}));
  m.platform.type("R5\r1m\r");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_TRUE(shows({6, 36, "╞═════", kGreen}));
  EXPECT_TRUE(shows({7, 52, "R1=", kGrey}));
  EXPECT_EQ(m.text(7, 56, 8), "►      ◄");
}

// Rx solves only the last resistor: the prompt stops at R(N - 1).
TEST_F(SeriesTest, SolvingForRxAsksOneResistorLess) {
  state.circuit.ResistorCount = 4;
  m.platform.type("R10\r1m\r1k\r2k\r3k\r");
  ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
  EXPECT_EQ(solved<SeriesSolution>().problem.resistances.size(), 3u);  // R1-R3 asked
  EXPECT_TRUE(shows({11, 9, " 4.0kΩ", kRed}));
  EXPECT_EQ(solved<SeriesSolution>().Rknown.value, 6000.0);
}

TEST_F(SeriesTest, ImpossibleProblemRestartsWithTheIntro) {
  m.platform.type("2\rR10\r1m\r20k\r");
  state.LastProblem = Problem::RC;
  const double before = m.platform.monotonic_seconds();
  ASSERT_TRUE(runs_to(SERIESENTRY, Screen::SERIESSTART));
  EXPECT_TRUE(shows({12, 24, "You have entered an impossible problem!", kWhite}));
  // Why, with its numbers, under it; the intro shows it again.
  EXPECT_TRUE(shows({14, 19, "R1 = 20kΩ, at least V ÷ I = 10V ÷ 1mA = 10kΩ,", kGrey}));
  EXPECT_TRUE(shows({15, 28, "so no positive Rx is left.", kGrey}));
  EXPECT_EQ(state.reason_on_arrival, "Impossible: R1 = 20kΩ, at least V ÷ I = 10V ÷ 1mA = 10kΩ");
  for (int row = 1; row <= 25; ++row) {
    if (row == 12 || row == 14 || row == 15 || row == 22) continue;  // the message, and the clock may tick
    EXPECT_EQ(m.text(row, 1, 80), std::string(80, ' ')) << "row " << row;
  }
  EXPECT_GE(m.platform.monotonic_seconds() - before, 35 / 18.2065);  // 36 ticks, the first one partly
  EXPECT_EQ(state.LastProblem, Problem::RC);  // nothing was handed back
}

// Resistors that reach V / I leave no Rx, also where the doubles of the
// typed values leave a remainder either way: 0.7 V at 7 mA is 1.4e-14 Ω
// below 100 Ω, 0.9 V at 9 mA as much above, 3.3 V at 1.1 mA 4.5e-13 Ω below
// 3 kΩ (with single precision 10 V at 1 mA was 9999.9995 Ω).
TEST_F(SeriesTest, ResistorsReachingVOverIAreImpossible) {
  for (const char* keys : {"2\rR10\r1m\r10k\r", "2\rR5\r5m\r1k\r", "2\rR9\r9m\r1k\r", "3\rR3\r3m\r500\r500\r",
                           "2\rR0.7\r7m\r100\r", "2\rR0.9\r9m\r100\r", "2\rR3.3\r1.1m\r3k\r", "3\rR9.9\r.3m\r30k\r3k\r"}) {
    m.platform.type(keys);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::SERIESSTART)) << keys;
    EXPECT_TRUE(shows({12, 24, "You have entered an impossible problem!", kWhite})) << keys;
    state.circuit.ResistorCount = 0;  // as the intro leaves it
  }
}

// No zero or negative resistance reaches the divisions: the field asks again.
TEST_F(SeriesTest, ZeroAndNegativeResistancesAreAskedAgain) {
  m.platform.type("2\rI10\r00\r0.0\r-5\r100\r400\r");
  ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
  EXPECT_EQ(faults(), 0);
  EXPECT_EQ(solved<SeriesSolution>().resistance(1), 100.0);
  EXPECT_EQ(solved<SeriesSolution>().I.value, 0.02);
  EXPECT_FALSE(shows({25, 14, kErrorLine, kWhite}));
  EXPECT_EQ(state.LastProblem, Problem::Series);
}

// Repeat: the count question and the picture are skipped and the new dialogue
// is written over the previous problem's screen.
// A repeat keeps the count and starts clean: the picture of that count and an
// empty panel, before the first question, so that nothing of the last problem
// shows while the new values are typed. Five resistors get the intro's picture.
TEST_F(SeriesTest, RepeatKeepsTheCountAndStartsFromACleanPicture) {
  picture_at(2, '5');
  picture_at(1337, '3');
  for (const int n : {3, 5}) {
    SCOPED_TRACE(n);
    state.circuit = CircuitState{};
    m.platform.type(std::to_string(n) + "\rV20m\r");
    for (int k = 1; k <= n; ++k) m.platform.type("1k\r");
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    EXPECT_TRUE(shows({9, 38, "           S O L U T I O N S           ", kBar}));
    m.platform.type("V");
    ASSERT_TRUE(waits_for_keys(SERIESENTRY));
    EXPECT_EQ(state.circuit.ResistorCount, n);
    const std::string marker(6, static_cast<char>('0' + n));
    const LabelPlace r1 = series_label_place(n, 1);
    EXPECT_TRUE(shows({r1.row, r1.column, marker, kGrey}));  // R1's label of the last problem is gone
    EXPECT_TRUE(shows({kSeriesSourceLabel.row, kSeriesSourceLabel.column, marker, kGrey}));  // and its voltage
    EXPECT_TRUE(shows({5, 38, "Current in A, mA, uA (max=10A)", kGrey}));
    for (int row = 6; row <= 19; ++row) EXPECT_EQ(m.text(row, 37, 41), std::string(41, ' ')) << "row " << row;
    EXPECT_EQ(m.text(25, 1, 80), testing::hint_row(testing::kFieldKeys)) << "the choice bar went";
  }
}

// The current on row 11 stands in the column of the drops under it whatever
// the problem solves for (their units end in column 53), and a repeat in
// another mode shows only the new current in the cell.
TEST_F(SeriesTest, CurrentInTheColumnOfTheDropsInEveryMode) {
  struct Case {
    const char* first;   // from the count question on
    const char* repeat;  // the repeated problem
    const char* current;  // columns 40 to 57 of row 11
    const char* drop;     // and of row 13
  };
  const Case cases[] = {
      {"2\rI10\r1k\r4k\r", "R10\r1m\r4.7k\r", "IT =    1.00mA   ║", "VR1 =    4.70V   ║"},
      {"2\rR10\r500m\r10\r", "I10\r1k\r4k\r", "IT =    2.00mA   ║", "VR1 =    2.00V   ║"},
      {"2\rI10\r1k\r4k\r", "V3m\r1k\r2k\r", "IT =    3.00mA   ║", "VR1 =    3.00V   ║"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeat);
    state.circuit = CircuitState{};
    m.platform.type(c.first);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    m.platform.type(c.repeat);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    EXPECT_EQ(m.text(11, 40, 18), c.current);
    EXPECT_EQ(m.text(13, 40, 18), c.drop);
  }
}

// The clock is switched on once the choice is prepared, also after a help page
// that held it; the count question runs with the clock as it found it.
TEST_F(SeriesTest, ClockRunsFromTheChoiceOfTheUnknown) {
  arm_clock();
  hold_clock();
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::Held);
  m.platform.type("2\r");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::On);
}

// The clock goes on while the choice waits: the tab on row 22 is drawn.
TEST_F(SeriesTest, ClockTicksWhileTheChoiceWaits) {
  state.circuit.ResistorCount = 2;
  m.platform.pause(3).type("v");
  ASSERT_TRUE(waits_for_keys(SERIESENTRY));
  EXPECT_TRUE(shows({22, 33, "╡", kFrame}));
  EXPECT_TRUE(shows({22, 47, "╞", kFrame}));
}

}  // namespace
}  // namespace voltrix::testing

namespace voltrix::testing {
namespace {

// A fault shows where the dialogue meets it, as each value comes: a total
// that overflows with R2 shows the error line as R2 is entered, before R2's
// label (solving for V or I) or after it (solving for Rx, where the entered
// resistors are summed after their labels), and only once.
TEST_F(SeriesTest, ASumThatOverflowsFaultsAsTheResistorComes) {
  struct Case {
    const char* keys;
    bool label_first;
  };
  for (const Case& c : {Case{"V1\r1e308\r1e308\r", false}, Case{"I1\r1e308\r1e308\r", false},
                        Case{"R1\r1\r1e308\r1e308\r", true}}) {
    SCOPED_TRACE(c.keys);
    state.circuit = CircuitState{};
    state.circuit.ResistorCount = 3;
    std::vector<std::string> labels_at_fault;
    const LabelPlace r2 = series_label_place(3, 2);
    const FaultHandler noting([&] { labels_at_fault.push_back(m.text(r2.row, r2.column, 6)); });
    m.platform.type(c.keys);
    if (c.label_first) {
      // 1 V at 1 A is 1 Ω, which the two resistors pass: impossible, after the fault.
      ASSERT_TRUE(runs_to(SERIESENTRY, Screen::SERIESSTART));
    } else {
      ASSERT_TRUE(waits_for_keys(SERIESENTRY));
      EXPECT_TRUE(shows({7, 52, "R3=", kGrey}));  // R3 is asked after the fault
    }
    ASSERT_EQ(labels_at_fault.size(), 1u);  // once, though what follows is computed from the sum
    EXPECT_EQ(labels_at_fault[0] != std::string(6, ' '), c.label_first) << labels_at_fault[0];
  }
}

}  // namespace
}  // namespace voltrix::testing
