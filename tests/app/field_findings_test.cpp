// The value fields take what is typed: the findings a new user made (a field
// that clipped 12.6 to 12, µ dropped, meaningless values taken, refusals
// without a word), each field's widest value typed, fitting and echoed with
// all its digits, and the reason each kind of refusal shows on row 25.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "shell/program_state.h"
#include "support/bottom_row_texts.h"
#include "support/error_trap.h"
#include "support/problem_kinds.h"
#include "support/scripted_machine.h"
#include "support/scripted_platform.h"

namespace voltrix {
namespace {

using testing::ProblemKind;

// What a problem shows after the keys (UTF-8) typed from its first step: the
// text at (row, column). A problem that waits for more keys is fine.
struct TypedKeys {
  const char* name;
  ProblemKind kind;
  std::string keys;
  int row, column;
  std::string shows;  // UTF-8
};

void PrintTo(const TypedKeys& t, std::ostream* out) { *out << t.name; }

// The keys of a UTF-8 text: both micro characters arrive as code page 437's µ,
// and Ω as its Ω.
std::string keys_of(std::string text) {
  for (const auto& [utf8, cp437] : {std::pair{"µ", "\xE6"}, std::pair{"μ", "\xE6"}, std::pair{"Ω", "\xEA"}}) {
    const std::string from = utf8;
    for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), cp437);
  }
  return text;
}

class Fields : public ::testing::TestWithParam<TypedKeys> {
 protected:
  // Runs the problem; true when it waited for keys the script lacks.
  bool run(const TypedKeys& t) {
    state.circuit.ResistorCount = 0;
    m.platform.type(keys_of(t.keys));
    m.platform.pause(1.0);  // past a refusal's chirp, to the field waiting again
    try {
      testing::entry_of(t.kind)(state);
    } catch (const ScriptExhausted&) {
      return true;
    }
    return false;
  }

  testing::ScriptedMachine m;
  testing::CountingErrorTrap trap;
  ProgramState state;
};

TEST_P(Fields, ShowWhatWasTyped) {
  const TypedKeys& t = GetParam();
  run(t);
  const std::string shown = m.text(t.row, t.column, 80 - t.column + 1);
  EXPECT_EQ(shown.substr(0, t.shows.size()), t.shows) << m.screen().dump();
  EXPECT_EQ(trap.count(), 0);
}

// Row 25 while a refusal's reason shows: centred, the rest blank.
std::string notice(const std::string& reason) {
  const Cp437String text = utf8_to_cp437(reason);
  const int before = (80 - static_cast<int>(text.size())) / 2;
  return cp437_to_utf8(Cp437String::blanks(before) + text +
                       Cp437String::blanks(80 - before - static_cast<int>(text.size())));
}

using Kind = ProblemKind;

// The findings, before: 12.6 was solved as 12 V (160.00 mA) and echoed 12V;
// 500m could not be typed; 2.2µ was 2.2 F (t1 36.667 M); a negative or zero
// capacitance, a zero series current and a count of 00 were taken.
INSTANTIATE_TEST_SUITE_P(
    Findings, Fields,
    ::testing::Values(
        TypedKeys{"ParallelSolves12_6", Kind::Parallel, "2\r12.6\r100\r300\r", 12, 46, "Total  Current= 168.00mA"},
        TypedKeys{"ParallelEchoes12_6", Kind::Parallel, "2\r12.6\r100\r300\r", 18, 25, "12.6V "},
        TypedKeys{"ParallelTakes500m", Kind::Parallel, "2\r500m\r100\r100\r", 18, 25, "500mV "},
        TypedKeys{"ParallelSolves500m", Kind::Parallel, "2\r500m\r100\r100\r", 7, 64, "IR1=   5.00mA"},
        TypedKeys{"RcTakesMicro", Kind::RC, "12\r1k\r2.2µ\r1\r", 14, 24, "C=2.2µF "},
        TypedKeys{"RcTakesGreekMu", Kind::RC, "12\r1k\r2.2μ\r1\r", 9, 65, "  2.200 ms"},
        TypedKeys{"RcRefusesANegativeC", Kind::RC, "12\r1k\r-1u\r", 25, 1, notice("The capacitance must be above zero")},
        TypedKeys{"RcRefusesAZeroC", Kind::RC, "12\r1k\r0\r", 25, 1, notice("The capacitance must be above zero")},
        TypedKeys{"LrRefusesAZeroL", Kind::LR, "12\r1k\r0.0\r", 25, 1, notice("The inductance must be above zero")},
        TypedKeys{"SeriesRxRefusesAZeroCurrent", Kind::SeriesRx, "2\rR10\r0\r", 25, 1,
              notice("The current must be above zero")},
        TypedKeys{"SeriesVRefusesAZeroCurrent", Kind::SeriesV, "2\rV0\r", 25, 1, notice("The current must be above zero")},
        TypedKeys{"LrRefusesACountOf00", Kind::LR, "10\r10\r10m\r00\r", 25, 1,
              notice("The number of time constants is a whole number from 1 to 10")},
        TypedKeys{"RcRefusesACountOf0", Kind::RC, "10\r10\r10u\r0\r", 25, 1,
              notice("The number of time constants is a whole number from 1 to 10")},
        TypedKeys{"AFullFieldSaysSo", Kind::Parallel, "2\r1234567", 25, 1, notice("This field holds 6 characters")}),
    [](const auto& test) { return std::string(test.param.name); });

// Each field's widest values: four significant digits, a point and a letter
// (or a sign), typed whole and echoed with every digit.
INSTANTIATE_TEST_SUITE_P(
    Widest, Fields,
    ::testing::Values(
        TypedKeys{"SeriesCurrent", Kind::SeriesV, "2\rV999.9m\r", 5, 69, "►999.9m◄"},
        TypedKeys{"SeriesVoltage", Kind::SeriesI, "2\rI9999.9", 5, 69, "►9999.9◄"},
        TypedKeys{"SeriesResistance", Kind::SeriesI, "2\rI12\r4.753k", 7, 56, "►4.753k◄"},
        TypedKeys{"ParallelVoltage", Kind::Parallel, "2\r12.65\r", 18, 25, "12.65V "},
        TypedKeys{"ParallelMillivolts", Kind::Parallel, "2\r999.9m\r", 18, 25, "999.9mV "},
        TypedKeys{"ParallelResistance", Kind::Parallel, "2\r12\r999.9M", 7, 41, "►999.9M◄"},
        TypedKeys{"SeriesParallelVoltage", Kind::SeriesParallel, "-12.65\r", 11, 10, "-12.65V "},
        TypedKeys{"SeriesParallelResistance", Kind::SeriesParallel, "12\r4.753k", 7, 61, "►4.753k◄"},
        TypedKeys{"RcVoltage", Kind::RC, "123.45\r", 13, 8, "Vs=123.45V "},
        TypedKeys{"RcNanovolts", Kind::RC, "-.1234\r", 13, 8, "Vs=-123.4nV "},
        TypedKeys{"RcResistance", Kind::RC, "1\r4.753k\r", 8, 15, "R=4.753kΩ "},
        TypedKeys{"RcCapacitance", Kind::RC, "1\r1k\r0.047u\r", 14, 24, "C=47nF "},
        TypedKeys{"RcCapacitanceInMicroUnits", Kind::RC, "1\r1k\r.12345\r", 14, 24, "C=123.45nF "},
        TypedKeys{"LrResistance", Kind::LR, "1\r999.9M\r", 8, 17, "R=999.9MΩ "},
        TypedKeys{"LrInductance", Kind::LR, "1\r1k\r999.9m\r", 13, 23, "L=999.9mH "}),
    [](const auto& test) { return std::string(test.param.name); });

// The reason of each kind of refusal a value field gives.
INSTANTIATE_TEST_SUITE_P(
    Reasons, Fields,
    ::testing::Values(
        TypedKeys{"Full", Kind::RC, "1234567", 25, 1, notice("This field holds 6 characters")},
        TypedKeys{"CountFull", Kind::Parallel, "23", 25, 1, notice("This field holds 1 character")},
        TypedKeys{"Empty", Kind::RC, "\r", 25, 1, notice("Type a value, then Enter")},
        TypedKeys{"NotANumber", Kind::RC, "x5\r", 25, 1, notice("Type a number and at most one letter")},
        TypedKeys{"VoltageLetter", Kind::RC, "5k\r", 25, 1, notice("A voltage takes p, n, u (µ) or m")},
        TypedKeys{"CurrentLetter", Kind::SeriesV, "2\rV5k\r", 25, 1, notice("A current takes p, n, u (µ) or m")},
        TypedKeys{"CapacitanceLetter", Kind::RC, "1\r1k\r5k\r", 25, 1, notice("A capacitance takes p, n, u (µ) or m")},
        TypedKeys{"InductanceLetter", Kind::LR, "1\r1k\r4k7\r", 25, 1, notice("An inductance takes p, n, u (µ) or m")},
        TypedKeys{"ResistanceLetter", Kind::RC, "1\r1.5u\r", 25, 1, notice("A resistance takes k, M or R")},
        TypedKeys{"SupplyLimit", Kind::SeriesParallel, "600.5\r", 25, 1, notice("The voltage must be at most 600 V")},
        TypedKeys{"SeriesVoltageLimit", Kind::SeriesI, "2\rI9999.5\r", 25, 1, notice("The voltage must be at most 9999 V")},
        TypedKeys{"SeriesCurrentLimit", Kind::SeriesRx, "2\rR1\r10.001\r", 25, 1,
              notice("The current must be at most 10 A")},
        TypedKeys{"ZeroResistance", Kind::Parallel, "2\r12\r0.0\r", 25, 1, notice("The resistance must be above zero")},
        TypedKeys{"ResistorCount", Kind::Parallel, "6\r", 25, 1, notice("The number of resistors is 2 to 5")},
        TypedKeys{"ARefusedKey", Kind::RC, "\x08", 25, 1, notice("Nothing to delete before the cursor")}),
    [](const auto& test) { return std::string(test.param.name); });

// The findings, before: .5 in a volt or ampere field was 0.5 µV or µA and 1m
// in a resistance 1 MΩ, without a word. The meanings stay; the field says what
// it took, on row 25 until the next key. Where a calculator would read the
// value the same, it says nothing.
INSTANTIATE_TEST_SUITE_P(
    Notices, Fields,
    ::testing::Values(
        TypedKeys{"SeriesCurrentLeadingPoint", Kind::SeriesV, "2\rV.5\r", 25, 1,
                  notice(".5 is 0.5 µA here: a leading point means micro; type 0.5 for 0.5 A")},
        TypedKeys{"SeriesVoltageLeadingPoint", Kind::SeriesI, "2\rI.5\r", 25, 1,
                  notice(".5 is 0.5 µV here: a leading point means micro; type 0.5 for 0.5 V")},
        TypedKeys{"RcVoltageLeadingPointWithUnit", Kind::RC, ".5V\r", 25, 1,
                  notice(".5V is 0.5 µV here: a leading point means micro; type 0.5 for 0.5 V")},
        TypedKeys{"ParallelMegaM", Kind::Parallel, "2\r12\r1m\r", 25, 1,
                  notice("1m is 1 MΩ here: m means mega; type 0.001 for 1 mΩ")},
        TypedKeys{"LrMegaM", Kind::LR, "10\r4m7\r", 25, 1,
                  notice("4m7 is 4.7 MΩ here: m means mega; type 0.0047 for 4.7 mΩ")},
        TypedKeys{"GoneAtTheNextKey", Kind::Parallel, "2\r12\r1m\r4", 25, 1, testing::hint_row(testing::kFieldKeys)},
        TypedKeys{"NoneForACapacitance", Kind::RC, "1\r1k\r.47\r", 25, 1, testing::hint_row(testing::kFieldKeys)},
        TypedKeys{"NoneForALetterAfterThePoint", Kind::SeriesI, "2\rI.5m\r", 25, 1, testing::hint_row(testing::kFieldKeys)},
        TypedKeys{"NoneForCapitalM", Kind::Parallel, "2\r12\r1M\r", 25, 1, testing::hint_row(testing::kFieldKeys)},
        // The unit is the field's own, within its six cells.
        TypedKeys{"ParallelVoltsWithUnit", Kind::Parallel, "2\r12.6V\r", 18, 25, "12.6V "},
        TypedKeys{"RcMicrofarads", Kind::RC, "1\r1k\r2.2µF\r", 14, 24, "C=2.2µF "},
        TypedKeys{"SeriesKilohms", Kind::SeriesI, "2\rI12\r4k7Ω\r", 6, 16, " 4.7kΩ"},
        TypedKeys{"TheUnitCountsAgainstTheCells", Kind::Parallel, "2\r12\r4.7kohm", 25, 1,
                  notice("This field holds 6 characters")},
        TypedKeys{"AnotherFieldsUnit", Kind::SeriesV, "2\rV20mV\r", 25, 1, notice("This field is in amperes")}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace voltrix
