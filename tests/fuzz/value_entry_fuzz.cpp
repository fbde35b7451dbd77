// Both value entries, GETVALUE and GETOHMS, typed into with any keys: the
// line editor and the readers behind it. The first byte picks the entry and
// the field's width; every further byte is a key (the top eight are the
// editing keys Home, End, Left, Right, Ins, Del, Ctrl+Left, Ctrl+Right). An
// accepted value is what the reader makes of its text (engvalue's property
// tests hold the reader against one of their own): finite, a resistance above
// zero, never below the smallest normal double but for zero; nothing outside
// the field is written but a refusal's reason or a value's notice.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "console/arith.h"
#include "console/cp437.h"
#include "console/machine.h"
#include "console/numbers.h"
#include "console/key.h"
#include "toolkit/bottom_row.h"
#include "support/scripted_platform.h"
#include "engvalue/entry_notice.h"
#include "engvalue/value_entry.h"
#include "engvalue/value_reading.h"
#include "fuzz_check.h"

namespace {

using namespace voltrix::colour;

using voltrix::fuzz::require;

constexpr int kRow = 12;
constexpr int kColumn = 30;
constexpr voltrix::Key kEditingKeys[] = {voltrix::keys::kHome, voltrix::keys::kEnd,      voltrix::keys::kLeft,
                                         voltrix::keys::kRight, voltrix::keys::kIns,      voltrix::keys::kDel,
                                         voltrix::keys::kCtrlLeft, voltrix::keys::kCtrlRight};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool ohms = (data[0] & 0x80) != 0;
  const int width = 1 + data[0] % 12;
  voltrix::ScriptedPlatform platform;
  voltrix::Machine machine(platform);
  int faults = 0;
  const voltrix::FaultHandler counting([&] { ++faults; });
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] >= 0xF8) platform.press(kEditingKeys[data[i] - 0xF8]);
    else platform.press(voltrix::Key::character(data[i]));
  }
  std::string text;
  double result = -12345.0;
  bool accepted = false;
  try {
    if (ohms)
      voltrix::GETOHMS(
          text, {.row = kRow, .column = kColumn, .width = width, .foreground = kBrightWhite, .background = kBlue},
          result);
    else
      voltrix::GETVALUE(
          text, {.row = kRow, .column = kColumn, .width = width, .foreground = kBrightWhite, .background = kBlue},
          result);
    accepted = true;
  } catch (const voltrix::ScriptExhausted&) {
  }

  // What the reader makes of the text, with the unit of the field (GETVALUE's
  // is a volt field). The field hands its text back in UTF-8: as typed, in
  // code page 437 again.
  const voltrix::Cp437String typed = voltrix::utf8_to_cp437(text);
  const voltrix::ValueReading reading =
      voltrix::read_value(typed, ohms ? voltrix::EntryKind::Ohms : voltrix::EntryKind::Value,
                          ohms ? voltrix::FieldUnit::Ohms : voltrix::FieldUnit::Volts);
  const bool notice =
      accepted &&
      !voltrix::entry_notice(typed, reading, ohms ? voltrix::Quantity::Resistance : voltrix::Quantity::Voltage).empty();

  // Only the field (and its brackets) on its row were written, and the bottom
  // row while the field waits (its hint, a refusal's reason until the next
  // key): once Enter is taken, neither is left, only the notice of a value
  // taken as the user may not have meant it.
  for (int row = 1; row <= voltrix::kScreenRows; ++row) {
    for (int column = 1; column <= voltrix::kScreenColumns; ++column) {
      const bool field = row == kRow && column >= kColumn - 1 && column <= kColumn + width;
      const voltrix::Cell cell = machine.screen.at(row, column);
      if (row == voltrix::kBottomRow && !accepted) continue;
      if (row == voltrix::kBottomRow && notice &&
          voltrix::cell_attribute(cell) == voltrix::Attribute(voltrix::Colour::kBrightWhite, voltrix::Colour::kBlack)) {
        continue;
      }
      if (!field) require(cell == voltrix::kBlankCell, "a cell outside the field was written");
    }
  }
  if (!accepted) return 0;
  require(voltrix::reason_standing() == notice, "a notice without its reading, or a reading without its notice");
  require(static_cast<int>(typed.size()) <= width, "the text is longer than the field");
  require(!typed.empty(), "an empty text was accepted");
  require(std::isfinite(result), "an accepted value is not finite");
  require(reading.accepted(), "a text the reader refuses was accepted");
  require(result == reading.value, "the value differs from what its text reads");
  if (ohms) require(result > 0, "a resistance of zero or below was accepted");
  require(result == 0 || std::fabs(result) >= DBL_MIN, "a value below the normal doubles was accepted");
  return 0;
}
