// The decimal reading on any text, against a model: the blanks, tabs and line
// feeds dropped, the longest prefix that is a number (sign, digits with one
// point, an exponent with E or D only when a digit follows), read by the C
// library's strtod (the C locale: the program never sets another for numbers).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/numbers.h"
#include "fuzz_check.h"

namespace {

using voltrix::fuzz::require;

bool digit(char c) { return c >= '0' && c <= '9'; }

double model(const std::string& text) {
  std::string s;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  std::size_t i = 0;
  std::string number;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) number += s[i++];
  bool any_digit = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (digit(s[i])) {
      any_digit = true;
      number += s[i];
    } else if (s[i] == '.' && !point) {
      point = true;
      number += '.';
    } else {
      break;
    }
  }
  if (!any_digit) return 0.0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) exponent += s[j++];
    if (j < s.size() && digit(s[j])) {
      while (j < s.size() && digit(s[j])) exponent += s[j++];
      number += exponent;
    }
  }
  // strtod gives infinity beyond the range of a double and rounds what lies
  // below it to the nearest double, subnormal or zero.
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double read = voltrix::decimal_read(text);
  const double expected = model(text);
  require(!std::isnan(read), "a reading that is not a number");
  require(read == expected && std::signbit(read) == std::signbit(expected), "the reading differs from strtod's");
  require(voltrix::begins_with_digit(text) == (size > 0 && digit(text[0])), "begins_with_digit is wrong");
  return 0;
}
