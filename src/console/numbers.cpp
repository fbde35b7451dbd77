// Numbers as text: the decimal text of a value, the decimal reading of a text,
// and printing through a picture.
//
// All rounding here works on the exact decimal expansion of the value (a
// double has a finite one), so a tie is a real tie and is broken away from
// zero, and a value stored a little above or below a tie goes the way it is
// stored. Nothing here depends on the C locale: the digits come from
// std::to_chars and the reading goes through std::from_chars.
#include "console/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace voltrix {

DecimalDigits exact_decimal(double value) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  if (value == 0.0) return d;
  // 767 significant digits is the most a double's expansion can need.
  char buffer[800];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 770);
  if (ec != std::errc()) return d;
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  d.point = std::stoi(text.substr(e + 1)) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

namespace {

// The digit of place `index` counted from the first digit of 0.D (0 is the
// first digit after the point of 0.D); zeros outside the digits.
char digit_at(const DecimalDigits& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// The integer part's digits, "" when it is zero.
std::string integer_digits(const DecimalDigits& d) {
  std::string out;
  for (int i = 0; i < d.point; ++i) out += digit_at(d, i);
  return out;
}

// `count` digits after the point.
std::string fraction_digits(const DecimalDigits& d, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += digit_at(d, d.point + i);
  return out;
}

// "E", the sign and at least two digits of the exponent.
std::string exponent_suffix(int exponent) {
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return std::string("E") + (exponent < 0 ? '-' : '+') + digits;
}

}  // namespace

void round_digits(DecimalDigits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  const bool up = keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(keep > 0 ? static_cast<std::size_t>(keep) : 0);
  if (up) {
    int i = static_cast<int>(d.digits.size()) - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

DecimalDigits guard_digits(double value) {
  DecimalDigits d = exact_decimal(value);
  round_digits(d, kGuardDigits);
  if (d.digits.empty()) d.point = 0;
  return d;
}

double guarded(double value) {
  if (!std::isfinite(value) || value == 0) return value;
  const DecimalDigits d = guard_digits(value);
  const std::string text = (d.negative ? "-." : ".") + d.digits + "e" + std::to_string(d.point);
  double out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

std::string decimal_text(float value) {
  const double v = value;
  if (std::isnan(v)) return " NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : " INF";
  const std::string sign = v < 0 ? "-" : " ";
  DecimalDigits d = exact_decimal(v);
  round_digits(d, 7);
  if (d.digits.empty()) return " 0";

  const int length = static_cast<int>(d.digits.size());
  // Fixed notation when it needs at most 7 digits, the zeros after the point
  // that lead the digits counted.
  const bool fixed = d.point >= 1 ? d.point <= 7 : -d.point + length <= 7;
  if (fixed) {
    if (d.point >= 1) {
      std::string text = integer_digits(d);
      if (length > d.point) text += "." + d.digits.substr(static_cast<std::size_t>(d.point));
      return sign + text;
    }
    return sign + "." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  }
  std::string mantissa = d.digits.substr(0, 1);
  if (length > 1) mantissa += "." + d.digits.substr(1);
  return sign + mantissa + exponent_suffix(d.point - 1);
}

double decimal_read(std::string_view text, int power_of_ten) {
  // Blanks, tabs and line feeds are dropped wherever they stand, as BASIC's
  // VAL does, so " 1 2" reads 12.
  std::string cleaned;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') cleaned += c;
  }

  std::size_t i = 0;
  bool negative = false;
  if (i < cleaned.size() && (cleaned[i] == '-' || cleaned[i] == '+')) negative = cleaned[i++] == '-';

  std::string mantissa;
  int mantissa_digits = 0;
  int integer_places = 0;
  int leading = -1;  // index among the digits of the first non-zero one
  bool in_fraction = false;
  for (; i < cleaned.size(); ++i) {
    const char c = cleaned[i];
    if (c >= '0' && c <= '9') {
      if (c != '0' && leading < 0) leading = mantissa_digits;
      mantissa += c;
      ++mantissa_digits;
      if (!in_fraction) ++integer_places;
    } else if (c == '.' && !in_fraction) {
      in_fraction = true;
      mantissa += c;
    } else {
      break;
    }
  }
  if (mantissa_digits == 0) return 0.0;

  // An exponent counts only when a digit follows the letter (and its sign).
  long exponent = 0;
  if (i < cleaned.size() && (cleaned[i] == 'E' || cleaned[i] == 'e' || cleaned[i] == 'D' || cleaned[i] == 'd')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < cleaned.size() && (cleaned[j] == '-' || cleaned[j] == '+')) exponent_negative = cleaned[j++] == '-';
    if (j < cleaned.size() && cleaned[j] >= '0' && cleaned[j] <= '9') {
      for (; j < cleaned.size() && cleaned[j] >= '0' && cleaned[j] <= '9'; ++j) {
        if (exponent < 100000) exponent = exponent * 10 + (cleaned[j] - '0');
      }
      if (exponent_negative) exponent = -exponent;
    }
  }
  exponent += power_of_ten;
  if (leading < 0) return negative ? -0.0 : 0.0;

  const std::string number = mantissa + "e" + std::to_string(exponent);
  double value = 0.0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: infinity for a huge value, zero for a tiny one.
    value = integer_places - leading - 1 + exponent > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

namespace {

// The picture's number field and what stands around it.
struct PictureField {
  std::string before, after;
  int positions = 0, decimals = 0;
  bool has_point = false;
};

// Nothing when the picture has no field.
std::optional<PictureField> picture_field(std::string_view picture) {
  // The number field: a run of '#', optionally with one '.' among or before them.
  std::size_t start = 0;
  while (start < picture.size() &&
         !(picture[start] == '#' || (picture[start] == '.' && start + 1 < picture.size() && picture[start + 1] == '#'))) {
    ++start;
  }
  if (start == picture.size()) return std::nullopt;
  PictureField f;
  std::size_t end = start;
  while (end < picture.size() && picture[end] == '#') ++f.positions, ++end;
  if (end < picture.size() && picture[end] == '.') {
    f.has_point = true;
    ++end;
    while (end < picture.size() && picture[end] == '#') ++f.decimals, ++end;
  }
  f.before = std::string(picture.substr(0, start));
  f.after = std::string(picture.substr(end));
  return f;
}

// The digits of a finite value through the field: rounded half away from
// zero to its decimals, right-aligned, or in the overflow forms.
std::string picture_of_digits(const PictureField& f, const DecimalDigits& d) {
  const std::string& before = f.before;
  const std::string& after = f.after;
  const int positions = f.positions, decimals = f.decimals;
  const bool has_point = f.has_point;
  const bool negative = d.negative && !d.digits.empty();
  const std::string sign = negative ? "-" : "";
  DecimalDigits rounded = d;
  round_digits(rounded, rounded.point + decimals);
  if (rounded.digits.empty()) rounded.point = 0;

  std::string whole = integer_digits(rounded);
  // A value below 1 shows its 0 only when a position is still free after the sign.
  if (whole.empty() && static_cast<int>(sign.size()) + 1 <= positions) whole = "0";
  const std::string fraction = has_point ? "." + fraction_digits(rounded, decimals) : "";
  const int needed = static_cast<int>(sign.size() + whole.size());

  if (needed <= positions) {
    return before + std::string(static_cast<std::size_t>(positions - needed), ' ') + sign + whole + fraction + after;
  }
  if (needed - positions <= 4) return before + "%" + sign + whole + fraction + after;

  // Far too wide: one digit before the point, the picture's decimals after it.
  DecimalDigits mantissa = d;
  round_digits(mantissa, 1 + decimals);
  std::string text = sign + digit_at(mantissa, 0);
  if (has_point) {
    text += '.';
    for (int k = 1; k <= decimals; ++k) text += digit_at(mantissa, k);
  }
  return before + "%" + text + exponent_suffix(mantissa.point - 1) + after;
}

}  // namespace

std::string picture_text(std::string_view picture, const DecimalDigits& value) {
  const std::optional<PictureField> f = picture_field(picture);
  if (!f) return std::string(picture);
  return picture_of_digits(*f, value);
}

bool begins_with_digit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

}  // namespace voltrix
