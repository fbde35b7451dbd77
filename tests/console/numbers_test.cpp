// The decimal text, the decimal reading and printing through a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/numbers.h"

namespace voltrix {
namespace {

struct TextCase {
  float value;
  const char* text;
};

TEST(DecimalText, SevenDigitsFixedOrExponent) {
  const std::vector<TextCase> cases = {
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1234.5678f, " 1234.568"},
      {100.0f, " 100"},
      {-47.0f, "-47"},
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {123456.7f, " 123456.7"},
      {9999999.0f, " 9999999"},
      {1e7f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {0.001f, " .001"},
      {1e-7f, " .0000001"},
      {1.1e-7f, " 1.1E-07"},
      {0.01f / 3.0f, " 3.333333E-03"},
      {0.012345678f, " 1.234568E-02"},
      {-1e-10f, "-1E-10"},
      {3.4028235e38f, " 3.402823E+38"},
      {1e-45f, " 1.401298E-45"},
      // Rounding to 7 digits carries; 1e11 is stored as 99999997952.
      {1.99999988f, " 2"},
      {1e11f, " 1E+11"},
      {0.099999994f, " 9.999999E-02"},
      // 1234568.5 is stored exactly: a true tie, broken away from zero.
      {1234568.5f, " 1234569"},
      {-1234568.5f, "-1234569"},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal_text(c.value), c.text) << "value " << c.value;
}

struct ReadCase {
  const char* text;
  double value;
};

TEST(DecimalRead, LeadingNumberInDoublePrecision) {
  const std::vector<ReadCase> cases = {
      {"12", 12},
      {"   12", 12},
      {"\t\n 7", 7},
      {"1 2", 12},
      {"1 e 3", 1000},
      {"+3", 3},
      {"-100", -100},
      {".5", 0.5},
      {"-.5", -0.5},
      {"4.7", 4.7},
      {"1.5E3", 1500},
      {"1.5e-3", 0.0015},
      {"2D2", 200},
      {"2d-1", 0.2},
      {"1e", 1},
      {"1e+", 1},
      {"1E-", 1},
      {"4u7", 4},
      {"10k ", 10},
      {"5-3", 5},
      {"1.2.3", 1.2},
      {"abc", 0},
      {"e5", 0},
      {"-", 0},
      {".", 0},
      {"", 0},
      {"00", 0},
      {"0.0", 0},
      {"1e39", 1e39},
      {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal_read(c.text), c.value) << "text \"" << c.text << '"';
}

TEST(DecimalRead, BeyondTheRangeOfADoubleIsInfinite) {
  EXPECT_EQ(decimal_read("1e400"), HUGE_VAL);
  EXPECT_EQ(decimal_read("-1e99999999999"), -HUGE_VAL);
  EXPECT_EQ(decimal_read("0e99999"), 0.0);
}

TEST(DecimalRead, IsTheExactDoubleOfTheDigits) {
  // The nearest double, as the compiler reads the same literal.
  EXPECT_EQ(decimal_read("0.1"), 0.1);
  EXPECT_EQ(decimal_read("3.14159265358979"), 3.14159265358979);
  EXPECT_EQ(decimal_read("4.7e-6"), 4.7e-6);
}

struct PictureCase {
  std::string picture;
  double value;
  std::string text;
};

// `value` through `picture`, from its exact digits: a float widened to double
// is exact, so .245f, stored a little above the tie, gives .25 and .255f, a
// little below, .25.
std::string picture_of_double(std::string_view picture, double value) {
  return picture_text(picture, exact_decimal(value));
}

TEST(PictureText, RoundingSignAndLeadingZero) {
  const std::vector<PictureCase> cases = {
      {"###.###", 1.5, "  1.500"},
      {"###.###", 0.5, "  0.500"},
      {"###.###", 0.0, "  0.000"},
      {"###.###", 123.4567, "123.457"},
      {"###.###", -12.5, "-12.500"},
      // A float widened to double is exact: .245 is stored above the tie, .255 below.
      {"###.##", 0.245f, "  0.25"},
      {"###.##", 0.255f, "  0.25"},
      {"###.##", -0.245f, " -0.25"},
      // True ties go away from zero.
      {"#.##", 0.125, "0.13"},
      {"#.##", -0.125, "-.13"},
      {"##.##", 2.675, " 2.67"},  // 2.675 is stored below the tie
      // The sign takes a position; the 0 only when one is free after it.
      {"#.##", 0.5, "0.50"},
      {"#.##", -0.5, "-.50"},
      {"##.##", -0.5, "-0.50"},
      {"##.##", -9.5, "-9.50"},
      {"#.##", 0.004, "0.00"},
      {"#.##", -0.004, "-.00"},
      {".##", 0.5, ".50"},
      // Rounding can carry into a new place.
      {"##.##", 9.999, "10.00"},
      {"###.##", 99.996, "100.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(picture_of_double(c.picture, c.value), c.text) << "\"" << c.picture << "\" with " << c.value;
  }
}

TEST(PictureText, OverflowForms) {
  const std::vector<PictureCase> cases = {
      // At most four positions missing: the number printed whole.
      {"#.##V    ", 9.999, "%10.00V    "},
      {"##.##", 99.999, "%100.00"},
      {"##.##", -10, "%-10.00"},
      {"###.###", 1234.5, "%1234.500"},
      {"#.##", 12345, "%12345.00"},
      {"###.### S", 1000, "%1000.000 S"},
      {"###.### M", 1000, "%1000.000 M"},
      // Five and more: one digit, the decimals, and the exponent.
      {"#.##", 123456, "%1.23E+05"},
      {"#.##", 999999, "%1.00E+06"},
      {"###.##", 1.5e9, "%1.50E+09"},
      {"###.##nA", -5e8, "%-5.00E+08nA"},
      {"###.##", 1e300, "%1.00E+300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(picture_of_double(c.picture, c.value), c.text) << "\"" << c.picture << "\" with " << c.value;
  }
}

TEST(PictureText, EveryPictureInUse) {
  const std::vector<PictureCase> cases = {
      {"###.###A", 0.9992f, "  0.999A"},
      {"###.##mA", 63.21, " 63.21mA"},
      {"###.##µA"_cp.bytes(), 500.0, "500.00µA"_cp.bytes()},
      {"###.##nA", 990.0, "990.00nA"},
      {"####.##V", 1200, "1200.00V"},
      {"####.##V", 10, "  10.00V"},
      {"####.##V", 6.32, "   6.32V"},
      {"#.##V    ", 5, "5.00V    "},
      {"##.##V   ", 12, "12.00V   "},
      {"###.##V  ", 120, "120.00V  "},
      {"###.###W", 998.9f, "998.900W"},
      {"###.##kW", 0.999, "  1.00kW"},
      {"###.### S", 100, "100.000 S"},
      {"###.### M", 1.675, "  1.675 M"},
      {"###.### mS", 4.7, "  4.700 mS"},
      {"###.### µS"_cp.bytes(), 100, "100.000 µS"_cp.bytes()},
      {"###.### nS", 0.5, "  0.500 nS"},
      {"###.### pS", 0, "  0.000 pS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(picture_of_double(c.picture, c.value), c.text) << "\"" << c.picture << "\" with " << c.value;
  }
  // µ is the one code page 437 byte 230 and prints as it stands.
  EXPECT_EQ("###.##µA"_cp.size(), 8u);
  EXPECT_EQ(static_cast<unsigned char>(picture_of_double("###.##µA"_cp.bytes(), 1.0)[6]), 230);
}

TEST(PictureText, TextAroundTheField) {
  EXPECT_EQ(picture_of_double("V=##.#", 3.14), "V= 3.1");
  EXPECT_EQ(picture_of_double("no field", 3.0), "no field");
  EXPECT_EQ(picture_of_double("###", 42.5), " 43");
  EXPECT_EQ(picture_of_double("###.", 7), "  7.");
}

}  // namespace
}  // namespace voltrix
