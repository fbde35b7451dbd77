// The room, the unknown marker, and rounded numbers in a unit's cells.
#include "engvalue/room_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "console/cp437.h"
#include "console/numbers.h"

namespace voltrix {
namespace {

// The number of a rounded text ("-59.999"), read without the locale.
double number_of(const std::string& text) {
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// The guarded digits of `value` (`guarded` its guard_digits) in a unit of
// `size` base units. A power of ten moves the point of the guarded decimal,
// so nothing is rounded twice; the other units (a minute, an hour) divide
// first and guard the quotient.
DecimalDigits scaled_to(double value, const DecimalDigits& guarded, double size) {
  // The doubles nearest 10^-15 ... 10^15, rising.
  static constexpr std::array<double, 31> kPowers{1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
                                                  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,
                                                  1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,
                                                  1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15};
  const auto power = std::lower_bound(kPowers.begin(), kPowers.end(), size);
  if (power == kPowers.end() || *power != size) return guard_digits(value / size);
  DecimalDigits d = guarded;
  if (!d.digits.empty()) d.point -= static_cast<int>(power - kPowers.begin()) - 15;
  return d;
}

// Digits rounded to `decimals` decimals by the console's picture rounding,
// without blanks: "-0.50", "1000.00".
std::string fixed_text(const DecimalDigits& digits, int decimals) { return fixed_decimal_text(digits, decimals); }

// The number of digits before the point in a fixed text.
int whole_digits(std::string_view text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto start = std::find_if(text.begin(), text.end(), is_digit);
  const auto point = std::find(start, text.end(), '.');
  return static_cast<int>(point - start);
}

// rounded_in for a value whose guard digits are known.
std::optional<std::string> rounded_in(double value, const DecimalDigits& guarded, const Rung& rung, int cells) {
  const DecimalDigits scaled = scaled_to(value, guarded, rung.size);
  // Far too wide for any rung: no need to print its 40 digits.
  if (!scaled.digits.empty() && scaled.point > rung.whole + 1) return std::nullopt;
  for (int decimals = rung.decimals; decimals >= 0; --decimals) {
    std::string text = fixed_text(scaled, decimals);
    if (whole_digits(text) > rung.whole) return std::nullopt;
    if (rung.below > 0 && std::fabs(number_of(text)) >= rung.below) return std::nullopt;
    if (static_cast<int>(text.size()) <= cells) return text;
  }
  return std::nullopt;
}

}  // namespace

bool shown_as_unknown(double value) { return !std::isfinite(value); }

Cp437String in_room(std::string_view number, int field, Cp437Text unit, int room) {
  Cp437String text = Cp437String::blanks(field - static_cast<int>(number.size()));
  text += Cp437Text::bytes(number);
  text += unit;
  if (static_cast<int>(text.size()) < room) text.resize(static_cast<std::size_t>(room));
  return text;
}

Cp437String unknown_text(int room, int last) {
  const int before = last - static_cast<int>(kUnknownMarker.size());
  return left_aligned(Cp437String::blanks(before) + utf8_to_cp437(kUnknownMarker), room);
}

Cp437String right_aligned(Cp437Text text, int width) {
  return Cp437String::blanks(width - static_cast<int>(text.size())) + text;
}

Cp437String left_aligned(Cp437Text text, int width) {
  return text + Cp437String::blanks(width - static_cast<int>(text.size()));
}

bool reads_zero(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::optional<std::string> rounded_in(double value, const Rung& rung) { return rounded_in(value, rung, rung.field()); }

std::optional<std::string> rounded_in(double value, const Rung& rung, int cells) {
  return rounded_in(value, guard_digits(value), rung, cells);
}

std::string rounded_exponent(double value, int cells) {
  const DecimalDigits guarded_value = guard_digits(value);
  std::string text;
  for (int decimals = 3; decimals >= 0; --decimals) {
    DecimalDigits mantissa = guarded_value;
    round_digits(mantissa, 1 + decimals);  // 9.9996 to 10.000 moves the point
    const int exponent = mantissa.point - 1;
    mantissa.point = 1;
    text = fixed_text(mantissa, decimals) + "E" + std::to_string(exponent);
    if (static_cast<int>(text.size()) <= cells) return text;
  }
  return text;
}

Cp437String ladder_text(double value, const Ladder& ladder, std::size_t first) {
  const Rung& base = ladder.rungs[ladder.base];
  if (shown_as_unknown(value)) return unknown_text(ladder.room, base.field());
  const double v = value == 0 ? 0.0 : value;  // no sign on a negative zero
  const DecimalDigits guarded = guard_digits(v);
  for (std::size_t r = first; r < ladder.rungs.size(); ++r) {
    const Rung& rung = ladder.rungs[r];
    const auto number = rounded_in(v, guarded, rung, rung.field());
    if (!number) continue;
    if (v != 0 && reads_zero(*number)) break;
    return in_room(*number, rung.field(), rung.unit, ladder.room);
  }
  return in_room(rounded_exponent(v, base.field()), base.field(), base.unit, ladder.room);
}

}  // namespace voltrix
