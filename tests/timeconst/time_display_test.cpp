// The two time ladders: which unit a time lands in, the exact text of the
// ten-cell room, and what the cursor does afterwards.
#include "timeconst/time_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "support/scripted_machine.h"
#include "support/hunt.h"
#include "support/shown_number.h"

namespace voltrix {
using namespace colour;
namespace {

struct TimeCase {
  double t;
  std::string text;  // the room from column 65 on, UTF-8
};

std::ostream& operator<<(std::ostream& out, const TimeCase& c) { return out << c.t << " -> '" << c.text << "'"; }

constexpr int kRow = 12;
constexpr int kColumn = 65;

// Prints one time on a row prefilled with a mark, the way a solver calls the
// ladder, and checks the room, that nothing past it is written, its colour
// and the line end.
void expect_time(void (*ladder)(double), Cp437String (*room_text)(double), const TimeCase& c) {
  testing::ScriptedMachine m;
  FASTWRITE(Cp437String::repeated('x', 16), kRow, kColumn, Attribute(kLightGrey, kBlack));
  locate(kRow, kColumn);
  set_colour(kLightRed, kBlack);
  ladder(c.t);
  ASSERT_EQ(utf8_to_cp437(c.text).size(), 10u) << c.text;
  EXPECT_EQ(m.text(kRow, kColumn, 11), c.text + "x");
  EXPECT_EQ(cp437_to_utf8(room_text(c.t)), c.text);
  EXPECT_EQ(m.attribute(kRow, kColumn), 12);
  EXPECT_EQ(m.attribute(kRow, kColumn + 9), 12);
  EXPECT_EQ(m.machine.cursor.row, kRow + 1) << "a line end follows the room";
  EXPECT_EQ(m.machine.cursor.column, 1);
}

class RcTimeLadder : public ::testing::TestWithParam<TimeCase> {};
class LrTimeLadder : public ::testing::TestWithParam<TimeCase> {};

TEST_P(RcTimeLadder, PrintsTheTimeInItsUnit) { expect_time(DISPRCTIME, rc_time_text, GetParam()); }
TEST_P(LrTimeLadder, PrintsTheTimeInItsUnit) { expect_time(DISPLRTIME, lr_time_text, GetParam()); }

// The units are the SI symbols, with min and h: never S (the siemens), M
// (mega) or H (the henry).
INSTANTIATE_TEST_SUITE_P(
    Rungs, RcTimeLadder,
    ::testing::Values(
        // Minutes only above 100 s, with two whole digits; from an hour (or
        // minutes that round to 60) hours; 1000 hours and more in the exponent
        // form of the seconds.
        TimeCase{100.0, "100.000 s "}, TimeCase{100.5, " 1.675 min"}, TimeCase{200.0, " 3.333 min"},
        TimeCase{1000.0, "16.667 min"}, TimeCase{3599.9, "59.998 min"}, TimeCase{3599.99, "  1.000 h "},
        TimeCase{3600.0, "  1.000 h "}, TimeCase{60000.0, " 16.667 h "}, TimeCase{100000.0, " 27.778 h "},
        TimeCase{3599998.0, "999.999 h "}, TimeCase{3599998.2, "3.600E6 s "}, TimeCase{3.6e6, "3.600E6 s "},
        TimeCase{3.4e38, "3.40E38 s "},
        // 0.9995 s passes the seconds test (above 0.999) and, a decimal tie,
        // rounds up; exactly 0.999 s does not pass it.
        TimeCase{0.9995, "  1.000 s "}, TimeCase{0.999, "999.000 ms"}, TimeCase{1.0, "  1.000 s "},
        TimeCase{0.0047, "  4.700 ms"}, TimeCase{1e-3, "  1.000 ms"},
        TimeCase{4.7e-4, "470.000 µs"}, TimeCase{1e-4, "100.000 µs"},
        // A tie of the decimal digits goes up (the single nearest it, below
        // the tie, showed 120.002).
        TimeCase{1.200025e-4, "120.003 µs"},
        TimeCase{5e-8, " 50.000 ns"}, TimeCase{3e-12, "  3.000 ps"},
        // Below a picosecond the picoseconds go on, then the exponent form.
        TimeCase{1e-13, "  0.100 ps"}, TimeCase{1e-16, "1.0E-16 s "}, TimeCase{1e-45, "1.0E-45 s "},
        // Zero, and negative times in the unit of their size.
        TimeCase{0.0, "  0.000 ps"}, TimeCase{-1.0, " -1.000 s "}, TimeCase{-100.0, "-100.00 s "},
        TimeCase{-100.5, "-1.675 min"}, TimeCase{-3000.0, "-50.00 min"}, TimeCase{-4.7e-3, " -4.700 ms"},
        TimeCase{-7200.0, " -2.000 h "}, TimeCase{-1e30, "-1.0E30 s "},
        // Unknown times.
        TimeCase{NAN, "    ---   "}, TimeCase{INFINITY, "    ---   "}));

INSTANTIATE_TEST_SUITE_P(
    Rungs, LrTimeLadder,
    ::testing::Values(
        // Seconds below a minute, minutes below an hour, then hours; 1000
        // hours and more in the exponent form. Seconds or minutes that round
        // to 60 take the next unit.
        TimeCase{1.0, "  1.000 s "}, TimeCase{59.9994, " 59.999 s "}, TimeCase{59.9996, " 1.000 min"},
        TimeCase{60.0, " 1.000 min"}, TimeCase{100.5, " 1.675 min"}, TimeCase{1000.0, "16.667 min"},
        TimeCase{3599.9, "59.998 min"}, TimeCase{3599.99, "  1.000 h "}, TimeCase{3600.0, "  1.000 h "},
        TimeCase{6e4, " 16.667 h "}, TimeCase{100000.0, " 27.778 h "}, TimeCase{3.6e6, "3.600E6 s "},
        TimeCase{0.5, "500.000 ms"}, TimeCase{0.999, "999.000 ms"},
        // The limits are exact: 1E-3, 1E-6 and 1E-9 themselves belong to the
        // unit above.
        TimeCase{1e-3, "  1.000 ms"}, TimeCase{1e-4, "100.000 µs"}, TimeCase{1.200025e-4, "120.003 µs"},
        TimeCase{1e-6, "  1.000 µs"}, TimeCase{5e-8, " 50.000 ns"}, TimeCase{1e-9, "  1.000 ns"},
        TimeCase{3e-12, "  3.000 ps"},
        // The unit after rounding: 0.99999993 ms is 1.000 ms, not 1000.000 µs.
        TimeCase{9.9999993e-4, "  1.000 ms"}, TimeCase{std::nextafter(1e-6, 0.0), "  1.000 µs"},
        TimeCase{std::nextafter(1.0, 0.0), "  1.000 s "},
        // Zero lands in the picosecond picture, negative times in the unit of
        // their size, tiny ones in the exponent form.
        TimeCase{0.0, "  0.000 ps"}, TimeCase{-1e-12, " -1.000 ps"}, TimeCase{-0.5, "-500.00 ms"},
        TimeCase{-90.0, "-1.500 min"}, TimeCase{4e-16, "4.0E-16 s "}, TimeCase{-1e-30, " -1E-30 s "},
        TimeCase{NAN, "    ---   "}, TimeCase{-INFINITY, "    ---   "}));

// Overflowing times are no fault: the ladders compare sizes and show the
// exponent form.
TEST(TimeLadders, HugeTimesNeedNoCheckedProduct) {
  testing::ScriptedMachine m;
  locate(kRow, kColumn);
  EXPECT_NO_THROW(DISPRCTIME(-1e30));
  EXPECT_NO_THROW(DISPLRTIME(-3e38));
  EXPECT_EQ(cp437_to_utf8(lr_time_text(-3e38)), "-3.0E38 s ");
}

// Thousands of times over the whole double range, read back independently: each
// fills the ten cells, shows the marker when unknown, and is the time rounded
// to the digits it shows, in a unit of the ladder.
TEST(TimeLadders, EveryTimeFillsItsRoomAndStatesItsValue) {
  const std::vector<testing::ShownUnit>& units = testing::time_units();
  const std::vector<double> edges = {100,     100.0001, 99.9995,   0.999,   0.9995,   9.995e-4, 9.9999993e-4,
                                     1e-9,    1e-6,     1e-3,      59999.97, 60000,   3.6e6,    3599998.2,
                                     9.99e-13, 5e-16,   999.9995,  1000,     59.9995,  60,
                                     3599.9995, 3600,   3599998.2};
  const Cp437String marker = utf8_to_cp437("    ---   ");
  const auto values =
      testing::routine_share(testing::display_sample(edges, testing::problem_count(20000), testing::hunt_seed(1234)));
  using RoomText = Cp437String (*)(double);
  for (const auto& [name, room_text] : {std::pair<const char*, RoomText>{"DISPRCTIME", rc_time_text},
                                        std::pair<const char*, RoomText>{"DISPLRTIME", lr_time_text}}) {
    int failures = 0;
    for (const double t : values) {
      const auto truth = testing::states_truly(room_text(t), kTimeRoom, t, testing::Cut::Rounded, units, marker);
      EXPECT_TRUE(truth) << name;
      if (!truth && ++failures >= 10) break;
    }
  }
}

}  // namespace
}  // namespace voltrix
