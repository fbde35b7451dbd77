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
using namespace colour;
namespace {

using testing::ScriptedMachine;

using Display = void (*)(int, int, Colour, Colour, double);
using RoomText = Cp437String (*)(double);

struct DisplayCase {
  const char* name;
  Display display;
  RoomText room_text;
  double value;
  std::string text;  // UTF-8, ␣ written as a blank: the whole room
};

// Each case is written over a row of marks, so the test sees that the whole
// room is written and not a cell more.
void expect_pictures(const std::vector<DisplayCase>& cases) {
  for (const auto& c : cases) {
    ScriptedMachine m;
    FASTWRITE(Cp437String::repeated('x', 20), 10, 20, Attribute(kLightGrey, kBlack));
    c.display(10, 20, kLightRed, kBlack, c.value);
    const int room = static_cast<int>(utf8_to_cp437(c.text).size());
    EXPECT_EQ(m.text(10, 20, room), c.text) << c.name << " of " << c.value;
    EXPECT_EQ(m.text(10, 20 + room, 1), "x") << c.name << " of " << c.value << " writes past its room";
    EXPECT_EQ(cp437_to_utf8(c.room_text(c.value)), c.text) << c.name << " of " << c.value;
    EXPECT_EQ(m.attribute(10, 20), Attribute(kLightRed, kBlack).byte()) << c.name;
    EXPECT_EQ(m.attribute(10, 20 + room - 1), Attribute(kLightRed, kBlack).byte()) << c.name;
    // The line is ended: the cursor waits at column 1 of the next row.
    EXPECT_EQ(m.machine.cursor.row, 11) << c.name;
    EXPECT_EQ(m.machine.cursor.column, 1) << c.name;
  }
}

TEST(PictureOperations, PrintedTexts) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, 0.0, "  0.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.0005, "500.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.06321, " 63.21mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.16, "160.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 1.5, "  1.500A"},
      {"DISPVOLT", DISPVOLT, volts_text, 6.32, "   6.32V"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.63212055, "632.12mV"},
      {"DISPVOLT", DISPVOLT, volts_text, 4.7e-8, " 47.00nV"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.0123, " 12.30mV"},
      {"DISPVOLT", DISPVOLT, volts_text, 9999.0, "9999.00V"},
      {"DISPWATT", DISPWATT, watts_text, 0.25, "250.00mW"},
      {"DISPWATT", DISPWATT, watts_text, 2.5e-5, " 25.00µW"},
      {"DISPWATT", DISPWATT, watts_text, 12.0, " 12.000W"},
      {"DISPWATT", DISPWATT, watts_text, 1.92, "  1.920W"},
      {"DISPWATT", DISPWATT, watts_text, 5000.0, "  5.00kW"},
      {"DISPVSRC", DISPVSRC, source_volts_text, 5.0, "5.00V    "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 12.0, "12.00V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 120.0, "120.00V  "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 1200.0, "1200.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 0.012, " 12.00mV "},
      // Exactly 10 and exactly 100 take the four-digit picture.
      {"DISPVSRC", DISPVSRC, source_volts_text, 10.0, "  10.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 100.0, " 100.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 10.004, "10.00V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 99.99, "99.99V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 1000.0, "1000.00V "},
  });
}

TEST(PictureOperations, BandEdges) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, 9.9e-7, "990.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.9903e-7, "999.03nA"},  // above 9.99e-7, still nano
      {"DISPAMPS", DISPAMPS, amps_text, 9.991e-7, "  1.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.98e-4, "998.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.99e-4, "  1.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.998, "998.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.999, "  0.999A"},
      {"DISPAMPS", DISPAMPS, amps_text, 0.9992, "  0.999A"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.9992, "   1.00V"},
      {"DISPVSRC", DISPVSRC, source_volts_text, 0.999, "1.00V    "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 9.9e-7, "990.00nV "},
      {"DISPWATT", DISPWATT, watts_text, 9.991e-7, "  1.00µW"},
      {"DISPWATT", DISPWATT, watts_text, 0.9992, "  0.999W"},
      {"DISPWATT", DISPWATT, watts_text, 998.9, "998.900W"},
      {"DISPWATT", DISPWATT, watts_text, 999.0, "  1.00kW"},
  });
}

// The unit is chosen after rounding: a value that rounds past its picture
// takes the next unit's form, never the "%" overflow form.
TEST(PictureOperations, RoundingPastAPictureTakesTheNextForm) {
  expect_pictures({
      {"DISPVSRC", DISPVSRC, source_volts_text, 9.999, "10.00V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 99.999, "100.00V  "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 999.999, "1000.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, 9999.996, "10.00kV  "},
      {"DISPAMPS", DISPAMPS, amps_text, 0.0009995, "  1.00mA"},
      {"DISPAMPS", DISPAMPS, amps_text, 9.989999e-4, "999.00µA"},
      {"DISPAMPS", DISPAMPS, amps_text, 999.9996, "  1.00kA"},
      {"DISPAMPS", DISPAMPS, amps_text, 1234.5, "  1.23kA"},
      {"DISPVOLT", DISPVOLT, volts_text, 9999.996, " 10.00kV"},
      {"DISPWATT", DISPWATT, watts_text, 999994.0, "999.99kW"},
      {"DISPWATT", DISPWATT, watts_text, 999996.0, "  1.00MW"},
  });
}

TEST(PictureOperations, NegativeValuesTakeTheUnitOfTheirSize) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, -0.5, "-500.0mA"},
      {"DISPVOLT", DISPVOLT, volts_text, -12.0, " -12.00V"},
      {"DISPVOLT", DISPVOLT, volts_text, -9.5, "  -9.50V"},
      {"DISPWATT", DISPWATT, watts_text, -1e-7, "-100.0nW"},
      {"DISPAMPS", DISPAMPS, amps_text, -1e-8, "-10.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, -5.0, " -5.000A"},
      {"DISPAMPS", DISPAMPS, amps_text, -999.9, "-999.90A"},
      {"DISPVSRC", DISPVSRC, source_volts_text, -9.5, "-9.50V   "},
      {"DISPVSRC", DISPVSRC, source_volts_text, -10.0, " -10.00V "},
      {"DISPVSRC", DISPVSRC, source_volts_text, -1200.0, "-1200.00V"},
      {"DISPVSRC", DISPVSRC, source_volts_text, -0.005, " -5.00mV "},
  });
}

TEST(PictureOperations, ZeroIsNanoAndTinyValuesKeepTheirDigits) {
  expect_pictures({
      {"DISPAMPS", DISPAMPS, amps_text, 0.0, "  0.00nA"},
      {"DISPVOLT", DISPVOLT, volts_text, 0.0, "  0.00nV"},
      {"DISPWATT", DISPWATT, watts_text, 0.0, "  0.00nW"},
      {"DISPVSRC", DISPVSRC, source_volts_text, 0.0, "  0.00nV "},
      {"DISPAMPS", DISPAMPS, amps_text, -0.0, "  0.00nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 1e-11, "  0.01nA"},
      {"DISPAMPS", DISPAMPS, amps_text, 4.9e-12, "4.9E-12A"},
      {"DISPVOLT", DISPVOLT, volts_text, -1e-12, " -1E-12V"},
      {"DISPWATT", DISPWATT, watts_text, 1e-45, "1.0E-45W"},
      {"DISPWATT", DISPWATT, watts_text, 2.5e-300, " 3E-300W"},
  });
}

TEST(PictureOperations, UnknownValuesShowTheMarker) {
  for (const double unknown : {NAN, -NAN, INFINITY, -INFINITY}) {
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
  double value = 0.0005;
  const double before = value;
  DISPAMPS(3, 3, kLightRed, kBlack, value);
  DISPWATT(4, 3, kLightRed, kBlack, value);
  EXPECT_EQ(value, before);
}

struct OhmsCase {
  double value;
  std::string text;  // the room, UTF-8
};

void expect_ohms(const std::vector<OhmsCase>& cases) {
  for (const auto& c : cases) {
    ScriptedMachine m;
    FASTWRITE(Cp437String::repeated('x', 12), 19, 58, Attribute(kLightGrey, kBlack));
    DISPOHMS(19, 58, kLightRed, kBlack, c.value);
    EXPECT_EQ(utf8_to_cp437(c.text).size(), 9u) << c.text;
    EXPECT_EQ(m.text(19, 58, 10), c.text + "x") << "DISPOHMS of " << c.value;
    EXPECT_EQ(cp437_to_utf8(ohms_text(c.value)), c.text);
    EXPECT_EQ(m.attribute(19, 58), Attribute(kLightRed, kBlack).byte());
    EXPECT_EQ(m.attribute(19, 66), Attribute(kLightRed, kBlack).byte());
    // Written with PLACETEXT: the cursor stays behind the room, no line end.
    EXPECT_EQ(m.machine.cursor.row, 19);
    EXPECT_EQ(m.machine.cursor.column, 67);
  }
}

TEST(DispOhms, FormsThatStandAsTheyAre) {
  expect_ohms({
      {470.0, " 470.000Ω"},
      {4.7, "   4.7Ω  "},
      {1234.5678, "  1.234kΩ"},
      {4700000.0, "  4.700MΩ"},
      {-47.0, " -47.000Ω"},
      {47.0, "  47.000Ω"},
      {75.0, "  75.000Ω"},
      {47.25, "  47.25Ω "},
      {1.2345, "   1.234Ω"},
      {4700.0, "  4.700kΩ"},
      {4700.9, "  4.700kΩ"},
      {12345.0, " 12.345kΩ"},
      {123456.0, "123.456kΩ"},
      {999999.6, "999.999kΩ"},
      {1999.0, "  1.999kΩ"},
      {1234567.0, "  1.234MΩ"},
      {12345678.0, "  12.34MΩ"},
  });
}

TEST(DispOhms, MendedForms) {
  expect_ohms({
      // Below 1 Ω: like the one-digit form.
      {0.47, "   0.47Ω "},
      {0.5, "   0.5Ω  "},
      {0.0, "   0.000Ω"},
      {-0.47, "  -0.47Ω "},
      {0.001, "   0.001Ω"},
      // Exponent texts are read for their value, not cut as characters.
      {0.01 / 3.0, "   0.003Ω"},
      // Below 0.001 Ω milliohms, below 0.001 mΩ the exponent of the ohms.
      {0.0005, "  0.500mΩ"},
      {-0.0005, " -0.500mΩ"},
      {1.1e-7, "1.100E-7Ω"},
      // 10 MΩ and more: megohms, gigohms, then the exponent of the ohms.
      {1e7, "  10.00MΩ"},
      {4.7e7, "  47.00MΩ"},
      {4.7e8, " 470.00MΩ"},
      {4.7e9, "  4.700GΩ"},
      {4.7e10, "  47.00GΩ"},
      {4.7e11, " 470.00GΩ"},
      {4.7e12, "4.700E12Ω"},
      {1e13, "1.000E13Ω"},
      {3.4e38, "3.400E38Ω"},
      // A negative value keeps its sign and its unit by size.
      {-470.0, "-470.000Ω"},
      {-4700.0, " -4.700kΩ"},
      {-47000.0, "-47.000kΩ"},
      {-123456.0, "-123.45kΩ"},
      {-4.7e6, " -4.700MΩ"},
      {-4.7e13, "-4.70E13Ω"},
  });
}

// The digits are truncated from the value guarded to 12 significant digits,
// so the noise of double arithmetic decides no digit: 12 / 0.002 less 5700
// reads as the 300 it is, 200/3 as 66.666.
TEST(DispOhms, NoiseOfDoubleArithmeticDecidesNoDigit) {
  expect_ohms({
      {12 / 0.002 - 5700, " 300.000Ω"},
      {std::nextafter(300.0, 0.0), " 300.000Ω"},
      {std::nextafter(800.0, 0.0), " 800.000Ω"},
      {1 / (1 / 1000.0 + 1 / 4000.0), " 800.000Ω"},
      {std::nextafter(1000.0, 0.0), "  1.000kΩ"},
      {std::nextafter(75.0, 0.0), "  75.000Ω"},
      {std::nextafter(1e6, 0.0), "  1.000MΩ"},
      {200.0 / 3, "  66.666Ω"},
      // Values that are truly below stay below, however near.
      {799.99994, " 799.999Ω"},
      {299.9999999, " 299.999Ω"},
      {999.5, " 999.5Ω  "},
  });
}

TEST(DispOhms, UnknownValuesShowTheMarker) {
  for (const double unknown : {NAN, INFINITY, -INFINITY}) expect_ohms({{unknown, "     --- "}});
}

TEST(DispOhms, AShorterTotalLeavesNothingOfALongerOneBehind) {
  ScriptedMachine m;
  DISPOHMS(19, 58, kLightRed, kBlack, 470.0);
  DISPOHMS(19, 58, kLightRed, kBlack, 4.7);
  EXPECT_EQ(m.text(19, 58, 10), "   4.7Ω   ");
  DISPOHMS(19, 58, kLightRed, kBlack, NAN);
  EXPECT_EQ(m.text(19, 58, 10), "     ---  ");
  EXPECT_EQ(m.machine.cursor.column, 67);
}

}  // namespace
}  // namespace voltrix
