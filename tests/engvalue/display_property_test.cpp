// Property tests of the value displays: for every operation, thousands of
// values over the whole double range, read back by an independent reader
// (support/shown_number.h): the text fills its room exactly, an unknown value
// shows the marker and no digit, and every other text states its value to the
// digits it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "support/scripted_machine.h"
#include "support/hunt.h"
#include "support/shown_number.h"

namespace voltrix {
namespace {

using testing::Cut;
using testing::ShownUnit;

struct Operation {
  const char* name;
  Cp437String (*room_text)(double);
  int cells;
  Cut cut;
  std::vector<ShownUnit> units;
  std::string marker;  // the room of an unknown value, UTF-8
};

const std::vector<Operation>& operations() {
  static const std::vector<Operation> all = {
      {"DISPAMPS", amps_text, 8, Cut::Rounded, testing::amp_units(), "    --- "},
      {"DISPVOLT", volts_text, 8, Cut::Rounded, testing::volt_units(), "    --- "},
      {"DISPWATT", watts_text, 8, Cut::Rounded, testing::watt_units(), "    --- "},
      {"DISPVSRC", source_volts_text, 9, Cut::Rounded, testing::volt_units(), " ---     "},
      {"DISPOHMS", ohms_text, 9, Cut::Truncated, testing::ohm_units(), "     --- "},
      {"FMTOHMS", FMTOHMS, 6, Cut::Truncated, testing::label_units(), "  --- "},
  };
  return all;
}

// Band limits, the edges of every unit and of every picture's rounding.
const std::vector<double>& edges() {
  static const std::vector<double> all = {9.991e-7, 9.99e-4, 0.999,     0.9995,   0.99995,  9.995,   9.9995,
                                          99.995,   99.9995, 999,       999.995,  999.9995, 9999.995, 99999.95,
                                          999995,   999999.5, 9.99995e6, 999.995e6, 1e-3 / 2, 5e-12,   5e-6,
                                          0.01,     0.005,   800,       360000e3, 600e3,    1.2e6,    6e-4, 300, 0.245, 0.255};
  return all;
}

TEST(DisplayProperties, EveryTextFillsItsRoomAndStatesItsValue) {
  const int random_values = testing::problem_count(20000);
  const std::vector<double> sample = testing::display_sample(edges(), random_values, testing::hunt_seed(20240611));
  ASSERT_GT(sample.size(), static_cast<std::size_t>(random_values));
  const std::vector<double> values = testing::routine_share(sample);
  for (const Operation& op : operations()) {
    const Cp437String marker = utf8_to_cp437(op.marker);
    int failures = 0;
    for (const double value : values) {
      const Cp437String room = op.room_text(value);
      const auto truth = testing::states_truly(room, op.cells, value, op.cut, op.units, marker);
      // Only a label whose exponent has three digits (from 10^100 Ω, below
      // 10^-99 Ω) or, negative, a sign and two (below 10^-9 Ω in size), keeps
      // the exponent's digits without the unit; the reader is told where it
      // stands.
      if (!truth && std::string(op.name) == "FMTOHMS" && room.view().find('E') != std::string::npos &&
          testing::states_truly(room + "Ω"_cp, op.cells + 1, value, op.cut, op.units, marker)) {
        continue;
      }
      // A negative label below 10^-99 Ω does not fit even so: "######".
      if (!truth && std::string(op.name) == "FMTOHMS" && value < 0 && value > -1e-99 && room == "######") continue;
      EXPECT_TRUE(truth) << op.name;
      if (!truth && ++failures >= 10) break;
    }
  }
}

// The operations write exactly their room text, whatever the value.
TEST(DisplayProperties, TheOperationsWriteTheirRoomTexts) {
  using Display = void (*)(int, int, Colour, Colour, double);
  const struct {
    Display display;
    Cp437String (*room_text)(double);
  } pairs[] = {{DISPAMPS, amps_text}, {DISPVOLT, volts_text}, {DISPWATT, watts_text}, {DISPVSRC, source_volts_text},
               {DISPOHMS, ohms_text}};
  for (const double value : testing::routine_share(testing::display_sample({}, 200, 7))) {
    for (const auto& pair : pairs) {
      testing::ScriptedMachine m;
      pair.display(12, 30, Colour::kLightRed, Colour::kBlack, value);
      const Cp437String room = pair.room_text(value);
      EXPECT_EQ(m.text(12, 30, static_cast<int>(room.size())), cp437_to_utf8(room)) << value;
    }
  }
}

}  // namespace
}  // namespace voltrix
