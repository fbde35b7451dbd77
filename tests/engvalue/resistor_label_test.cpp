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
  float value;
  std::string label;  // UTF-8
};

void expect_labels(const std::vector<LabelCase>& cases) {
  for (const auto& c : cases) {
    std::string text = "old label";
    FMTOHMS(c.value, text);
    EXPECT_EQ(cp437_to_utf8(text), c.label) << "FMTOHMS of " << c.value;
    EXPECT_EQ(text, FMTOHMS(c.value));
  }
}

TEST(FmtOhms, FormsThatStandAsTheyAre) {
  expect_labels({
      {47.0f, "   47Ω"},
      {470.0f, "  470Ω"},
      {4700.0f, " 4.7kΩ"},
      {47000.0f, "47.0kΩ"},
      {470000.0f, " 470kΩ"},
      {4700000.0f, "4.70MΩ"},
      {150.5f, "  150Ω"},
      {1050.0f, " 1.0kΩ"},
      {1999.0f, " 1.9kΩ"},
  });
}

TEST(FmtOhms, BandEdges) {
  expect_labels({
      {1.0f, "    1Ω"},
      {99.0f, "   99Ω"},
      {100.0f, "  100Ω"},
      {999.0f, "  999Ω"},
      {1000.0f, " 1.0kΩ"},
      {9999.0f, " 9.9kΩ"},
      {10000.0f, "10.0kΩ"},
      {99999.0f, "99.9kΩ"},
      {100000.0f, " 100kΩ"},
      {999999.0f, " 999kΩ"},
      {1e6f, "1.00MΩ"},
      {9990000.0f, "9.99MΩ"},
      // One unit in the last place below 10^7: 10^7 to the float's precision.
      {9999999.0f, "10.0MΩ"},
  });
}

TEST(FmtOhms, MendedForms) {
  expect_labels({
      {4.7f, "  4.7Ω"},
      {99.5f, " 99.5Ω"},
      {0.47f, " 0.47Ω"},
      {4.7e7f, "47.0MΩ"},
      {1e7f, "10.0MΩ"},
      {4.7e8f, " 470MΩ"},
      // Whole values keep six characters, the unit at the right end.
      {5.0f, "    5Ω"},
      {0.0f, "    0Ω"},
      // Fractions keep what fits in front of the unit.
      {12.5f, " 12.5Ω"},
      {4.75f, " 4.75Ω"},
      {4.756f, " 4.75Ω"},
      {999.5f, "  999Ω"},
      {9999.5f, " 9.9kΩ"},
      {999999.6f, " 999kΩ"},
      // Below 0.01 Ω, where the ohms would read 0.00, milliohms; below
      // 0.01 mΩ the exponent of the ohms.
      {0.001f, "1.00mΩ"},
      {0.0022f, "2.20mΩ"},
      {0.01f / 3.0f, "3.33mΩ"},
      {0.00005f, "0.05mΩ"},
      {9e-6f, " 9E-6Ω"},
      {1e-10f, "1E-10Ω"},
      // Beyond three whole megohm digits gigohms, then the exponent of the ohms.
      {4.7e9f, "4.70GΩ"},
      {4.7e10f, "47.0GΩ"},
      {4.7e11f, " 470GΩ"},
      {4.7e12f, " 4E12Ω"},
      {1e16f, " 1E16Ω"},
      {3.4e38f, " 3E38Ω"},
      // Negative values keep their sign.
      {-47.0f, "  -47Ω"},
      {-0.47f, "-0.47Ω"},
      {-150.5f, " -150Ω"},
      {-4700.0f, "-4.7kΩ"},
      {-47000.0f, " -47kΩ"},
      {-470000.0f, "-470kΩ"},
      {-4.7e6f, "-4.7MΩ"},
      {-4.7e9f, "-4.7GΩ"},
      {-0.001f, "-1.0mΩ"},
      {-1e15f, "-1E15Ω"},
      {-3.4e38f, "-3E38Ω"},
      {-1e-9f, "-1E-9Ω"},
      // Only an exponent with a sign and two digits leaves no cell for the unit.
      {-1e-10f, "-1E-10"},
  });
}

// The float's last-place noise is taken away before the digits are cut.
TEST(FmtOhms, NoiseOfSinglePrecisionDecidesNoDigit) {
  expect_labels({
      {799.99994f, "  800Ω"},
      {std::nextafter(1000.0f, 0.0f), " 1.0kΩ"},
      {std::nextafter(1e6f, 0.0f), "1.00MΩ"},
      {std::nextafter(4.7f, 0.0f), "  4.7Ω"},
      {99.99f, " 99.9Ω"},
  });
}

TEST(FmtOhms, UnknownValuesShowTheMarker) {
  for (const float unknown : {NAN, INFINITY, -INFINITY}) expect_labels({{unknown, "  --- "}});
}

}  // namespace
}  // namespace voltrix
