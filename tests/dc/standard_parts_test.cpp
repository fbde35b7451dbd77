// The nearest standard parts of a solved Rx beside the series table, on the
// scripted machine: their rows for every count, the currents and changes, an
// Rx outside the series or unknown, and what a later problem leaves of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "dc/dc_screen_test.h"
#include "dc/series.h"
#include "solution/series_circuit.h"
#include "dc/standard_part_rows.h"

namespace voltrix::testing {
namespace {

using StandardPartsTest = DcScreenTest;

const std::string kBlankRow(41, ' ');

// A row of the panel's inside, columns 37-77, by its characters only.
struct PanelRow {
  int row;
  std::string text;  // UTF-8, 41 cells
};

struct PartsCase {
  const char* name;
  const char* keys;  // from the count question on
  std::vector<PanelRow> rows;
  std::vector<Shown> cells;  // with their attributes
};

class StandardParts : public DcScreenTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(StandardParts, ShowThePartsInTheFreeRows) {
  m.platform.type(GetParam().keys);
  ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
  for (const PanelRow& row : GetParam().rows) EXPECT_EQ(m.text(row.row, 37, 41), row.text) << "row " << row.row;
  expect_shown(GetParam().cells);
  // The table and the total resistance keep their cells.
  EXPECT_TRUE(shows({19, 49, "Rtotal =", kGrey}));
  EXPECT_TRUE(shows({9, 38, "           S O L U T I O N S           ", kBar}));
  EXPECT_EQ(faults(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCount, StandardParts,
    ::testing::Values(
        // 10 V / 3 mA is 3333.34 Ω; 1333.34 Ω is left for Rx. E24 1.3 kΩ gives
        // 10 V / 3.3 kΩ = 3.03 mA (+1.01 %), E12 1.2 kΩ 3.125 mA (+4.17 %).
        PartsCase{"ThreeResistorsUnderTheTable",
                  "3\rR10\r3m\r1k\r1k\r",
                  {{17, " Rx=  1.333kΩ E24  1.3kΩ   3.03mA +1.01% "},
                   {18, "              E12  1.2kΩ   3.13mA +4.17% "}},
                  {{17, 38, "Rx=", kGrey},
                   {17, 41, "  1.333kΩ", kRed},
                   {17, 51, "E24", kGrey},
                   {17, 55, " 1.3kΩ", kRed},
                   {17, 62, "  3.03mA", kRed},
                   {17, 71, "+1.01%", kRed},
                   {18, 51, "E12", kGrey},
                   {18, 55, " 1.2kΩ", kRed},
                   {18, 62, "  3.13mA", kRed},
                   {18, 71, "+4.17%", kRed},
                   {16, 36, "╞══", kGreen}}},
        // 5 V / 1 mA leaves 4.7 kΩ: the part itself, which changes nothing.
        PartsCase{"TwoResistorsRowsSixteenAndSeventeen",
                  "2\rR5\r1m\r300\r",
                  {{16, " Rx=  4.700kΩ E24  4.7kΩ   1.00mA  0.00% "},
                   {17, "              E12  4.7kΩ   1.00mA  0.00% "},
                   {18, kBlankRow}},
                  {{15, 36, "╞══", kGreen}}},
        // 333.33 Ω: E24 and E12 both 330 Ω, 10 V / 3.33 kΩ = 3.003 mA
        // (+0.10 %). One row is left under the table: the parts go on rows
        // 7-8, over the last resistor's question, each with its current.
        PartsCase{"FourResistorsAboveTheHeading",
                  "4\rR10\r3m\r1k\r1k\r1k\r",
                  {{7, " Rx= 333.333Ω E24   330Ω   3.00mA +0.10% "},
                   {8, "              E12   330Ω   3.00mA +0.10% "},
                   {18, kBlankRow}},
                  {{7, 38, "Rx=", kGrey},
                   {7, 41, " 333.333Ω", kRed},
                   {7, 51, "E24", kGrey},
                   {7, 55, "  330Ω", kRed},
                   {7, 62, "  3.00mA", kRed},
                   {7, 71, "+0.10%", kRed},
                   {8, 51, "E12", kGrey},
                   {8, 71, "+0.10%", kRed},
                   {17, 57, "╩", kGreen}}},
        // Five: no row is left under the table. 10 V / 1 mA less 4 x 1.5 kΩ
        // is 4 kΩ: E24 and E12 3.9 kΩ, 10 V / 9.9 kΩ = 1.0101 mA (+1.01 %).
        PartsCase{"FiveResistorsAboveTheHeading",
                  "5\rR10\r1m\r1.5k\r1.5k\r1.5k\r1.5k\r",
                  {{7, " Rx=  4.000kΩ E24  3.9kΩ   1.01mA +1.01% "},
                   {8, "              E12  3.9kΩ   1.01mA +1.01% "}},
                  {{18, 57, "╩", kGreen}, {19, 58, " 10.000kΩ", kRed}, {9, 38, "   ", kBar}}},
        // 1 V over 1 mA less 999.5 Ω is 0.5 Ω exactly (with 1 mA in single
        // precision it read 0.499), below 1 Ω by more than either tolerance.
        PartsCase{"BelowTheSeries",
                  "2\rR1\r1m\r999.5\r",
                  {{16, " Rx=   0.5Ω   no E12/E24 part below 1Ω   "}, {17, kBlankRow}},
                  {{16, 41, "   0.5Ω  ", kRed}, {16, 51, "no E12/E24 part below 1Ω", kGrey}}},
        // 10 V / 1 mA less 9999 Ω is 1 Ω, the first part (it read 0.999 Ω,
        // "no part").
        PartsCase{"AtTheLowerEnd",
                  "2\rR10\r1m\r9999\r",
                  {{16, " Rx=   1.000Ω E24     1Ω   1.00mA  0.00% "},
                   {17, "              E12     1Ω   1.00mA  0.00% "}},
                  {}},
        // 0.9 Ω: within the 10 % of a 1 Ω E12 part, beyond the 5 % of E24.
        PartsCase{"OnlyE12ReachesBelowTheEnd",
                  "2\rR1\r1m\r999.1\r",
                  {{16, " Rx=   0.9Ω   no E24 part below 1Ω       "},
                   {17, "              E12     1Ω   1.00mA -0.01% "}},
                  {}},
        // 10.01 MΩ: 0.1 % above the 10 MΩ part (it read "no part").
        PartsCase{"AtTheUpperEnd",
                  "2\rR1002\r100u\r10k\r",
                  {{16, " Rx=  10.01MΩ E24 10.0MΩ 100.10µA +0.10% "},
                   {17, "              E12 10.0MΩ 100.10µA +0.10% "}},
                  {}},
        PartsCase{"OnlyE12AboveTheHeading",
                  "4\rR1\r1m\r999\r.05\r.05\r",
                  {{7, " Rx=   0.9Ω   no E24 part below 1Ω       "},
                   {8, "              E12     1Ω   1.00mA -0.01% "}},
                  {}},
        PartsCase{"AboveTheSeries",
                  "3\rR100\r1u\r1k\r1k\r",
                  {{17, " Rx=  99.99MΩ no E12/E24 part above 10MΩ "}, {18, kBlankRow}},
                  {{17, 51, "no E12/E24 part above 10MΩ", kGrey}}},
        PartsCase{"FiveResistorsOutsideTheSeries",
                  "5\rR100\r1u\r1\r1\r1\r1\r",
                  {{7, " Rx=  99.99MΩ no E12/E24 part above 10MΩ "}, {8, kBlankRow}},
                  {{7, 51, "no E12/E24 part above 10MΩ", kGrey}}}),
    [](const ::testing::TestParamInfo<PartsCase>& test) { return std::string(test.param.name); });

// The values on the rows are those of the solution: the part, its current
// V / (Rknown + part) and its change against the asked current.
TEST_F(StandardPartsTest, CurrentsAndChangesOfTheParts) {
  m.platform.type("3\rR10\r3m\r1k\r1k\r");
  ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
  const SeriesSolution& s = solved<SeriesSolution>();
  struct Expected {
    const StandardPart& part;
    ESeries series;
    double ohms;
    double current;
  };
  for (const Expected& e : {Expected{s.e24, ESeries::E24, 1300, 10.0 / 3300}, Expected{s.e12, ESeries::E12, 1200, 10.0 / 3200}}) {
    EXPECT_EQ(e.part.series, e.series);
    EXPECT_EQ(e.part.nearest.ohms, e.ohms);
    EXPECT_EQ(e.part.current.value, static_cast<double>(e.current));
    EXPECT_NEAR(e.part.change.value, (e.current - 0.003) / 0.003, 1e-6);
  }
}

// An Rx beyond the range of a double (V / I overflows, as a command line can
// ask; the fields cannot) is unknown: the marker, and no part, under the
// table and above the heading.
TEST_F(StandardPartsTest, UnknownRxShowsTheMarkerAndNoPart) {
  for (const int count : {3, 5}) {
    SeriesProblem p{SeriesUnknown::Rx, count, {9999, {}}, {1e-308, {}}, {}};
    for (int k = 1; k < count; ++k) p.resistances.push_back({1, {}});
    const SeriesSolution s = solve_series(p);
    ASSERT_FALSE(s.Rx.known());
    EXPECT_FALSE(s.impossible);
    EXPECT_EQ(s.e24.nearest.coverage, Coverage::Unknown);
    show_standard_parts(count, s.Rx.value, s.e24, s.e12);
    const int row = count == 3 ? 17 : 7;
    EXPECT_EQ(m.text(row, 37, 41), " Rx=     ---  " + std::string(27, ' '));
    EXPECT_TRUE(shows({row, 41, "     --- ", kRed}));
    EXPECT_EQ(m.text(row + 1, 37, 41), kBlankRow);
  }
}

// A later problem in another mode keeps nothing of the parts or of Rx: the rows
// under the table are blank again, and row 8 holds the solved V.
TEST_F(StandardPartsTest, ALaterProblemClearsTheParts) {
  for (const int count : {2, 3, 4, 5}) {
    SCOPED_TRACE(count);
    state.circuit = CircuitState{};
    std::string rx = std::to_string(count) + "\rR10\r1m\r";
    std::string voltage = "V1m\r";
    for (int k = 1; k <= count; ++k) {
      if (k < count) rx += "1k\r";
      voltage += "1k\r";
    }
    m.platform.type(rx);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    const int row = standard_part_row(count);
    EXPECT_NE(m.text(row, 37, 41), kBlankRow);
    m.platform.type(voltage);
    ASSERT_TRUE(runs_to(SERIESENTRY, Screen::ChoiceBar));
    for (int r = count + 14; r <= 18; ++r) EXPECT_EQ(m.text(r, 37, 41), kBlankRow) << "row " << r;
    // Row 7 holds the last resistor's question of the new problem.
    EXPECT_EQ(m.text(7, 37, 41).find("Rx="), std::string::npos);
    EXPECT_EQ(m.text(8, 37, 26), std::string(17, ' ') + "V = " + std::to_string(count) + ".00V");
  }
}

TEST(CurrentChangeText, RoomsOfTheChange) {
  struct Case {
    double error;
    const char* text;
  };
  const Case cases[] = {
      {0.010101, "+1.01%"},  {-0.047619, "-4.76%"}, {0.0, " 0.00%"},  {-0.0, " 0.00%"},
      {0.0004, "+0.04%"},    {0.00004, "+4E-3%"},   {-6e-8, "-6E-6%"},    {0.0999, "+9.99%"},
      {0.09996, "+10.0%"},   {0.106, "+10.6%"},     {-0.1058, "-10.6%"},  {0.9996, " +100%"},
      {15.0, "+1500%"},      {-99.99, "-9999%"},    {1000.0, " +1E5%"},
      {std::numeric_limits<double>::quiet_NaN(), "  --- "},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437_to_utf8(current_change_text(c.error)), c.text) << c.error;
  EXPECT_EQ(current_change_text(1e6).size(), static_cast<std::size_t>(kChangeRoom));
}

TEST(StandardPartRow, TwoRowsTheTableLeavesFree) {
  EXPECT_EQ(standard_part_row(2), 16);
  EXPECT_EQ(standard_part_row(3), 17);
  EXPECT_EQ(standard_part_row(4), 7);
  EXPECT_EQ(standard_part_row(5), 7);
}

}  // namespace
}  // namespace voltrix::testing
