// FMTOHMS labels, and a sweep that both resistance texts state their value.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/numbers.h"
#include "engvalue/format1.h"
#include "engvalue/value_display.h"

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
      {9999999.0f, "9.99MΩ"},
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
      {0.01f / 3.0f, " 0.00Ω"},
      // Beyond four whole megohm digits: the short exponent of the megohms.
      {4.7e9f, "4700MΩ"},
      {4.7e10f, " 4E4MΩ"},
      {1e16f, "1E10MΩ"},
      // Negative values keep their sign.
      {-47.0f, "  -47Ω"},
      {-0.47f, "-0.47Ω"},
      {-150.5f, " -150Ω"},
      {-4700.0f, "-4.7kΩ"},
      {-47000.0f, " -47kΩ"},
      {-470000.0f, "-470kΩ"},
      {-4.7e6f, "-4.7MΩ"},
      {-4.7e9f, "-4E3MΩ"},
      // Where the megohms with their sign would need seven cells, the ohms'
      // exponent keeps the label in six.
      {-1e15f, "-1E9MΩ"},
      {-1e16f, "-1E16Ω"},
      {-4.7e20f, "-4E20Ω"},
      {-3.4e38f, "-3E38Ω"},
  });
}

// What a resistance text says: the number before its unit, in ohms, and the
// worth of its last digit.
struct Reading {
  double ohms;
  double last_digit;
};

Reading read_text(const std::string& utf8) {
  static const std::regex form(R"(^ *(-?)(\d+)(?:\.(\d+))?(?:E\+?(\d+))?(k|M)?Ω$)");
  std::smatch match;
  EXPECT_TRUE(std::regex_match(utf8, match, form)) << '"' << utf8 << "\" is no number with a unit";
  if (match.empty()) return {NAN, 0};
  const double unit = match[5] == "k" ? 1e3 : match[5] == "M" ? 1e6 : 1.0;
  const int decimals = static_cast<int>(match[3].length());
  const int exponent = match[4].matched ? std::stoi(match[4]) : 0;
  const double number = decimal_read(match[1].str() + match[2].str() + "." + match[3].str()) * std::pow(10.0, exponent);
  return {number * unit, std::pow(10.0, exponent - decimals) * unit};
}

// Every text cuts the 7-digit decimal text: its number is that value
// truncated at its last digit, never more, never a digit less than it.
void expect_states(const std::string& utf8, float value) {
  const Reading r = read_text(utf8);
  const double exact = decimal_read(decimal_text(value));
  const double shortfall = std::fabs(exact) - std::fabs(r.ohms);
  EXPECT_TRUE(r.ohms == 0 || std::signbit(r.ohms) == std::signbit(exact)) << utf8 << " for " << decimal_text(value);
  EXPECT_GE(shortfall, -1e-9 * std::fabs(exact)) << utf8 << " for " << decimal_text(value);
  EXPECT_LT(shortfall, r.last_digit * (1 + 1e-9)) << utf8 << " for " << decimal_text(value);
}

TEST(ResistanceTexts, StateTheirValueForEveryMagnitude) {
  const std::vector<double> mantissas = {1, 1.05, 1.5, 2.2, 3.3333333, 4.7, 5.6, 6.8, 9.99, 9.9999999};
  for (int exponent = -8; exponent <= 20; ++exponent) {
    for (const double mantissa : mantissas) {
      for (const double sign : {1.0, -1.0}) {
        const auto value = static_cast<float>(sign * mantissa * std::pow(10.0, exponent));
        const std::string label = cp437_to_utf8(FMTOHMS(value));
        const std::string shown = cp437_to_utf8(ohms_display_text(value));
        expect_states(label, value);
        expect_states(shown, value);
        // Six characters for every label, whatever the sign and size.
        EXPECT_EQ(FMTOHMS(value).size(), 6u) << label;
        EXPECT_LE(ohms_display_text(value).size(), 9u) << shown;
      }
    }
  }
}

}  // namespace
}  // namespace voltrix
