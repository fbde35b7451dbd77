// Echoes of entered values.
#include "engvalue/value_echo.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/numbers.h"

namespace voltrix {
namespace {

struct Prefix {
  Cp437String letter;
  int exponent;
};

std::span<const Prefix> all_prefixes() {
  static const std::array<Prefix, 7> prefixes{
      {{"p"_cp, -12}, {"n"_cp, -9}, {"µ"_cp, -6}, {"m"_cp, -3}, {{}, 0}, {"k"_cp, 3}, {"M"_cp, 6}}};
  return prefixes;
}
std::span<const Prefix> ohm_prefixes() {
  static const std::array<Prefix, 3> prefixes{{{{}, 0}, {"k"_cp, 3}, {"M"_cp, 6}}};
  return prefixes;
}

// The number of `s` in a unit of 10^shift: the sign, the whole part, a point
// and the fraction. Nothing when its whole part would end in zeros below
// `lowest_place`, the power of ten the digits were rounded to: those would
// stand for digits that were rounded off.
std::optional<std::string> number_in_unit(const DecimalDigits& s, int shift, int lowest_place, bool zero_before_point) {
  const int whole = s.point - shift;
  const int length = static_cast<int>(s.digits.size());
  std::string text = s.negative ? "-" : "";
  if (whole <= 0) {
    text += zero_before_point ? "0." : ".";
    return text + std::string(static_cast<std::size_t>(-whole), '0') + s.digits;
  }
  if (length < whole) {
    if (shift < lowest_place) return std::nullopt;
    return text + s.digits + std::string(static_cast<std::size_t>(whole - length), '0');
  }
  text += s.digits.substr(0, static_cast<std::size_t>(whole));
  if (length > whole) text += "." + s.digits.substr(static_cast<std::size_t>(whole));
  return text;
}

// The short exponent form in the base unit: -1.5E-12.
std::string exponent_form(const DecimalDigits& s) {
  std::string text = s.negative ? "-" : "";
  text += s.digits.substr(0, 1);
  if (s.digits.size() > 1) text += "." + s.digits.substr(1);
  return text + "E" + std::to_string(s.point - 1);
}

// The prefixes in the order they are tried: first the one that puts the value
// between 1 and 1000 (the largest not above its first digit, the smallest when
// every one is), then the others by their distance from it, the larger first.
struct PrefixOrder {
  std::array<const Prefix*, 7> prefixes{};
  std::size_t count = 0;

  auto begin() const { return prefixes.begin(); }
  auto end() const { return prefixes.begin() + static_cast<std::ptrdiff_t>(count); }
};

PrefixOrder preferred(std::span<const Prefix> prefixes, const DecimalDigits& s) {
  int normal = 0;
  const int count = static_cast<int>(prefixes.size());
  for (int i = 0; i < count; ++i) {
    if (prefixes[static_cast<std::size_t>(i)].exponent <= s.point - 1) normal = i;
  }
  PrefixOrder order;
  order.prefixes[order.count++] = &prefixes[static_cast<std::size_t>(normal)];
  for (int distance = 1; distance < count; ++distance) {
    for (const int index : {normal + distance, normal - distance}) {
      if (index >= 0 && index < count) order.prefixes[order.count++] = &prefixes[static_cast<std::size_t>(index)];
    }
  }
  return order;
}

// The number (ASCII, which code page 437 shares), then the prefix's letter
// and the unit.
Cp437String echo_text(std::string_view number, const Prefix& prefix, Cp437Text unit) {
  Cp437String text = Cp437Text::bytes(number);
  text += prefix.letter;
  text += unit;
  return text;
}

// The echo of `value` with the given prefixes and unit (rules in the header).
Cp437String echo(double value, std::span<const Prefix> prefixes, Cp437Text unit, int cells) {
  if (cells <= 0) return {};
  Cp437String overflow = Cp437String::repeated('#', cells);
  if (!std::isfinite(value)) return overflow;
  const auto fits = [cells](const Cp437String& text) { return static_cast<int>(text.size()) <= cells; };
  DecimalDigits exact = guard_digits(value);
  exact.negative = exact.negative && !exact.digits.empty();  // no sign on zero
  if (exact.digits.empty()) {
    Cp437String zero = "0" + unit;
    return fits(zero) ? zero : overflow;
  }

  const int length = static_cast<int>(exact.digits.size());
  for (int keep = length; keep >= 1; --keep) {
    DecimalDigits s = exact;
    round_digits(s, keep);
    // Every place of an exact value is true; a rounded one is true down to
    // its last kept digit.
    const int lowest_place = keep == length ? std::numeric_limits<int>::min() : exact.point - keep;
    for (const Prefix* prefix : preferred(prefixes, s)) {
      for (const bool zero_before_point : {true, false}) {
        const auto number = number_in_unit(s, prefix->exponent, lowest_place, zero_before_point);
        if (!number) continue;
        Cp437String text = echo_text(*number, *prefix, unit);
        if (fits(text)) return text;
      }
    }
    Cp437String text = echo_text(exponent_form(s), Prefix{}, unit);
    if (fits(text)) return text;
  }
  return overflow;
}

}  // namespace

Cp437String volt_echo(double volts, int cells) { return echo(volts, all_prefixes(), "V", cells); }

Cp437String amp_echo(double amps, int cells) { return echo(amps, all_prefixes(), "A", cells); }

Cp437String ohm_echo(double ohms, int cells) { return echo(ohms, ohm_prefixes(), "Ω"_cp, cells); }

Cp437String farad_echo(double farads, int cells) { return echo(farads, all_prefixes(), "F", cells); }

Cp437String henry_echo(double henries, int cells) { return echo(henries, all_prefixes(), "H", cells); }

Cp437String watt_echo(double watts, int cells) { return echo(watts, all_prefixes(), "W", cells); }

}  // namespace voltrix
