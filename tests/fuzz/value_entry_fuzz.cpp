// Both value entries, GETVALUE and GETOHMS, typed into with any keys: the
// line editor and the readers behind it. The first byte picks the entry and
// the field's width; every further byte is a key (the top eight are the
// editing keys Home, End, Left, Right, Ins, Del, Ctrl+Left, Ctrl+Right). An
// accepted value is finite and what its text reads (the prefix letters
// applied, one rounding to single precision); nothing outside the field and
// the error line is written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "console/arith.h"
#include "console/machine.h"
#include "console/numbers.h"
#include "console/platform.h"
#include "console/scripted_platform.h"
#include "engvalue/value_entry.h"
#include "fuzz_check.h"

namespace {

using voltrix::fuzz::require;

constexpr int kRow = 12;
constexpr int kColumn = 30;
constexpr int kEditingScans[] = {71, 79, 75, 77, 82, 83, 115, 116};

// What the text of an accepted value reads, by the rules of the two entries.
std::optional<double> expected_value(bool ohms, const std::string& text) {
  const double number = voltrix::decimal_read(text);
  const char last = text.back();
  if (ohms) {
    if (last == 'k' || last == 'K') return number * 1e3;
    if (last == 'M' || last == 'm') return number * 1e6;
    return number;
  }
  if (text.front() == '-') return number;
  if (text.front() == '.') return number / 1e6;
  switch (last) {
    case 'p': case 'P': return number / 1e12;
    case 'n': case 'N': return number / 1e9;
    case 'u': case 'U': return number / 1e6;
    case 'm': case 'M': return number / 1e3;
    default: return number;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool ohms = (data[0] & 0x80) != 0;
  const int width = 1 + data[0] % 12;
  voltrix::ScriptedPlatform platform;
  voltrix::Machine machine(platform);
  int faults = 0;
  voltrix::install_fault_handler([&] { ++faults; });
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] >= 0xF8) platform.press(voltrix::extended_key(kEditingScans[data[i] - 0xF8]));
    else platform.type(std::string(1, static_cast<char>(data[i])));
  }
  std::string text;
  float result = -12345.0f;
  bool accepted = false;
  try {
    if (ohms) voltrix::GETOHMS(text, kRow, kColumn, width, 15, 1, result);
    else voltrix::GETVALUE(text, kRow, kColumn, width, 15, 1, result);
    accepted = true;
  } catch (const voltrix::ScriptExhausted&) {
  }
  voltrix::install_fault_handler(nullptr);

  // Only the field (and its brackets) on its row were written.
  for (int row = 1; row <= voltrix::kScreenRows; ++row) {
    for (int column = 1; column <= voltrix::kScreenColumns; ++column) {
      const bool field = row == kRow && column >= kColumn - 1 && column <= kColumn + width;
      if (!field) require(machine.screen.at(row, column) == voltrix::kBlankCell, "a cell outside the field was written");
    }
  }
  if (!accepted) return 0;
  require(static_cast<int>(text.size()) <= width, "the text is longer than the field");
  require(!text.empty(), "an empty text was accepted");
  require(std::isfinite(result), "an accepted value is not finite");
  if (ohms) require(text != "0", "GETOHMS accepted 0");
  if (!ohms) {
    require(text.front() == '-' || text.front() == '.' || (text.front() >= '0' && text.front() <= '9'),
            "GETVALUE accepted a text that starts with neither a digit, '-' nor '.'");
  }
  const double expected = *expected_value(ohms, text);
  require(static_cast<double>(result) == static_cast<double>(static_cast<float>(expected)),
          "the value differs from what its text reads");
  return 0;
}
