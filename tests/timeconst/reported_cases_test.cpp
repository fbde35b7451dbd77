// The values users met that the displays used to misstate, each written over
// what an earlier problem left in its room, with the texts they show now.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "support/scripted_machine.h"
#include "timeconst/time_display.h"

namespace voltrix {
using namespace colour;
namespace {

// Runs single numeric values through the display routines and compares the screen cells they leave
// with expected text. A table entry names the routine by an Op, gives the value and optionally an
// earlier one, and write() turns the Op into the matching call at a given row and column. The
// parameterised test first fills the row with x marks, writes the earlier value if there is one,
// then the value under test, and reads the row back. That one comparison covers the text, its
// alignment, the blanks that must hide older digits, and the cell just past the end.
enum class Op { Amps, Volts, Watts, SourceVolts, Ohms, Label, RcTime, LrTime };

// Writes `value` at (row, column) the way the solvers do.
void write(Op op, int row, int column, double value) {
  switch (op) {
    case Op::Amps: return DISPAMPS(row, column, kLightRed, kBlack, value);
    case Op::Volts: return DISPVOLT(row, column, kLightRed, kBlack, value);
    case Op::Watts: return DISPWATT(row, column, kLightRed, kBlack, value);
    case Op::SourceVolts: return DISPVSRC(row, column, kBrightWhite, kBlack, value);
    case Op::Ohms: return DISPOHMS(row, column, kLightRed, kBlack, value);
    // The label has no display call of its own here: FMTOHMS gives the text and FASTWRITE places
    // it, so it lands exactly as formatted. The cast drops whatever FASTWRITE returns, since this
    // function returns void.
    case Op::Label: return (void)FASTWRITE(FMTOHMS(value), row, column, Attribute(kBrightWhite, kBlack));
    case Op::RcTime:
    case Op::LrTime:
      // The two time displays take only the value, so the cursor and colours must be set before
      // the call. Without this step the text would not be tied to the requested row and column.
      locate(row, column);
      set_colour(kLightRed, kBlack);
      return op == Op::RcTime ? DISPRCTIME(value) : DISPLRTIME(value);
  }
}

struct ReportedCase {
  const char* seen;  // what was on the screen, and where it came from
  Op op;
  // Written through the same op as `value`, so both texts compete for the same cells. Empty means
  // that only the x marks lie underneath.
  std::optional<double> before;  // the earlier problem's value in the same room
  double value;
  // Leading and trailing blanks count. In this table the width is fixed per op: 8 cells for amps,
  // volts and watts, 9 for ohms and source volts, 6 for the label, 10 for the times.
  std::string text;  // the room now, UTF-8
};

// Lets GoogleTest name a failing case by its `seen` text instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ReportedCase& c) { return out << c.seen; }

class ReportedCases : public ::testing::TestWithParam<ReportedCase> {};

TEST_P(ReportedCases, ShowTheirValuesInTheirRooms) {
  const ReportedCase& c = GetParam();
  testing::ScriptedMachine m;
  // Marks columns 60 to 79, more than the widest room of 10 cells, so a cell the display leaves
  // untouched shows up as an x.
  FASTWRITE(Cp437String::repeated('x', 20), 7, 60, Attribute(kLightGrey, kBlack));
  // Tests for presence, not for a nonzero number: an earlier value of 0.0 would still be written.
  if (c.before) write(c.op, 7, 60, *c.before);
  write(c.op, 7, 60, c.value);
  // Counts screen cells, not UTF-8 bytes: µ and Ω take two bytes but one cell, so the byte length
  // would read too far.
  const int room = static_cast<int>(utf8_to_cp437(c.text).size());
  // Reads one cell past the room. For "  1.00kA" that is columns 60 to 68, and the x at 68 proves
  // the text did not spill over.
  EXPECT_EQ(m.text(7, 60, room + 1), c.text + "x");
}

constexpr double kNaN = NAN;

// Computed arguments stay as expressions so that their binary rounding error reaches the display:
// 12 / 0.002 - 4700 - 1000 must show 300.000Ω. The unit follows the rounded digits: 9.9999993e-4 s
// is 999.99993 µs, which rounds to 1000.000 and so is expected as 1.000 ms.
INSTANTIATE_TEST_SUITE_P(
    Table, ReportedCases,
    ::testing::Values(
        // A faulted value is unknown, and every display says so without a digit.
        ReportedCase{"a short-circuited branch's power", Op::Watts, 1.44, kNaN, "    --- "},
        ReportedCase{"its current", Op::Amps, 0.12, kNaN, "    --- "},
        ReportedCase{"an overflowed total resistance, 3E+32MΩ", Op::Ohms, 75.0, kNaN, "     --- "},
        ReportedCase{"a source voltage from an overflow", Op::SourceVolts, 12.0, kNaN, " ---     "},
        ReportedCase{"the found resistor of an overflowed problem", Op::Label, 4700.0, kNaN, "  --- "},
        ReportedCase{"a time of an overflowed problem", Op::RcTime, 0.001, kNaN, "    ---   "},
        ReportedCase{"a capacitor voltage of an unknown time", Op::Volts, 6.32, kNaN, "    --- "},
        // Leftovers: a shorter text over a longer one.
        ReportedCase{"9436.75V7V", Op::SourceVolts, 9436.75, 250.0, "250.00V  "},
        ReportedCase{"VR4 = 250.00V0V", Op::Volts, 9436.75, 250.0, " 250.00V"},
        ReportedCase{"PT = 2.000W9kW", Op::Watts, 1.11e6, 2.0, "  2.000W"},
        ReportedCase{"IL= 86.47mA07nA", Op::Amps, -0.5, 0.08647, " 86.47mA"},
        ReportedCase{"a total of 4.7 Ω over 470 Ω", Op::Ohms, 470.0, 4.7, "   4.7Ω  "},
        // Texts longer than their room.
        ReportedCase{"%600000.000A over the panel rule", Op::Amps, std::nullopt, 600000.0, "600.00kA"},
        ReportedCase{"%359999.97kW", Op::Watts, std::nullopt, 600.0 * 600.0 / 0.001, "360.00MW"},
        ReportedCase{"%1200000.000A, the total current", Op::Amps, std::nullopt, 1.2e6, "1.200E6A"},
        ReportedCase{"an A wrapped to row 8 (600 V / 5e-4 Ω)", Op::Amps, std::nullopt, 600.0 / 5e-4, "1.200E6A"},
        ReportedCase{"999999.938A (600 V / 6e-4 Ω)", Op::Amps, std::nullopt, 600.0 / 6e-4, "1.000E6A"},
        ReportedCase{"%1000.000 M for 60000 s", Op::RcTime, std::nullopt, 60000.0, " 16.667 h "},
        ReportedCase{"%1000.000 S for an L/R time of 1000 s", Op::LrTime, std::nullopt, 1000.0, "16.667 min"},
        // The unit after rounding.
        ReportedCase{"%1000.000 µS for 0.99999993 ms", Op::LrTime, std::nullopt, 9.9999993e-4, "  1.000 ms"},
        ReportedCase{"%10.00V for a 9.999 V source", Op::SourceVolts, std::nullopt, 9.999, "10.00V   "},
        ReportedCase{"%1000.00V for 999.999 V", Op::SourceVolts, std::nullopt, 999.999, "1000.00V "},
        ReportedCase{"%1000.000A for 999.9996 A", Op::Amps, std::nullopt, 999.9996, "  1.00kA"},
        // Negative values.
        ReportedCase{"%-9.50E+09nV for -9.5 V", Op::Volts, std::nullopt, -9.5, "  -9.50V"},
        ReportedCase{"IT = %-5.00E+09n for -5 A", Op::Amps, std::nullopt, -5.0, " -5.000A"},
        ReportedCase{"a negative source", Op::SourceVolts, std::nullopt, -5.0, "-5.00V   "},
        ReportedCase{"a negative RC time", Op::RcTime, std::nullopt, -0.001, " -1.000 ms"},
        // Tiny values never read zero or nothing.
        ReportedCase{"0.00Ω for a 0.001 Ω label", Op::Label, std::nullopt, 0.001, "1.00mΩ"},
        ReportedCase{"0.00Ω for a 0.0022 Ω label", Op::Label, std::nullopt, 0.0022, "2.20mΩ"},
        ReportedCase{"0.000Ω for a 0.0005 Ω total", Op::Ohms, std::nullopt, 0.0005, "  0.500mΩ"},
        ReportedCase{"a blank cell for an RC time below 1 ps", Op::RcTime, 0.001, 3e-13, "  0.300 ps"},
        ReportedCase{"an RC time of zero", Op::RcTime, 0.001, 0.0, "  0.000 ps"},
        ReportedCase{"a tiny current", Op::Amps, std::nullopt, 3.3e-20, "3.3E-20A"},
        // The noise of the arithmetic decides no digit.
        ReportedCase{"799.999Ω for 1 kΩ ∥ 4 kΩ", Op::Ohms, std::nullopt, 1 / (1 / 1000.0 + 1 / 4000.0), " 800.000Ω"},
        ReportedCase{"1 kΩ ∥ 4 kΩ as a label", Op::Label, std::nullopt, 1 / (1 / 1000.0 + 1 / 4000.0), "  800Ω"},
        ReportedCase{"299.999Ω for 12 V / 2 mA less 4k7 and 1k", Op::Ohms, std::nullopt, 12 / 0.002 - 4700 - 1000,
                     " 300.000Ω"},
        ReportedCase{"299Ω for that Rx as a label", Op::Label, std::nullopt, 12 / 0.002 - 4700 - 1000, "  300Ω"},
        ReportedCase{"454.546 nS for 1 mH / 2.2 kΩ", Op::LrTime, std::nullopt, 1e-3 / 2200, "454.545 ns"}));

}  // namespace
}  // namespace voltrix
