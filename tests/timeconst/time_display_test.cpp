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
namespace {

struct TimeCase {
  float t;
  std::string text;  // the room from column 65 on, UTF-8
};

std::ostream& operator<<(std::ostream& out, const TimeCase& c) { return out << c.t << " -> '" << c.text << "'"; }

constexpr int kRow = 12;
constexpr int kColumn = 65;

// Prints one time on a row prefilled with a mark, the way a solver calls the
// ladder, and checks the room, that nothing past it is written, its colour
// and the line end.
void expect_time(void (*ladder)(float), std::string (*room_text)(float), const TimeCase& c) {
  testing::ScriptedMachine m;
  FASTWRITE(std::string(16, 'x'), kRow, kColumn, 7);
  locate(kRow, kColumn);
  set_colour(12, 0);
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

INSTANTIATE_TEST_SUITE_P(
    Rungs, RcTimeLadder,
    ::testing::Values(
        // Minutes only above 100 s; minutes that reach 1000 show in hours, 1000
        // hours and more in the exponent form of the seconds.
        TimeCase{100.0f, "100.000 S "}, TimeCase{100.5f, "  1.675 M "}, TimeCase{200.0f, "  3.333 M "},
        TimeCase{1000.0f, " 16.667 M "}, TimeCase{59999.0f, "999.983 M "}, TimeCase{59999.98f, " 16.667 H "},
        TimeCase{60000.0f, " 16.667 H "}, TimeCase{3.6e6f, "3.600E6 S "}, TimeCase{3.4e38f, "3.40E38 S "},
        // 999.5 > 999 passes the seconds test; 0.999 in single precision is
        // exactly 999 ms and does not.
        TimeCase{0.9995f, "  0.999 S "}, TimeCase{0.999f, "999.000 mS"}, TimeCase{1.0f, "  1.000 S "},
        TimeCase{0.0047f, "  4.700 mS"}, TimeCase{1e-3f, "  1.000 mS"},
        TimeCase{4.7e-4f, "470.000 µS"}, TimeCase{1e-4f, "100.000 µS"},
        // The value is the float's own (a single-precision product gives 120.003).
        TimeCase{1.200025e-4f, "120.002 µS"},
        TimeCase{5e-8f, " 50.000 nS"}, TimeCase{3e-12f, "  3.000 pS"},
        // Below a picosecond the picoseconds go on, then the exponent form.
        TimeCase{1e-13f, "  0.100 pS"}, TimeCase{1e-16f, "1.0E-16 S "}, TimeCase{1e-45f, "1.4E-45 S "},
        // Zero, and negative times in the unit of their size.
        TimeCase{0.0f, "  0.000 pS"}, TimeCase{-1.0f, " -1.000 S "}, TimeCase{-100.0f, "-100.00 S "},
        TimeCase{-100.5f, " -1.675 M "}, TimeCase{-4.7e-3f, " -4.700 mS"}, TimeCase{-1e30f, "-1.0E30 S "},
        // Unknown times.
        TimeCase{NAN, "    ---   "}, TimeCase{INFINITY, "    ---   "}));

INSTANTIATE_TEST_SUITE_P(
    Rungs, LrTimeLadder,
    ::testing::Values(
        // Seconds at the top, without minutes; from 1000 s the exponent form.
        TimeCase{1.0f, "  1.000 S "}, TimeCase{100.5f, "100.500 S "}, TimeCase{999.9994f, "999.999 S "},
        TimeCase{999.9996f, "1.000E3 S "}, TimeCase{1000.0f, "1.000E3 S "}, TimeCase{6e4f, "6.000E4 S "},
        TimeCase{0.5f, "500.000 mS"}, TimeCase{0.999f, "999.000 mS"},
        // The limits are the single-precision constants: 1E-3, 1E-6 and 1E-9
        // themselves belong to the unit above.
        TimeCase{1e-3f, "  1.000 mS"}, TimeCase{1e-4f, "100.000 µS"}, TimeCase{1.200025e-4f, "120.002 µS"},
        TimeCase{1e-6f, "  1.000 µS"}, TimeCase{5e-8f, " 50.000 nS"}, TimeCase{1e-9f, "  1.000 nS"},
        TimeCase{3e-12f, "  3.000 pS"},
        // The unit after rounding: 0.99999993 ms is 1.000 ms, not 1000.000 µs.
        TimeCase{9.9999993e-4f, "  1.000 mS"}, TimeCase{std::nextafter(1e-6f, 0.0f), "  1.000 µS"},
        TimeCase{std::nextafter(1.0f, 0.0f), "  1.000 S "},
        // Zero lands in the picosecond picture, negative times in the unit of
        // their size, tiny ones in the exponent form.
        TimeCase{0.0f, "  0.000 pS"}, TimeCase{-1e-12f, " -1.000 pS"}, TimeCase{-0.5f, "-500.00 mS"},
        TimeCase{4e-16f, "4.0E-16 S "}, TimeCase{-1e-30f, " -1E-30 S "},
        TimeCase{NAN, "    ---   "}, TimeCase{-INFINITY, "    ---   "}));

// Overflowing times are no fault: the ladders compare sizes and show the
// exponent form.
TEST(TimeLadders, HugeTimesNeedNoCheckedProduct) {
  testing::ScriptedMachine m;
  locate(kRow, kColumn);
  EXPECT_NO_THROW(DISPRCTIME(-1e30f));
  EXPECT_NO_THROW(DISPLRTIME(-3e38f));
  EXPECT_EQ(lr_time_text(-3e38f), "-3.0E38 S ");
}

// Thousands of times over the whole float range, read back independently: each
// fills the ten cells, shows the marker when unknown, and is the time rounded
// to the digits it shows, in a unit of the ladder.
TEST(TimeLadders, EveryTimeFillsItsRoomAndStatesItsValue) {
  const std::vector<testing::ShownUnit>& units = testing::time_units();
  const std::vector<double> edges = {100,     100.0001, 99.9995,   0.999,   0.9995,   9.995e-4, 9.9999993e-4,
                                     1e-9,    1e-6,     1e-3,      59999.97, 60000,   3.6e6,    3599998.2,
                                     9.99e-13, 5e-16,   999.9995,  1000};
  const std::string marker = utf8_to_cp437("    ---   ");
  const auto values = testing::display_sample(edges, testing::problem_count(20000, 1000000), testing::hunt_seed(1234));
  using RoomText = std::string (*)(float);
  for (const auto& [name, room_text] : {std::pair<const char*, RoomText>{"DISPRCTIME", rc_time_text},
                                        std::pair<const char*, RoomText>{"DISPLRTIME", lr_time_text}}) {
    int failures = 0;
    for (const float t : values) {
      const auto truth = testing::states_truly(room_text(t), kTimeRoom, t, testing::Cut::Rounded, units, marker);
      EXPECT_TRUE(truth) << name;
      if (!truth && ++failures >= 10) break;
    }
  }
}

}  // namespace
}  // namespace voltrix
