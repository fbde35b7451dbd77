// The two time ladders: which unit a time lands in, the exact text, and what
// the cursor does afterwards.
#include "timeconst/time_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/arith.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

struct TimeCase {
  float t;
  std::string text;  // the cells from column 65 on; "" when nothing is printed
};

std::ostream& operator<<(std::ostream& out, const TimeCase& c) { return out << c.t << " -> '" << c.text << "'"; }

constexpr int kRow = 12;
constexpr int kColumn = 65;

// Prints one time on a row prefilled with a mark, the way a solver calls the
// ladder, and checks the text, its colour and the line end.
void expect_time(void (*ladder)(float), const TimeCase& c) {
  testing::ScriptedMachine m;
  FASTWRITE(std::string(16, 'x'), kRow, kColumn, 7);
  locate(kRow, kColumn);
  set_colour(12, 0);
  ladder(c.t);
  if (c.text.empty()) {
    EXPECT_EQ(m.text(kRow, kColumn, 16), std::string(16, 'x')) << "the cell keeps what it had";
    EXPECT_EQ(m.machine.cursor.row, kRow);
    EXPECT_EQ(m.machine.cursor.column, kColumn);
    return;
  }
  const auto width = static_cast<int>(utf8_to_cp437(c.text).size());
  EXPECT_EQ(m.text(kRow, kColumn, width), c.text);
  EXPECT_EQ(m.attribute(kRow, kColumn), 12);
  EXPECT_EQ(m.attribute(kRow, kColumn + width - 1), 12);
  EXPECT_EQ(m.machine.cursor.row, kRow + 1) << "a line end follows the picture";
  EXPECT_EQ(m.machine.cursor.column, 1);
}

class RcTimeLadder : public ::testing::TestWithParam<TimeCase> {};
class LrTimeLadder : public ::testing::TestWithParam<TimeCase> {};

TEST_P(RcTimeLadder, PrintsTheTimeInItsUnit) { expect_time(DISPRCTIME, GetParam()); }
TEST_P(LrTimeLadder, PrintsTheTimeInItsUnit) { expect_time(DISPLRTIME, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Rungs, RcTimeLadder,
    ::testing::Values(
        // Minutes only above 100 s.
        TimeCase{100.0f, "100.000 S"}, TimeCase{100.5f, "  1.675 M"}, TimeCase{200.0f, "  3.333 M"},
        TimeCase{1000.0f, " 16.667 M"}, TimeCase{60000.0f, "%1000.000 M"},
        // 999.5 > 999 passes the seconds test; 0.999 in single precision is
        // exactly 999 ms and does not.
        TimeCase{0.9995f, "  0.999 S"}, TimeCase{0.999f, "999.000 mS"}, TimeCase{1.0f, "  1.000 S"},
        TimeCase{0.0047f, "  4.700 mS"}, TimeCase{1e-3f, "  1.000 mS"},
        TimeCase{4.7e-4f, "470.000 µS"}, TimeCase{1e-4f, "100.000 µS"},
        // The microsecond value is formed in double precision (single gives 120.003).
        TimeCase{1.200025e-4f, "120.002 µS"},
        TimeCase{5e-8f, " 50.000 nS"}, TimeCase{3e-12f, "  3.000 pS"},
        // Below a picosecond, zero and negative times: nothing at all.
        TimeCase{1e-16f, ""}, TimeCase{0.0f, ""}, TimeCase{-1.0f, ""}, TimeCase{-100.0f, ""}));

INSTANTIATE_TEST_SUITE_P(
    Rungs, LrTimeLadder,
    ::testing::Values(
        // Seconds at the top, without minutes; 1000 s overflows the picture.
        TimeCase{1.0f, "  1.000 S"}, TimeCase{100.5f, "100.500 S"}, TimeCase{1000.0f, "%1000.000 S"},
        TimeCase{0.5f, "500.000 mS"}, TimeCase{0.999f, "999.000 mS"},
        // The limits are the single-precision constants: 1E-3, 1E-6 and 1E-9
        // themselves belong to the unit above.
        TimeCase{1e-3f, "  1.000 mS"}, TimeCase{1e-4f, "100.000 µS"}, TimeCase{1.200025e-4f, "120.002 µS"},
        TimeCase{1e-6f, "  1.000 µS"}, TimeCase{5e-8f, " 50.000 nS"}, TimeCase{1e-9f, "  1.000 nS"},
        TimeCase{3e-12f, "  3.000 pS"},
        // Zero and negative times land in the picosecond picture.
        TimeCase{0.0f, "  0.000 pS"}, TimeCase{-1e-12f, " -1.000 pS"}));

// A product beyond single precision is a run-time fault, raised to the
// solver's step, not a wrong text.
TEST(TimeLadders, ProductsBeyondSinglePrecisionFault) {
  testing::ScriptedMachine m;
  locate(kRow, kColumn);
  EXPECT_THROW(DISPRCTIME(-1e30f), RuntimeFault);  // t * 1E9
  EXPECT_THROW(DISPLRTIME(-1e30f), RuntimeFault);  // t * 1E12
}

}  // namespace
}  // namespace voltrix
