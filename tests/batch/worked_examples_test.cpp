// The worked examples of every problem through `voltrix solve`: the texts of
// its table are the screen's, digit for digit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "batch/batch_run.h"

namespace voltrix::testing {
namespace {

// Runs `solve` commands and holds the table read back from their output against texts written out
// by hand. An Example pairs a command with the names whose texts matter; the parameterised test
// runs it, and a row that `shown` leaves out goes unchecked, so an example can stay as short as
// its point. The plain tests after the list make their own commands for what a name-to-text map
// cannot say: the order of rows, their alignment, notes, exit statuses and the help.
struct Example {
  const char* name;
  std::vector<std::string> arguments;
  std::map<std::string, std::string> shown;  // name -> text (UTF-8)
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Example. Without it a failure would show the struct as raw bytes instead of
// its name.
void PrintTo(const Example& e, std::ostream* out) { *out << e.name; }

class WorkedExamples : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, ShowTheScreensTexts) {
  const BatchRun run = run_solve(GetParam().arguments);
  // Stops here on a failed command, with its error text, before a table is read from output that
  // may hold none.
  ASSERT_EQ(run.status, 0) << run.err;
  // Notices go to the standard error too, so an example must avoid values that raise one, such as
  // 1m for a resistance or .5 for a voltage. The .47 given as a capacitance raises none.
  EXPECT_EQ(run.err, "");
  const Table table = read_table(run.out);
  for (const auto& [name, text] : GetParam().shown) {
    // A missing name ends the test, since at() would throw on it; a wrong text lets the loop go on
    // to the other names.
    ASSERT_TRUE(table.shown.count(name)) << name << " missing in\n" << run.out;
    EXPECT_EQ(table.shown.at(name), text) << name << " in\n" << run.out;
  }
  EXPECT_TRUE(table.notes.empty()) << run.out;
}

// The prefix names this suite Problems/WorkedExamples, apart from the plain WorkedExamples tests
// below. The last argument turns `name` into the test's name, so names must be unique and hold
// letters and digits, no blanks or points. Expected texts can be checked by hand: with the E24
// part the current is 10 V ÷ 9.9 kΩ = 1.01 mA, +1.01% from 1 mA; with the E12 part 10 V ÷ 10.2 kΩ
// = 980.39 µA, -1.96%. In LrMinutesAndHours τ is 1000 H ÷ 1 Ω = 1000 s, so t1 is 16.667 min and
// t4, 4000 s, is 1.111 h.
INSTANTIATE_TEST_SUITE_P(
    Problems, WorkedExamples,
    ::testing::Values(
        Example{"SeriesCurrentOf10VAcross1kAnd4k",
                {"series", "--find", "I", "--volts", "10", "1k", "4k"},
                {{"V", "10.00V"}, {"R1", "1.0kΩ"}, {"R2", "4.0kΩ"}, {"Rtotal", "5.000kΩ"}, {"IT", "2.00mA"},
                 {"VR1", "2.00V"}, {"PR1", "4.00mW"}, {"VR2", "8.00V"}, {"PR2", "16.00mW"}, {"PT", "20.00mW"}}},
        // The voltage is used in volts although it shows in millivolts.
        Example{"SeriesCurrentOf500mVAcross100And400",
                {"series", "--find", "i", "--volts", "500m", "100", "400"},
                {{"V", "500.00mV"}, {"Rtotal", "500.000Ω"}, {"IT", "1.00mA"}, {"VR1", "100.00mV"},
                 {"PR1", "100.00µW"}, {"VR2", "400.00mV"}, {"PR2", "400.00µW"}, {"PT", "500.00µW"}}},
        // Rx is 10 kΩ less 6900 Ω, 3100 Ω: E24 3.0 kΩ, E12 3.3 kΩ.
        Example{"SeriesLastResistorOfThree",
                {"series", "--find", "Rx", "--volts", "10", "--current", "1m", "4.7k", "2.2k"},
                {{"V", "10.00V"}, {"IT", "1.00mA"}, {"R1", "4.7kΩ"}, {"R2", "2.2kΩ"}, {"R3", "3.1kΩ"},
                 {"Rtotal", "10.000kΩ"}, {"Rx", "3.100kΩ"}, {"E24", "3.0kΩ"}, {"IT(E24)", "1.01mA"},
                 {"change(E24)", "+1.01%"}, {"E12", "3.3kΩ"}, {"IT(E12)", "980.39µA"}, {"change(E12)", "-1.96%"},
                 {"VR1", "4.70V"}, {"PR1", "4.70mW"}, {"VR3", "3.10V"}, {"PR3", "3.10mW"}, {"PT", "10.00mW"}}},
        Example{"SeriesSourceVoltageOfFive",
                {"series", "--find", "V", "--current", "1m", "1k", "2k", "3k", "4k", "5k"},
                {{"IT", "1.00mA"}, {"R5", "5.0kΩ"}, {"Rtotal", "15.000kΩ"}, {"V", "15.00V"}, {"VR1", "1.00V"},
                 {"PR1", "1.00mW"}, {"VR5", "5.00V"}, {"PR5", "5.00mW"}, {"PT", "15.00mW"}}},
        Example{"SeriesExactlyTenVolts",
                {"series", "--find", "I", "--volts", "10", "1k", "4k"},
                {{"V", "10.00V"}}},
        Example{"Parallel12VAcross100And300",
                {"parallel", "--volts", "12", "100", "300"},
                {{"Vs", "12V"}, {"R1", "100Ω"}, {"R2", "300Ω"}, {"PR1", "1.440W"}, {"IR1", "120.00mA"},
                 {"PR2", "480.00mW"}, {"IR2", "40.00mA"}, {"Rtotal", "75.000Ω"}, {"Itotal", "160.00mA"},
                 {"Ptotal", "1.920W"}}},
        Example{"ParallelVoltageAsUnderstood",
                {"parallel", "--volts=500m", "1k", "1k"},
                {{"Vs", "500mV"}, {"IR1", "500.00µA"}, {"Rtotal", "500.000Ω"}}},
        Example{"SeriesParallel12VWith100And200And200",
                {"series-parallel", "--volts", "12", "100", "200", "200"},
                {{"Vs", "12V"}, {"R1", "100Ω"}, {"R2", "200Ω"}, {"R3", "200Ω"}, {"VR1", "6.00V"},
                 {"VR2", "6.00V"}, {"VR3", "6.00V"}, {"IR1", "60.00mA"}, {"IR2", "30.00mA"}, {"IR3", "30.00mA"},
                 {"PR1", "360.00mW"}, {"PR2", "180.00mW"}, {"PR3", "180.00mW"}, {"Rtotal", "200.000Ω"},
                 {"Itotal", "60.00mA"}, {"Ptotal", "720.00mW"}}},
        Example{"Rc10VThrough1kInto1uFiveTimes",
                {"rc", "--volts", "10", "1k", "1u", "--count", "5"},
                {{"Vs", "10V"}, {"R", "1kΩ"}, {"C", "1µF"}, {"t1", "1.000 ms"}, {"t5", "5.000 ms"}, {"Vc1", "6.32V"},
                 {"Vc2", "8.65V"}, {"Vc3", "9.50V"}, {"Vc4", "9.82V"}, {"Vc5", "9.93V"}, {"Vc", "9.93V"}}},
        Example{"RcSecondsAndMinutes",
                {"rc", "--volts", "10", "1M", "100u", "--count", "2"},
                {{"t1", "100.000 s"}, {"t2", "3.333 min"}}},
        // Hours as h, never H beside an inductance in henries.
        Example{"RcHours",
                {"rc", "--volts", "10", "1M", "100m", "--count", "2"},
                {{"t1", "27.778 h"}, {"t2", "55.556 h"}}},
        Example{"RcMillivoltsBelowOneVolt",
                {"rc", "--volts", "1", "1k", "1u", "--count", "1"},
                {{"Vc1", "632.12mV"}, {"Vc", "632.12mV"}}},
        Example{"RcCapacitanceWithALeadingPoint",
                {"rc", "--volts", "10", "1k", ".47", "--count", "1"},
                {{"C", "470nF"}, {"t1", "470.000 µs"}}},
        Example{"Lr10VThrough100Into10mThreeTimes",
                {"lr", "--volts", "10", "100", "10m", "--count", "3"},
                {{"Vs", "10V"}, {"R", "100Ω"}, {"L", "10mH"}, {"t1", "100.000 µs"}, {"t2", "200.000 µs"},
                 {"t3", "300.000 µs"}, {"IL1", "63.21mA"}, {"IL2", "86.47mA"}, {"IL3", "95.02mA"}, {"IL", "95.02mA"}}},
        Example{"LrOneSecond",
                {"lr", "--volts", "1", "1", "1", "--count", "1"},
                {{"t1", "1.000 s"}}},
        // The L/R ladder reaches minutes and hours too.
        Example{"LrMinutesAndHours",
                {"lr", "--volts", "10", "1", "1000", "--count", "4"},
                {{"L", "1kH"}, {"t1", "16.667 min"}, {"t3", "50.000 min"}, {"t4", "1.111 h"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The names of a series table, in the order the screen's dialogue meets them,
// with the ratings beside the powers.
TEST(WorkedExamples, SeriesTableOrderAndTitle) {
  const BatchRun run = run_solve({"series", "--find", "I", "--volts", "10", "1k", "4k"});
  const Table table = read_table(run.out);
  // Compares the whole list of names, so a row added, lost or moved fails here, which the examples
  // above would not notice.
  EXPECT_EQ(table.title, "Series circuit of 2 resistors, solved for the current I");
  // Each resistor's power rating beside its power (the screen's table has no room for them).
  EXPECT_EQ(table.names, (std::vector<std::string>{"V", "R1", "R2", "Rtotal", "IT", "VR1", "PR1", "rating(R1)", "VR2",
                                                   "PR2", "rating(R2)", "PT"}));
  // The meaning tells a value the command gave from a computed one: V ends in "given", IT does
  // not.
  EXPECT_EQ(table.meaning.at("V"), "source voltage, given");
  EXPECT_EQ(table.meaning.at("IT"), "current");
}

// The columns line up: every shown text ends in the same column.
TEST(WorkedExamples, TheTableIsAligned) {
  const BatchRun run = run_solve({"series", "--find", "Rx", "--volts", "10", "--current", "3m", "1k", "1k"});
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  // The second read replaces the first line: the heading "meaning" is looked for in the second
  // line of the output, and its position marks where the shown texts must have ended.
  std::getline(lines, line);
  const std::size_t meaning = line.find("meaning");
  // Each remaining line is measured as a row of values, so the command must be one that prints
  // nothing after its table.
  while (std::getline(lines, line)) {
    const std::string columns = first_cells(line, meaning);
    // Exactly two blanks part a text from its meaning: the last two characters are blank and the
    // one before them is not. The byte test holds for Ω as well, whose last UTF-8 byte is no
    // blank.
    EXPECT_EQ(columns.substr(columns.size() - 2), "  ") << line;
    EXPECT_NE(columns[columns.size() - 3], ' ') << line;
  }
}

// A fault leaves its value unknown: the marker, and a note naming the fault.
TEST(WorkedExamples, UnknownValuesShowTheMarkerWithANote) {
  // Each resistance fits a double, but their sum, 2E308, is beyond its largest value, about
  // 1.8E308. So Rtotal overflows, and the current, drops and powers that follow from it are
  // unknown.
  const BatchRun run = run_solve({"series", "--find", "I", "--volts", "1", "1e308", "1e308"});
  // Status 3 here still comes with a table, unlike the impossible problem below, which prints
  // none.
  ASSERT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "voltrix solve: no complete solution: overflow\n");
  const Table table = read_table(run.out);
  EXPECT_EQ(table.shown.at("R1"), "1E308Ω");
  for (const char* name : {"Rtotal", "IT", "VR1", "PR2", "PT"}) EXPECT_EQ(table.shown.at(name), "---") << name;
  ASSERT_EQ(table.notes.size(), 1u);
  // The count is of formulas that faulted themselves: one overflow, although five of the names
  // checked above show the marker.
  EXPECT_EQ(table.notes[0],
            "--- marks a value left unknown: its formula faulted, or it was computed from an unknown value. "
            "Faults: overflow (1).");
}

TEST(WorkedExamples, RxOutsideTheSeriesHasANoteInsteadOfParts) {
  // Rx is 100 V ÷ 1 µA less 2 kΩ, 99.998 MΩ, far above the 10 MΩ end of the series. The text
  // expected is cut to 99.99MΩ, not rounded up to 100.
  const BatchRun run = run_solve({"series", "--find", "Rx", "--volts", "100", "--current", "1u", "1k", "1k"});
  ASSERT_EQ(run.status, 0);
  const Table table = read_table(run.out);
  EXPECT_EQ(table.shown.at("Rx"), "99.99MΩ");
  // The row is left out altogether rather than shown with the unknown marker, and the status stays
  // 0: Rx itself is solved.
  EXPECT_FALSE(table.shown.count("E24"));
  EXPECT_EQ(table.notes,
            (std::vector<std::string>{
                "Rx lies above the E12 and E24 series (1Ω to 10MΩ, and their tolerance beyond): no standard part."}));
}

TEST(WorkedExamples, ImpossibleProblemIsStatusThree) {
  // 10 V at 1 mA allows 10 kΩ in total, and the given 20 kΩ already exceeds it, so Rx would have
  // to be -10 kΩ.
  const BatchRun run = run_solve({"series", "--find", "Rx", "--volts", "10", "--current", "1m", "20k"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("impossible problem"), std::string::npos) << run.err;
}

TEST(WorkedExamples, HelpDescribesEveryProblemAndOption) {
  const BatchRun run = run_solve({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Each phrase is looked for on its own, so the order and layout of the help are free to change;
  // the wording of these phrases is not.
  for (const char* word : {"series --find V --current", "series --find I --volts", "series --find Rx --volts",
                           "parallel --volts", "series-parallel --volts", "rc --volts", "lr --volts", "--find",
                           "--volts", "--current", "--count", "--json", "--help", "Exit status", "---",
                           "ohms (two of --volts V, --current I, --ohms R, --watts P)",
                           "led --volts VS --forward VF --current IF", "divider --volts VIN --out VOUT", "--ohms",
                           "--watts", "--forward", "--out", "--r1", "--r2", "rating(R1)"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
  // --help after a problem's name gives the same full text, and is answered before the values that
  // `rc` lacks here are asked for.
  EXPECT_EQ(run_solve({"rc", "--help"}).out, run.out);
}

}  // namespace
}  // namespace voltrix::testing
