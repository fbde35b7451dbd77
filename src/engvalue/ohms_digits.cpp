// The noise-free digits of a resistance, and cutting them.
#include "engvalue/ohms_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace voltrix {
namespace {

// How far from the float its digits may lie: the noise a few single-precision
// operations leave behind.
constexpr int kNoiseUnits = 4;

// `value` rounded to `significant` digits in scientific notation ("8.0e+02").
std::string scientific(double value, int significant) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
  return std::string(buffer, result.ptr);
}

// The digits of a scientific text such as "-1.234e+03".
OhmsDigits from_scientific(const std::string& text) {
  OhmsDigits d;
  d.negative = text[0] == '-';
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t i = d.negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const int point = std::atoi(text.c_str() + e + 1) + 1;  // digits before the point
  const int length = static_cast<int>(digits.size());
  if (point <= 0) {
    d.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= length) {
    d.whole = digits + std::string(static_cast<std::size_t>(point - length), '0');
  } else {
    d.whole = digits.substr(0, static_cast<std::size_t>(point));
    d.fraction = digits.substr(static_cast<std::size_t>(point));
  }
  while (!d.whole.empty() && d.whole.front() == '0') d.whole.erase(d.whole.begin());
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  return d;
}

// Where the first significant digit stands: the whole digits before the
// point, or minus the zeros after it and one (so 0.047 gives -1).
int exponent_of(const OhmsDigits& digits) {
  if (!digits.whole.empty()) return static_cast<int>(digits.whole.size()) - 1;
  return -static_cast<int>(digits.fraction.find_first_not_of('0')) - 1;
}

}  // namespace

std::optional<OhmsDigits> ohms_digits(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return OhmsDigits{};
  const double v = value;
  const float magnitude = std::fabs(value);
  const float above = std::nextafter(magnitude, std::numeric_limits<float>::infinity());
  const double unit = std::isinf(above) ? magnitude - std::nextafter(magnitude, 0.0f) : above - magnitude;
  // Nine significant digits always give the float back, so the loop ends.
  std::string text;
  for (int significant = 1; significant <= 9; ++significant) {
    text = scientific(v, significant);
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    if (std::fabs(read - v) <= kNoiseUnits * unit) break;
  }
  return from_scientific(text);
}

OhmsDigits in_unit(const OhmsDigits& digits, int places) {
  OhmsDigits d;
  d.negative = digits.negative;
  std::string whole = digits.whole;
  std::string fraction = digits.fraction;
  for (; places < 0; ++places) {  // the point moves right
    whole += fraction.empty() ? '0' : fraction.front();
    if (!fraction.empty()) fraction.erase(fraction.begin());
  }
  const int length = static_cast<int>(whole.size());
  if (length > places) {
    d.whole = whole.substr(0, static_cast<std::size_t>(length - places));
    d.fraction = whole.substr(static_cast<std::size_t>(length - places)) + fraction;
  } else {
    d.fraction = std::string(static_cast<std::size_t>(places - length), '0') + whole + fraction;
  }
  while (!d.whole.empty() && d.whole.front() == '0') d.whole.erase(d.whole.begin());
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  return d;
}

std::string fixed_form(const OhmsDigits& digits, int decimals) {
  std::string text = digits.negative ? "-" : "";
  text += digits.whole.empty() ? "0" : digits.whole;
  if (decimals > 0) {
    std::string fraction = digits.fraction.substr(0, static_cast<std::size_t>(decimals));
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    text += "." + fraction;
  }
  return text;
}

std::string exponent_form(const OhmsDigits& digits, int mantissa_decimals) {
  const std::string all = digits.whole + digits.fraction;
  const std::string significant = all.substr(all.find_first_not_of('0'));
  std::string text = digits.negative ? "-" : "";
  text += significant.substr(0, 1);
  if (mantissa_decimals > 0) {
    std::string decimals = significant.substr(1, static_cast<std::size_t>(mantissa_decimals));
    decimals.resize(static_cast<std::size_t>(mantissa_decimals), '0');
    text += "." + decimals;
  }
  return text + "E" + std::to_string(exponent_of(digits));
}

std::string exponent_within(const OhmsDigits& digits, int cells) {
  for (int decimals = 3; decimals > 0; --decimals) {
    std::string text = exponent_form(digits, decimals);
    if (static_cast<int>(text.size()) <= cells) return text;
  }
  return exponent_form(digits, 0);
}

}  // namespace voltrix
