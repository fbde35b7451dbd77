// The picture operations and DISPOHMS on the scripted machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "engvalue/value_display.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

using testing::ScriptedMachine;

using Display = void (*)(int, int, int, int, float);

// The cells written from (row, column) on, as UTF-8: up to the first cell that
// still holds the untouched character 0, so trailing blanks count.
std::string written(const ScriptedMachine& m, int row, int column) {
  int count = 0;
  while (column + count <= 80 && m.machine.screen.character(row, column + count) != 0) ++count;
  return m.text(row, column, count);
}

struct DisplayCase {
  const char* name;
  Display display;
  float value;
  std::string text;  // UTF-8, ␣ written as a blank
};

void expect_pictures(const std::vector<DisplayCase>& cases) {
  for (const auto& c : cases) {
    ScriptedMachine m;
    c.display(10, 20, 12, 0, c.value);
    EXPECT_EQ(written(m, 10, 20), c.text) << c.name << " of " << c.value;
    EXPECT_EQ(m.attribute(10, 20), colour_attribute(12, 0)) << c.name;
    // The line is ended: the cursor waits at column 1 of the next row.
    EXPECT_EQ(m.machine.cursor.row, 11) << c.name;
    EXPECT_EQ(m.machine.cursor.column, 1) << c.name;
  }
}

TEST(PictureOperations, PrintedTexts) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, 0.0f, "  0.00nA"},
      {"DISPAMPS", DISPAMPS, 0.0005f, "500.00µA"},
      {"DISPAMPS", DISPAMPS, 0.06321f, " 63.21mA"},
      {"DISPAMPS", DISPAMPS, 1.5f, "  1.500A"},
      {"DISPVOLT", DISPVOLT, 6.32f, "   6.32V"},
      {"DISPVOLT", DISPVOLT, 4.7e-8f, " 47.00nV"},
      {"DISPVOLT", DISPVOLT, 0.0123f, " 12.30mV"},
      {"DISPVOLT", DISPVOLT, 9999.0f, "9999.00V"},
      {"DISPWATT", DISPWATT, 0.25f, "250.00mW"},
      {"DISPWATT", DISPWATT, 2.5e-5f, " 25.00µW"},
      {"DISPWATT", DISPWATT, 12.0f, " 12.000W"},
      {"DISPWATT", DISPWATT, 5000.0f, "  5.00kW"},
      {"DISPVSRC", DISPVSRC, 5.0f, "5.00V    "},
      {"DISPVSRC", DISPVSRC, 12.0f, "12.00V   "},
      {"DISPVSRC", DISPVSRC, 120.0f, "120.00V  "},
      {"DISPVSRC", DISPVSRC, 1200.0f, "1200.00V"},
      {"DISPVSRC", DISPVSRC, 0.012f, " 12.00mV"},
      // Exactly 10 and exactly 100 take the four-digit picture.
      {"DISPVSRC", DISPVSRC, 10.0f, "  10.00V"},
      {"DISPVSRC", DISPVSRC, 100.0f, " 100.00V"},
      {"DISPVSRC", DISPVSRC, 10.004f, "10.00V   "},
      {"DISPVSRC", DISPVSRC, 99.99f, "99.99V   "},
      {"DISPVSRC", DISPVSRC, 1000.0f, "1000.00V"},
      // Rounding past the picture gives the overflow form, never a cut.
      {"DISPVSRC", DISPVSRC, 9.999f, "%10.00V    "},
      {"DISPVSRC", DISPVSRC, 999.999f, "%1000.00V  "},
      {"DISPAMPS", DISPAMPS, 1234.5f, "%1234.500A"},
  });
}

TEST(PictureOperations, BandEdges) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, 9.9e-7f, "990.00nA"},
      {"DISPAMPS", DISPAMPS, 9.9903e-7f, "999.03nA"},  // above 9.99e-7, still nano
      {"DISPAMPS", DISPAMPS, 9.991e-7f, "  1.00µA"},
      {"DISPAMPS", DISPAMPS, 9.98e-4f, "998.00µA"},
      {"DISPAMPS", DISPAMPS, 9.99e-4f, "  1.00mA"},
      {"DISPAMPS", DISPAMPS, 0.998f, "998.00mA"},
      {"DISPAMPS", DISPAMPS, 0.999f, "  0.999A"},
      {"DISPAMPS", DISPAMPS, 0.9992f, "  0.999A"},
      {"DISPVOLT", DISPVOLT, 0.9992f, "   1.00V"},
      {"DISPVSRC", DISPVSRC, 0.999f, "1.00V    "},
      {"DISPVSRC", DISPVSRC, 9.9e-7f, "990.00nV"},
      {"DISPWATT", DISPWATT, 9.991e-7f, "  1.00µW"},
      {"DISPWATT", DISPWATT, 0.9992f, "  0.999W"},
      {"DISPWATT", DISPWATT, 998.9f, "998.900W"},
      {"DISPWATT", DISPWATT, 999.0f, "  1.00kW"},
  });
}

TEST(PictureOperations, ZeroAndNegativeValuesFallInTheNanoBand) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, 0.0f, "  0.00nA"},
      {"DISPVOLT", DISPVOLT, 0.0f, "  0.00nV"},
      {"DISPWATT", DISPWATT, 0.0f, "  0.00nW"},
      {"DISPVSRC", DISPVSRC, 0.0f, "  0.00nV"},
      {"DISPAMPS", DISPAMPS, -0.5f, "%-5.00E+08nA"},
      {"DISPVOLT", DISPVOLT, -12.0f, "%-1.20E+10nV"},
      {"DISPWATT", DISPWATT, -1e-7f, "%-100.00nW"},
      {"DISPAMPS", DISPAMPS, -1e-8f, "-10.00nA"},
  });
}

TEST(PictureOperations, TheValueIsNotChanged) {
  ScriptedMachine m;
  float value = 0.0005f;
  const float before = value;
  DISPAMPS(3, 3, 12, 0, value);
  DISPWATT(4, 3, 12, 0, value);
  EXPECT_EQ(value, before);
}

struct OhmsCase {
  float value;
  std::string text;
};

void expect_ohms(const std::vector<OhmsCase>& cases) {
  for (const auto& c : cases) {
    ScriptedMachine m;
    DISPOHMS(19, 58, 12, 0, c.value);
    // The text, then blanks to nine cells over whatever stood there.
    std::string shown = written(m, 19, 58);
    const std::size_t cells = utf8_to_cp437(shown).size();
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    EXPECT_EQ(shown, c.text) << "DISPOHMS of " << c.value;
    EXPECT_EQ(cells, std::max<std::size_t>(9, utf8_to_cp437(c.text).size())) << "DISPOHMS of " << c.value;
    EXPECT_EQ(m.attribute(19, 58), colour_attribute(12, 0));
    EXPECT_EQ(cp437_to_utf8(ohms_display_text(c.value)), c.text);
    // Written with PLACETEXT: the cursor stays behind the text, no line end.
    EXPECT_EQ(m.machine.cursor.row, 19);
    EXPECT_EQ(m.machine.cursor.column, 58 + static_cast<int>(ohms_display_text(c.value).size()));
  }
}

TEST(DispOhms, FormsThatStandAsTheyAre) {
  expect_ohms({
      {470.0f, " 470.000Ω"},
      {4.7f, "   4.7Ω"},
      {1234.5678f, "  1.234kΩ"},
      {4700000.0f, "  4.700MΩ"},
      {-47.0f, " -47.000Ω"},
      {47.0f, "  47.000Ω"},
      {47.25f, "  47.25Ω"},
      {1.2345f, "   1.234Ω"},
      {4700.0f, "  4.700kΩ"},
      {4700.9f, "  4.700kΩ"},
      {12345.0f, " 12.345kΩ"},
      {123456.0f, "123.456kΩ"},
      {999999.6f, "999.999kΩ"},
      {1999.0f, "  1.999kΩ"},
      {1234567.0f, "  1.234MΩ"},
  });
}

TEST(DispOhms, MendedForms) {
  expect_ohms({
      // Below 1 Ω: like the one-digit form.
      {0.47f, "   0.47Ω"},
      {0.5f, "   0.5Ω"},
      {0.0f, "   0.000Ω"},
      {-0.47f, "  -0.47Ω"},
      // Exponent texts are read for their value, not cut as characters.
      {0.01f / 3.0f, "   0.003Ω"},
      {1.1e-7f, "   0.000Ω"},
      // 10 MΩ and more: megohms in nine characters.
      {1e7f, "  10.00MΩ"},
      {12345678.0f, "  12.34MΩ"},
      {4.7e7f, "  47.00MΩ"},
      {4.7e8f, " 470.00MΩ"},
      {4.7e9f, "4700.00MΩ"},
      {4.7e10f, "47000.0MΩ"},
      {4.7e11f, " 470000MΩ"},
      {4.7e12f, "4700000MΩ"},
      {4.7e13f, "4.7E+07MΩ"},
      {1e13f, "  1E+07MΩ"},
      {3.4e38f, "3.4E+32MΩ"},
      // A negative value keeps its sign and its unit by magnitude.
      {-470.0f, "-470.000Ω"},
      {-4700.0f, " -4.700kΩ"},
      {-47000.0f, "-47.000kΩ"},
      {-123456.0f, "-123.45kΩ"},
      {-4.7e6f, " -4.700MΩ"},
      {-4.7e13f, " -4E+07MΩ"},
  });
}

}  // namespace
}  // namespace voltrix

namespace voltrix {
namespace {

TEST(DispOhms, AShorterTotalLeavesNothingOfALongerOneBehind) {
  testing::ScriptedMachine m;
  DISPOHMS(19, 58, 12, 0, 470.0f);
  DISPOHMS(19, 58, 12, 0, 4.7f);
  EXPECT_EQ(m.text(19, 58, 10), "   4.7Ω   ");
  EXPECT_EQ(m.machine.cursor.column, 65);
}

}  // namespace
}  // namespace voltrix
