// The picture operations and DISPOHMS on the scripted machine: the texts of
// their rooms and what they do with the colour and the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "engvalue/value_display.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

using testing::ScriptedMachine;

using Display = void (*)(int, int, int, int, float);
using RoomText = std::string (*)(float);

struct DisplayCase {
  const char* name;
  Display display;
  RoomText room_text;
  float value;
  std::string text;  // UTF-8, ␣ written as a blank: the whole room
};

// Each case is written over a row of marks, so the test sees that the whole
// room is written and not a cell more.
void expect_pictures(const std::vector<DisplayCase>& cases) {
  for (const auto& c : cases) {
    ScriptedMachine m;
    FASTWRITE(std::string(20, 'x'), 10, 20, 7);
    c.display(10, 20, 12, 0, c.value);
    const int room = static_cast<int>(utf8_to_cp437(c.text).size());
    EXPECT_EQ(m.text(10, 20, room), c.text) << c.name << " of " << c.value;
    EXPECT_EQ(m.text(10, 20 + room, 1), "x") << c.name << " of " << c.value << " writes past its room";
    EXPECT_EQ(cp437_to_utf8(c.room_text(c.value)), c.text) << c.name << " of " << c.value;
    EXPECT_EQ(m.attribute(10, 20), colour_attribute(12, 0)) << c.name;
    EXPECT_EQ(m.attribute(10, 20 + room - 1), colour_attribute(12, 0)) << c.name;
    // The line is ended: the cursor waits at column 1 of the next row.
    EXPECT_EQ(m.machine.cursor.row, 11) << c.name;
    EXPECT_EQ(m.machine.cursor.column, 1) << c.name;
  }
}

TEST(PictureOperations, PrintedTexts) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, 0.0f, "  0.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.0005f, "500.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.06321f, " 63.21mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.16f, "160.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 1.5f, "  1.500A"},
      {"DISPVOLT", DISPVOLT, volts_text, 6.32f, "   6.32V"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.63212055f, "632.12mV"},
      {"DISPVOLT", DISPVOLT, volts_text, 4.7e-8f, " 47.00nV"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.0123f, " 12.30mV"},
      {"DISPVOLT", DISPVOLT, volts_text, 9999.0f, "9999.00V"},
      {"DISPWATT", DISPWATT, watts_text, 0.25f, "250.00mW"},
      {"DISPWATT", DISPWATT, watts_text, 2.5e-5f, " 25.00µW"},
      {"DISPWATT", DISPWATT, watts_text, 12.0f, " 12.000W"},
      {"DISPWATT", DISPWATT, watts_text, 1.92f, "  1.920W"},
      {"DISPWATT", DISPWATT, watts_text, 5000.0f, "  5.00kW"},
      {"DISPVSRC", DISPVSRC, source_volts_text, 5.0f, "5.00V    "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 12.0f, "12.00V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 120.0f, "120.00V  "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 1200.0f, "1200.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 0.012f, " 12.00mV "},
      // Exactly 10 and exactly 100 take the four-digit picture.
      {"DISPVSRC", DISPVSRC, source_volts_text, 10.0f, "  10.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 100.0f, " 100.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 10.004f, "10.00V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 99.99f, "99.99V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 1000.0f, "1000.00V "},
  });
}

TEST(PictureOperations, BandEdges) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, 9.9e-7f, "990.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.9903e-7f, "999.03nA"},  // above 9.99e-7, still nano
      {"DISPAMPS", DISPAMPS, amps_text, 9.991e-7f, "  1.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.98e-4f, "998.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.99e-4f, "  1.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.998f, "998.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.999f, "  0.999A"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.9992f, "  0.999A"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.9992f, "   1.00V"},
      {"DISPVSRC", DISPVSRC, source_volts_text, 0.999f, "1.00V    "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 9.9e-7f, "990.00nV "},
      {"DISPWATT", DISPWATT, watts_text, 9.991e-7f, "  1.00µW"},
      {"DISPWATT", DISPWATT, watts_text, 0.9992f, "  0.999W"},
      {"DISPWATT", DISPWATT, watts_text, 998.9f, "998.900W"},
      {"DISPWATT", DISPWATT, watts_text, 999.0f, "  1.00kW"},
  });
}

// The unit is chosen after rounding: a value that rounds past its picture
// takes the next unit's form, never the "%" overflow form.
TEST(PictureOperations, RoundingPastAPictureTakesTheNextForm) {
  expect_pictures({
      {"DISPVSRC", DISPVSRC, source_volts_text, 9.999f, "10.00V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 99.999f, "100.00V  "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 999.999f, "1000.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 9999.996f, "10.00kV  "},
      {"DISPAMPS", DISPAMPS, amps_text, 0.0009995f, "  1.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.989999e-4f, "999.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 999.9996f, "  1.00kA"},
      {"DISPAMPS", DISPAMPS, amps_text, 1234.5f, "  1.23kA"},
      {"DISPVOLT", DISPVOLT, volts_text, 9999.996f, " 10.00kV"},
      {"DISPWATT", DISPWATT, watts_text, 999994.0f, "999.99kW"},
      {"DISPWATT", DISPWATT, watts_text, 999996.0f, "  1.00MW"},
  });
}

TEST(PictureOperations, NegativeValuesTakeTheUnitOfTheirSize) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, -0.5f, "-500.0mA"},
      {"DISPVOLT", DISPVOLT, volts_text, -12.0f, " -12.00V"},
      {"DISPVOLT", DISPVOLT, volts_text, -9.5f, "  -9.50V"},
      {"DISPWATT", DISPWATT, watts_text, -1e-7f, "-100.0nW"},
      {"DISPAMPS", DISPAMPS, amps_text, -1e-8f, "-10.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, -5.0f, " -5.000A"},
      {"DISPAMPS", DISPAMPS, amps_text, -999.9f, "-999.90A"},
      {"DISPVSRC", DISPVSRC, source_volts_text, -9.5f, "-9.50V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, -10.0f, " -10.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, -1200.0f, "-1200.00V"},
      {"DISPVSRC", DISPVSRC, source_volts_text, -0.005f, " -5.00mV "},
  });
}

TEST(PictureOperations, ZeroIsNanoAndTinyValuesKeepTheirDigits) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, 0.0f, "  0.00nA"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.0f, "  0.00nV"},
      {"DISPWATT", DISPWATT, watts_text, 0.0f, "  0.00nW"},
      {"DISPVSRC", DISPVSRC, source_volts_text, 0.0f, "  0.00nV "},
      {"DISPAMPS", DISPAMPS, amps_text, -0.0f, "  0.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 1e-11f, "  0.01nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 4.9e-12f, "4.9E-12A"},
      {"DISPVOLT", DISPVOLT, volts_text, -1e-12f, " -1E-12V"},
      {"DISPWATT", DISPWATT, watts_text, 1e-45f, "1.4E-45W"},
  });
}

TEST(PictureOperations, UnknownValuesShowTheMarker) {
  for (const float unknown : {NAN, -NAN, INFINITY, -INFINITY}) {
    expect_pictures({
        {"DISPAMPS", DISPAMPS, amps_text, unknown, "    --- "},
        {"DISPVOLT", DISPVOLT, volts_text, unknown, "    --- "},
        {"DISPWATT", DISPWATT, watts_text, unknown, "    --- "},
        {"DISPVSRC", DISPVSRC, source_volts_text, unknown, " ---     "},
    });
  }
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
  std::string text;  // the room, UTF-8
};

void expect_ohms(const std::vector<OhmsCase>& cases) {
  for (const auto& c : cases) {
    ScriptedMachine m;
    FASTWRITE(std::string(12, 'x'), 19, 58, 7);
    DISPOHMS(19, 58, 12, 0, c.value);
    EXPECT_EQ(utf8_to_cp437(c.text).size(), 9u) << c.text;
    EXPECT_EQ(m.text(19, 58, 10), c.text + "x") << "DISPOHMS of " << c.value;
    EXPECT_EQ(cp437_to_utf8(ohms_text(c.value)), c.text);
    EXPECT_EQ(m.attribute(19, 58), colour_attribute(12, 0));
    EXPECT_EQ(m.attribute(19, 66), colour_attribute(12, 0));
    // Written with PLACETEXT: the cursor stays behind the room, no line end.
    EXPECT_EQ(m.machine.cursor.row, 19);
    EXPECT_EQ(m.machine.cursor.column, 67);
  }
}

TEST(DispOhms, FormsThatStandAsTheyAre) {
  expect_ohms({
      {470.0f, " 470.000Ω"},
      {4.7f, "   4.7Ω  "},
      {1234.5678f, "  1.234kΩ"},
      {4700000.0f, "  4.700MΩ"},
      {-47.0f, " -47.000Ω"},
      {47.0f, "  47.000Ω"},
      {75.0f, "  75.000Ω"},
      {47.25f, "  47.25Ω "},
      {1.2345f, "   1.234Ω"},
      {4700.0f, "  4.700kΩ"},
      {4700.9f, "  4.700kΩ"},
      {12345.0f, " 12.345kΩ"},
      {123456.0f, "123.456kΩ"},
      {999999.6f, "999.999kΩ"},
      {1999.0f, "  1.999kΩ"},
      {1234567.0f, "  1.234MΩ"},
      {12345678.0f, "  12.34MΩ"},
  });
}

TEST(DispOhms, MendedForms) {
  expect_ohms({
      // Below 1 Ω: like the one-digit form.
      {0.47f, "   0.47Ω "},
      {0.5f, "   0.5Ω  "},
      {0.0f, "   0.000Ω"},
      {-0.47f, "  -0.47Ω "},
      {0.001f, "   0.001Ω"},
      // Exponent texts are read for their value, not cut as characters.
      {0.01f / 3.0f, "   0.003Ω"},
      // Below 0.001 Ω milliohms, below 0.001 mΩ the exponent of the ohms.
      {0.0005f, "  0.500mΩ"},
      {-0.0005f, " -0.500mΩ"},
      {1.1e-7f, "1.100E-7Ω"},
      // 10 MΩ and more: megohms, gigohms, then the exponent of the ohms.
      {1e7f, "  10.00MΩ"},
      {4.7e7f, "  47.00MΩ"},
      {4.7e8f, " 470.00MΩ"},
      {4.7e9f, "  4.700GΩ"},
      {4.7e10f, "  47.00GΩ"},
      {4.7e11f, " 470.00GΩ"},
      {4.7e12f, "4.700E12Ω"},
      {1e13f, "1.000E13Ω"},
      {3.4e38f, "3.400E38Ω"},
      // A negative value keeps its sign and its unit by size.
      {-470.0f, "-470.000Ω"},
      {-4700.0f, " -4.700kΩ"},
      {-47000.0f, "-47.000kΩ"},
      {-123456.0f, "-123.45kΩ"},
      {-4.7e6f, " -4.700MΩ"},
      {-4.7e13f, "-4.70E13Ω"},
  });
}

// The digits are truncated after the float's last-place noise is taken away:
// 1 kΩ ∥ 4 kΩ in single precision is 799.99994, and reads as the 800 it is.
TEST(DispOhms, NoiseOfSinglePrecisionDecidesNoDigit) {
  expect_ohms({
      {799.99994f, " 800.000Ω"},
      {std::nextafter(800.0f, 0.0f), " 800.000Ω"},
      {std::nextafter(1000.0f, 0.0f), "  1.000kΩ"},
      {74.99999f, "  75.000Ω"},
      {999999.94f, "  1.000MΩ"},
      // Values that are a digit below stay below.
      {799.999f, " 799.999Ω"},
      {999.5f, " 999.5Ω  "},
  });
}

TEST(DispOhms, UnknownValuesShowTheMarker) {
  for (const float unknown : {NAN, INFINITY, -INFINITY}) expect_ohms({{unknown, "     --- "}});
}

TEST(DispOhms, AShorterTotalLeavesNothingOfALongerOneBehind) {
  ScriptedMachine m;
  DISPOHMS(19, 58, 12, 0, 470.0f);
  DISPOHMS(19, 58, 12, 0, 4.7f);
  EXPECT_EQ(m.text(19, 58, 10), "   4.7Ω   ");
  DISPOHMS(19, 58, 12, 0, NAN);
  EXPECT_EQ(m.text(19, 58, 10), "     ---  ");
  EXPECT_EQ(m.machine.cursor.column, 67);
}

}  // namespace
}  // namespace voltrix
