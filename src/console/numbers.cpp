// Numbers as text: the decimal text of a value, the decimal reading of a text,
// and printing through a picture.
//
// All rounding here works on the exact decimal expansion of the value (a
// double has a finite one), so a tie is a real tie and is broken away from
// zero, and a value stored a little above or below a tie goes the way it is
// stored. Nothing here depends on the C locale: the digits come from
// std::to_chars and the reading goes through std::from_chars.
#include "console/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace voltrix {

DecimalDigits exact_decimal(double value) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  if (value == 0.0 || !std::isfinite(value)) return d;
  // |value| = m x 2^e with m odd. With e < 0 it is m x 5^-e / 10^-e, whose
  // last digit other than 0 stands at 10^e: so the digits after the first
  // run from 10^(first place - 1) down to there, and to_chars is asked for
  // those and no more (up to 767 of them, for the smallest doubles); a whole
  // number has none after its units. One more than the first place is asked
  // where log10 could err at a power of ten; a 0 it adds is dropped.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int e = exponent - 53;
  while ((mantissa & 1u) == 0) {
    mantissa >>= 1;
    ++e;
  }
  const int first_place = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  const int precision = std::max(first_place - std::min(e, 0), 0);
  char buffer[800];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, precision);
  if (ec != std::errc()) return d;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t at = text.find('e');
  std::from_chars(text.data() + at + 1 + (text[at + 1] == '+'), end, d.point);
  ++d.point;
  // d.ddd...: the first digit, then those after the point, without the zeros that end them.
  std::size_t last = at;
  while (last > 2 && text[last - 1] == '0') --last;
  d.digits.reserve(last);
  d.digits += text[0];
  if (last > 2) d.digits.append(text.substr(2, last - 2));
  return d;
}

namespace {

// A few significant digits in a buffer (the shortest decimal of a double has
// at most 17), rounded there, without a string until they are final.
struct ShortDigits {
  char digits[32];
  int count = 0;
  int point = 0;  // 0.D times 10^point

  // Keeps the first `keep` digits, as round_digits does.
  void round(int keep) {
    if (keep >= count) return;
    const bool up = keep >= 0 && digits[keep] >= '5';
    count = keep > 0 ? keep : 0;
    if (up) {
      int i = count - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        // All nines (or none kept): a 1 carried into the next place.
        digits[0] = '1';
        count = 1;
        ++point;
      }
    }
    while (count > 0 && digits[count - 1] == '0') --count;
  }
};

// The shortest decimal that reads back as `value` (finite, not zero), as
// significant digits: at most 17, never ending in a zero.
ShortDigits shortest_digits(double value) {
  char buffer[32];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
  ShortDigits d;
  const char* at = buffer;  // d[.ddd]e±XX
  d.digits[d.count++] = *at++;
  if (*at == '.') {
    for (++at; *at != 'e'; ++at) d.digits[d.count++] = *at;
  }
  const bool negative_exponent = at[1] == '-';
  int exponent = 0;
  for (at += 2; at < end; ++at) exponent = exponent * 10 + (*at - '0');
  d.point = (negative_exponent ? -exponent : exponent) + 1;
  return d;
}

// significant_digits without the memory of recent answers.
DecimalDigits rounded_significant_digits(double value, int keep) {
  // The shortest decimal S that reads back as the value lies within half a
  // unit of its last binary place of the exact value x, and no decimal of
  // fewer digits lies between them (or S would not be the shortest). So
  // where S has `keep` digits or fewer, it is x rounded to them; otherwise
  // rounding S rounds x, unless S is itself a tie (its one digit past `keep`
  // a 5): then x may lie on either side, and is expanded exactly. That holds
  // while a unit of the last kept digit is far above a binary place: up to
  // 15 digits of a normal double. Beyond, and for the subnormal doubles
  // (whose binary places are coarser), every digit is taken from the exact
  // expansion.
  constexpr int kSafeDigits = 15;
  if (keep <= kSafeDigits && std::fabs(value) >= std::numeric_limits<double>::min()) {
    ShortDigits shortest = shortest_digits(value);
    const bool tie = keep >= 0 && shortest.count == keep + 1 && shortest.digits[keep] == '5';
    if (!tie) {
      shortest.round(keep);
      return DecimalDigits{std::signbit(value), std::string(shortest.digits, static_cast<std::size_t>(shortest.count)),
                           shortest.point};
    }
  }
  DecimalDigits d = exact_decimal(value);
  round_digits(d, keep);
  return d;
}

}  // namespace

DecimalDigits significant_digits(double value, int keep) {
  if (value == 0.0 || !std::isfinite(value)) return DecimalDigits{std::signbit(value), "", 0};
  // A display asks for the same value's digits several times (its size picks
  // the unit, each unit tried rounds it, the JSON writes it), so the last
  // answers are kept, a few slots chosen by the value's bits.
  struct Answer {
    std::uint64_t bits = 0;
    int keep = -1;
    DecimalDigits digits;
  };
  thread_local std::array<Answer, 256> answers;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Answer& answer = answers[(bits * 0x9E3779B97F4A7C15u) >> 56];
  if (answer.keep != keep || answer.bits != bits) {
    answer.digits = rounded_significant_digits(value, keep);
    answer.bits = bits;
    answer.keep = keep;
  }
  return answer.digits;
}

namespace {

// guarded without the memory of recent answers.
double guarded_anew(double value) {
  const DecimalDigits d = guard_digits(value);
  // The digits as a whole number times a power of ten: exact doubles both,
  // while the power is at most 10^22, so one multiplication or division
  // rounds the decimal correctly to the nearest double, as reading it would.
  double whole = 0;
  for (const char c : d.digits) whole = whole * 10 + (c - '0');
  const int power = d.point - static_cast<int>(d.digits.size());
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double out = 0;
  if (power >= 0 && power <= 22) {
    out = whole * kPowers[power];
  } else if (power < 0 && power >= -22) {
    out = whole / kPowers[-power];
  } else {
    const std::string text = d.digits + "e" + std::to_string(power);
    std::from_chars(text.data(), text.data() + text.size(), out);
  }
  return d.negative ? -out : out;
}

}  // namespace

double guarded(double value) {
  if (!std::isfinite(value) || value == 0) return value;
  // A display guards the same value several times (to pick its unit, to
  // compare it with a limit), so the last answers are kept, as for the digits.
  struct Answer {
    std::uint64_t bits = 0;
    double guarded = 0;  // 0 for a slot not used yet: no finite nonzero value guards to 0
  };
  thread_local std::array<Answer, 256> answers;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Answer& answer = answers[(bits * 0x9E3779B97F4A7C15u) >> 56];
  if (answer.guarded == 0 || answer.bits != bits) answer = {bits, guarded_anew(value)};
  return answer.guarded;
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
  DecimalDigits d = significant_digits(value, kGuardDigits);
  if (d.digits.empty()) d.point = 0;
  return d;
}

std::string decimal_text(float value) {
  const double v = value;
  if (std::isnan(v)) return " NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : " INF";
  const std::string sign = v < 0 ? "-" : " ";
  const DecimalDigits d = significant_digits(v, 7);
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
  // VAL does, so " 1 2" reads 12; a text without them is read as it is.
  std::string without_blanks;
  const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  if (std::any_of(text.begin(), text.end(), is_blank)) {
    for (const char c : text) {
      if (!is_blank(c)) without_blanks += c;
    }
    text = without_blanks;
  }

  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

  const std::size_t mantissa_start = i;
  int mantissa_digits = 0;
  int integer_places = 0;
  int leading = -1;  // index among the digits of the first non-zero one
  bool in_fraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (c != '0' && leading < 0) leading = mantissa_digits;
      ++mantissa_digits;
      if (!in_fraction) ++integer_places;
    } else if (c == '.' && !in_fraction) {
      in_fraction = true;
    } else {
      break;
    }
  }
  if (mantissa_digits == 0) return 0.0;
  const std::string_view mantissa = text.substr(mantissa_start, i - mantissa_start);

  // An exponent counts only when a digit follows the letter (and its sign).
  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent_negative = text[j++] == '-';
    if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j) {
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      }
      if (exponent_negative) exponent = -exponent;
    }
  }
  exponent += power_of_ten;
  if (leading < 0) return negative ? -0.0 : 0.0;

  // The mantissa as written, then "e" and the exponent: read once, so the
  // decimal is rounded once.
  std::array<char, 24> exponent_text{};
  exponent_text[0] = 'e';
  const char* exponent_end =
      std::to_chars(exponent_text.data() + 1, exponent_text.data() + exponent_text.size(), exponent).ptr;
  std::string number;
  const auto exponent_length = static_cast<std::size_t>(exponent_end - exponent_text.data());
  number.reserve(mantissa.size() + exponent_length);
  number.append(mantissa).append(exponent_text.data(), exponent_length);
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
  std::string_view before, after;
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
  f.before = picture.substr(0, start);
  f.after = picture.substr(end);
  return f;
}

// `d` rounded half away from zero to `decimals` decimals, and where the
// digits of the rounded value begin.
DecimalDigits rounded_to_decimals(const DecimalDigits& d, int decimals) {
  DecimalDigits rounded = d;
  round_digits(rounded, rounded.point + decimals);
  if (rounded.digits.empty()) rounded.point = 0;
  return rounded;
}

// Appends the number of `rounded` (already rounded to `decimals`): the sign,
// a 0 before the point where asked, the whole digits, the point and the
// decimals where there is a point.
void append_fixed(std::string& text, const DecimalDigits& rounded, bool negative, bool zero_before_point,
                  bool has_point, int decimals) {
  // Its length first, so that the characters go into room made once.
  const int whole = std::max(rounded.point, 0);
  const std::size_t start = text.size();
  text.resize(start + static_cast<std::size_t>((negative ? 1 : 0) + (zero_before_point ? 1 : 0) + whole +
                                               (has_point ? 1 + decimals : 0)));
  char* at = text.data() + start;
  if (negative) *at++ = '-';
  if (zero_before_point) *at++ = '0';
  for (int i = 0; i < whole; ++i) *at++ = digit_at(rounded, i);
  if (has_point) {
    *at++ = '.';
    for (int i = 0; i < decimals; ++i) *at++ = digit_at(rounded, rounded.point + i);
  }
}

// The digits of a finite value through the field: rounded half away from
// zero to its decimals, right-aligned, or in the overflow forms.
std::string picture_of_digits(const PictureField& f, const DecimalDigits& d) {
  const int positions = f.positions, decimals = f.decimals;
  const bool negative = d.negative && !d.digits.empty();
  const DecimalDigits rounded = rounded_to_decimals(d, decimals);
  const int sign = negative ? 1 : 0;
  const int whole = std::max(rounded.point, 0);
  // A value below 1 shows its 0 only when a position is still free after the sign.
  const bool zero_before_point = whole == 0 && sign + 1 <= positions;
  const int needed = sign + whole + (zero_before_point ? 1 : 0);

  std::string text;
  text.reserve(f.before.size() + static_cast<std::size_t>(std::max(positions, needed) + decimals + 8) +
               f.after.size());
  text += f.before;
  if (needed <= positions) {
    text.append(static_cast<std::size_t>(positions - needed), ' ');
  } else if (needed - positions > 4) {
    // Far too wide: one digit before the point, the picture's decimals after it.
    DecimalDigits mantissa = d;
    round_digits(mantissa, 1 + decimals);
    text += '%';
    if (negative) text += '-';
    text += digit_at(mantissa, 0);
    if (f.has_point) {
      text += '.';
      for (int k = 1; k <= decimals; ++k) text += digit_at(mantissa, k);
    }
    text += exponent_suffix(mantissa.point - 1);
    text += f.after;
    return text;
  } else {
    text += '%';
  }
  append_fixed(text, rounded, negative, zero_before_point, f.has_point, decimals);
  text += f.after;
  return text;
}

}  // namespace

std::string picture_text(std::string_view picture, const DecimalDigits& value) {
  const std::optional<PictureField> f = picture_field(picture);
  if (!f) return std::string(picture);
  return picture_of_digits(*f, value);
}

std::string fixed_decimal_text(const DecimalDigits& value, int decimals) {
  // The few digits of every display's value are rounded and written in
  // buffers, and the string is made once; the same text as below.
  constexpr int kShort = 32, kPlaces = 60;
  const int count = static_cast<int>(value.digits.size());
  if (count <= kShort && decimals >= 0 && decimals <= kPlaces && value.point <= kPlaces) {
    ShortDigits d;
    std::memcpy(d.digits, value.digits.data(), static_cast<std::size_t>(count));
    d.count = count;
    d.point = value.point;
    d.round(d.point + decimals);
    if (d.count == 0) d.point = 0;
    const auto digit = [&](int place) { return place >= 0 && place < d.count ? d.digits[place] : '0'; };
    char text[2 * kPlaces + 4];
    char* at = text;
    if (value.negative && count > 0) *at++ = '-';
    if (d.point <= 0) *at++ = '0';
    for (int i = 0; i < d.point; ++i) *at++ = digit(i);
    if (decimals > 0) {
      *at++ = '.';
      for (int i = 0; i < decimals; ++i) *at++ = digit(d.point + i);
    }
    return std::string(text, static_cast<std::size_t>(at - text));
  }
  const DecimalDigits rounded = rounded_to_decimals(value, decimals);
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(rounded.point, 1) + decimals + 3));
  append_fixed(text, rounded, value.negative && !value.digits.empty(), rounded.point <= 0, decimals > 0, decimals);
  return text;
}

bool begins_with_digit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

}  // namespace voltrix
