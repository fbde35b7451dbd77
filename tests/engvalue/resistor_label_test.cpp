// FMTOHMS labels: the forms, their band edges, the mended forms. That every
// label states its value is the property test's (display_property_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "engvalue/resistor_label.h"

namespace voltrix {
namespace {

struct LabelCase {
  double value;
  std::string label;  // UTF-8
};

void expect_labels(const std::vector<LabelCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(FMTOHMS(c.value)), c.label) << "FMTOHMS of " << c.value;
}

TEST(FmtOhms, FormsThatStandAsTheyAre) {
  expect_labels({
      {47.0, "   47Ω"},
      {470.0, "  470Ω"},
      {4700.0, " 4.7kΩ"},
      {47000.0, "47.0kΩ"},
      {470000.0, " 470kΩ"},
      {4700000.0, "4.70MΩ"},
      {150.5, "  150Ω"},
      {1050.0, " 1.0kΩ"},
      {1999.0, " 1.9kΩ"},
  });
}

TEST(FmtOhms, BandEdges) {
  expect_labels({
      {1.0, "    1Ω"},
      {99.0, "   99Ω"},
      {100.0, "  100Ω"},
      {999.0, "  999Ω"},
      {1000.0, " 1.0kΩ"},
      {9999.0, " 9.9kΩ"},
      {10000.0, "10.0kΩ"},
      {99999.0, "99.9kΩ"},
      {100000.0, " 100kΩ"},
      {999999.0, " 999kΩ"},
      {1e6, "1.00MΩ"},
      {9990000.0, "9.99MΩ"},
      // One unit in the last place below 10^7: 10^7 to the double's precision.
      {9999999.0, "9.99MΩ"},
  });
}

TEST(FmtOhms, MendedForms) {
  expect_labels({
      {4.7, "  4.7Ω"},
      {99.5, " 99.5Ω"},
      {0.47, " 0.47Ω"},
      {4.7e7, "47.0MΩ"},
      {1e7, "10.0MΩ"},
      {4.7e8, " 470MΩ"},
      // Whole values keep six characters, the unit at the right end.
      {5.0, "    5Ω"},
      {0.0, "    0Ω"},
      // Fractions keep what fits in front of the unit.
      {12.5, " 12.5Ω"},
      {4.75, " 4.75Ω"},
      {4.756, " 4.75Ω"},
      {999.5, "  999Ω"},
      {9999.5, " 9.9kΩ"},
      {999999.6, " 999kΩ"},
      // Below 0.01 Ω, where the ohms would read 0.00, milliohms; below
      // 0.01 mΩ the exponent of the ohms.
      {0.001, "1.00mΩ"},
      {0.0022, "2.20mΩ"},
      {0.01 / 3.0, "3.33mΩ"},
      {0.00005, "0.05mΩ"},
      {9e-6, " 9E-6Ω"},
      {1e-10, "1E-10Ω"},
      // Beyond three whole megohm digits gigohms, then the exponent of the ohms.
      {4.7e9, "4.70GΩ"},
      {4.7e10, "47.0GΩ"},
      {4.7e11, " 470GΩ"},
      {4.7e12, " 4E12Ω"},
      {1e16, " 1E16Ω"},
      {3.4e38, " 3E38Ω"},
      // Negative values keep their sign.
      {-47.0, "  -47Ω"},
      {-0.47, "-0.47Ω"},
      {-150.5, " -150Ω"},
      {-4700.0, "-4.7kΩ"},
      {-47000.0, " -47kΩ"},
      {-470000.0, "-470kΩ"},
      {-4.7e6, "-4.7MΩ"},
      {-4.7e9, "-4.7GΩ"},
      {-0.001, "-1.0mΩ"},
      {-1e15, "-1E15Ω"},
      {-3.4e38, "-3E38Ω"},
      {-1e-9, "-1E-9Ω"},
      // Only an exponent with a sign and two digits leaves no cell for the unit.
      {-1e-10, "-1E-10"},
  });
}

// The value is guarded to 12 significant digits before its digits are cut.
TEST(FmtOhms, NoiseOfDoubleArithmeticDecidesNoDigit) {
  expect_labels({
      {12 / 0.002 - 5700, "  300Ω"},
      {std::nextafter(300.0, 0.0), "  300Ω"},
      {799.99994, "  799Ω"},
      {std::nextafter(1000.0, 0.0), " 1.0kΩ"},
      {std::nextafter(1e6, 0.0), "1.00MΩ"},
      {std::nextafter(4.7, 0.0), "  4.7Ω"},
      {99.99, " 99.9Ω"},
  });
}

TEST(FmtOhms, UnknownValuesShowTheMarker) {
  for (const double unknown : {NAN, INFINITY, -INFINITY}) expect_labels({{unknown, "  --- "}});
}

}  // namespace
}  // namespace voltrix
