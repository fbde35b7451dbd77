// GETVALUE and GETOHMS.
#include "engvalue/value_entry.h"

#include <optional>

#include "console/arith.h"
#include "console/numbers.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// The number rounded once to single precision; nothing when it lies beyond
// that range, after the installed error trap has shown its message.
std::optional<float> stored(double number) {
  try {
    return to_single(number);
  } catch (const RuntimeFault&) {
    handle_fault();
    return std::nullopt;
  }
}

// The submultiple letters of GETVALUE, applied as divisions.
double submultiple(const std::string& text, double number) {
  switch (text.back()) {
    case 'p': case 'P': return number / 1e12;
    case 'n': case 'N': return number / 1e9;
    case 'u': case 'U': return number / 1e6;
    case 'm': case 'M': return number / 1e3;
    default: return number;
  }
}

// The multiplier letters of GETOHMS.
double multiplier(const std::string& text, double number) {
  switch (text.back()) {
    case 'k': case 'K': return number * 1e3;
    case 'M': case 'm': return number * 1e6;
    default: return number;
  }
}

// Opens the field with no prompt and returns the text typed up to Enter; every
// caller passes a positive width, so the field starts empty.
std::string open_field(int row, int column, int width, int foreground, int background, const std::string& text) {
  return LINEEDIT(row, column, width, foreground, background, "", text);
}

}  // namespace

void GETVALUE(std::string& text, int row, int column, int width, int foreground, int background, float& result) {
  for (;;) {
    text = open_field(row, column, width, foreground, background, text);
    const std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? std::string::npos : first);
    if (text.empty()) continue;

    double number;
    if (text.front() == '-') {
      number = decimal_read(text);
    } else if (text.front() == '.') {
      // A value typed with a leading point is taken in micro-units.
      number = decimal_read(text) / 1e6;
    } else if (begins_with_digit(text)) {
      number = submultiple(text, decimal_read(text));
    } else {
      continue;
    }
    if (const auto value = stored(number)) {
      result = *value;
      return;
    }
  }
}

void GETOHMS(std::string& text, int row, int column, int width, int foreground, int background, float& result) {
  for (;;) {
    text = open_field(row, column, width, foreground, background, text);
    if (text.empty() || text == "0") continue;
    if (const auto value = stored(multiplier(text, decimal_read(text)))) {
      result = *value;
      return;
    }
  }
}

}  // namespace voltrix
