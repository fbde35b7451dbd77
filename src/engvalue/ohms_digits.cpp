// Taking the decimal text of a resistance apart into its digits.
#include "engvalue/ohms_digits.h"

#include <cmath>
#include <cstdlib>

#include "console/numbers.h"

namespace voltrix {

std::optional<OhmsDigits> ohms_digits(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  const std::string text = decimal_text(value);
  OhmsDigits d;
  d.negative = text[0] == '-';
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(1, e == std::string::npos ? std::string::npos : e - 1);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);

  // Significant digits and the place of the point among them.
  std::string digits;
  int point = -1;
  for (const char c : mantissa) {
    if (c == '.') {
      point = static_cast<int>(digits.size());
    } else {
      digits += c;
    }
  }
  if (point < 0) point = static_cast<int>(digits.size());
  point += exponent;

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

OhmsDigits in_unit(const OhmsDigits& digits, int places) {
  OhmsDigits d;
  d.negative = digits.negative;
  const int length = static_cast<int>(digits.whole.size());
  if (length > places) {
    d.whole = digits.whole.substr(0, static_cast<std::size_t>(length - places));
    d.fraction = digits.whole.substr(static_cast<std::size_t>(length - places)) + digits.fraction;
  } else {
    d.fraction = std::string(static_cast<std::size_t>(places - length), '0') + digits.whole + digits.fraction;
  }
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

std::string right_aligned(const std::string& text, int width) {
  const int pad = width - static_cast<int>(text.size());
  return pad > 0 ? std::string(static_cast<std::size_t>(pad), ' ') + text : text;
}

std::string exponent_form(const OhmsDigits& digits, int mantissa_decimals, bool with_plus) {
  const std::string all = digits.whole + digits.fraction;
  std::string text = digits.negative ? "-" : "";
  text += all.substr(0, 1);
  std::string decimals = all.substr(1, static_cast<std::size_t>(mantissa_decimals));
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  const int exponent = static_cast<int>(digits.whole.size()) - 1;
  text += with_plus ? "E+" : "E";
  if (with_plus && exponent < 10) text += '0';
  return text + std::to_string(exponent);
}

}  // namespace voltrix
