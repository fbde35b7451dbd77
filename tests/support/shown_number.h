// An independent reading of what a display shows, and the values to try it
// on, for the property tests of the display operations (engvalue and the time
// ladders).
//
// The reader knows only what a user sees: blanks, a number (sign, digits, a
// point, an "E" exponent), a unit from the display's own list. It shares no
// code with the operations; it reads the number with strtold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace voltrix::testing {

// A unit a display may end its number with: its text as it follows the
// number (UTF-8, blanks included: " mS"), its worth in base units, and the most
// whole digits a fixed number in it may have.
struct ShownUnit {
  std::string text;
  double worth;
  int whole;
};

// The parts of a number as a display writes it: [-+]digits[.digits][E[-]digits].
struct NumberParts {
  char sign = 0;  // '-', '+' or none
  std::string whole, fraction, exponent;
  bool has_exponent = false;
};

// Splits `text` into its parts; false unless all of it is such a number.
inline bool split_number(const std::string& text, NumberParts& parts) {
  std::size_t at = 0;
  const auto digits = [&](std::string& into) {
    const std::size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    into.assign(text, from, at - from);
    return at > from;
  };
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) parts.sign = text[at++];
  if (!digits(parts.whole)) return false;
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!digits(parts.fraction)) return false;
  }
  if (at < text.size() && text[at] == 'E') {
    parts.has_exponent = true;
    const bool minus = ++at < text.size() && text[at] == '-';
    if (minus) ++at;
    if (!digits(parts.exponent)) return false;
    if (minus) parts.exponent.insert(0, 1, '-');
  }
  return at == text.size();
}

// What a room text says.
struct ShownNumber {
  long double value = 0;       // in base units (long: 1.8E308 shows the largest double)
  long double last_digit = 0;  // the worth of its last shown digit, in base units
  int significant = 0;    // digits from the first that is not 0
  bool negative = false;
  bool exponent = false;  // written as mantissa E exponent
};

// Reads `room` against `units`; a failure names what is wrong.
inline ::testing::AssertionResult read_shown(Cp437Text room, const std::vector<ShownUnit>& units, ShownNumber& out) {
  std::string text = cp437_to_utf8(room);
  text.erase(text.find_last_not_of(' ') + 1);
  const ShownUnit* unit = nullptr;
  for (const ShownUnit& u : units) {  // the longest unit that ends the text
    if (text.size() >= u.text.size() && text.compare(text.size() - u.text.size(), u.text.size(), u.text) == 0 &&
        (unit == nullptr || u.text.size() > unit->text.size())) {
      unit = &u;
    }
  }
  if (unit == nullptr) return ::testing::AssertionFailure() << "no unit in \"" << cp437_to_utf8(room) << '"';
  std::string number = text.substr(0, text.size() - unit->text.size());
  number.erase(0, number.find_first_not_of(' '));
  NumberParts parts;
  if (!split_number(number, parts)) {
    return ::testing::AssertionFailure() << '"' << number << "\" is no number in \"" << cp437_to_utf8(room) << '"';
  }
  const std::string& whole = parts.whole;
  const std::string& fraction = parts.fraction;
  out.negative = parts.sign == '-';
  out.exponent = parts.has_exponent;
  const int power = out.exponent ? std::stoi(parts.exponent) : 0;
  if (out.exponent && (whole.size() != 1 || whole == "0")) {
    return ::testing::AssertionFailure() << "mantissa \"" << number << "\" is not one digit from 1 to 9";
  }
  if (!out.exponent && static_cast<int>(whole.size()) > unit->whole) {
    return ::testing::AssertionFailure() << '"' << number << "\" has more whole digits than " << unit->whole
                                         << " in \"" << cp437_to_utf8(room) << '"';
  }
  const std::string digits = whole + fraction;
  const std::size_t first = digits.find_first_not_of('0');
  out.significant = first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
  out.value = std::strtold(number.c_str(), nullptr) * unit->worth;
  out.last_digit = std::pow(10.0L, power - static_cast<int>(fraction.size())) * unit->worth;
  return ::testing::AssertionSuccess();
}

// The units of the displays as users meet them: the picture operations'
// (nano to milli, the base unit with `base_whole` digits, then `larger`
// prefixes), the resistances', the resistor labels', the time cells' (ps to
// s, min, h) and the change of current beside a standard part.
inline std::vector<ShownUnit> picture_units(const std::string& unit, int base_whole,
                                            const std::vector<std::string>& larger) {
  std::vector<ShownUnit> units = {{"n" + unit, 1e-9, 3}, {"µ" + unit, 1e-6, 3}, {"m" + unit, 1e-3, 3},
                                  {unit, 1, base_whole}};
  double worth = 1;
  for (const std::string& prefix : larger) units.push_back({prefix + unit, worth *= 1e3, 3});
  return units;
}
inline const std::vector<ShownUnit>& amp_units() {
  static const std::vector<ShownUnit> units = picture_units("A", 3, {"k"});
  return units;
}
inline const std::vector<ShownUnit>& volt_units() {
  static const std::vector<ShownUnit> units = picture_units("V", 4, {"k"});
  return units;
}
inline const std::vector<ShownUnit>& watt_units() {
  static const std::vector<ShownUnit> units = picture_units("W", 3, {"k", "M"});
  return units;
}
inline const std::vector<ShownUnit>& ohm_units() {
  static const std::vector<ShownUnit> units = {
      {"mΩ", 1e-3, 3}, {"Ω", 1, 3}, {"kΩ", 1e3, 3}, {"MΩ", 1e6, 3}, {"GΩ", 1e9, 3}};
  return units;
}
inline const std::vector<ShownUnit>& label_units() {
  static const std::vector<ShownUnit> units = {
      {"mΩ", 1e-3, 1}, {"Ω", 1, 3}, {"kΩ", 1e3, 3}, {"MΩ", 1e6, 3}, {"GΩ", 1e9, 3}};
  return units;
}
inline const std::vector<ShownUnit>& time_units() {
  static const std::vector<ShownUnit> units = {{" ps", 1e-12, 3}, {" ns", 1e-9, 3}, {" µs", 1e-6, 3},
                                               {" ms", 1e-3, 3},  {" s", 1, 3},      {" min", 60, 2},
                                               {" h", 3600, 3}};
  return units;
}
// The change reads in percent: "+1.01%" is 1.01.
inline const std::vector<ShownUnit>& percent_units() {
  static const std::vector<ShownUnit> units = {{"%", 1, 4}};
  return units;
}

// How a display cuts its digits.
enum class Cut { Rounded, Truncated };

// The spacing of floats at `value`: the double noise of one unit in the last place.
// What the guard rounding (12 significant digits) may move a value by before a
// truncating display cuts it: half a unit of its 12th digit, with room.
inline double guard_unit(double value) { return 1e-11 * std::fabs(value); }

// Checks that `room` is `cells` wide and states `value` truly: the marker and
// no digit for an unknown value; otherwise a number in one of `units` whose
// sign is the value's, which is zero only for zero, has at most six
// significant digits, and agrees with the value to its last digit (rounded:
// within half of it; truncated: below the value by less than one of it, the
// double's noise of a few units in its last place allowed either way).
inline ::testing::AssertionResult states_truly(Cp437Text room, int cells, double value, Cut cut,
                                               const std::vector<ShownUnit>& units, Cp437Text marker) {
  const std::string shown = cp437_to_utf8(room);
  if (static_cast<int>(room.size()) != cells) {
    return ::testing::AssertionFailure() << '"' << shown << "\" is " << room.size() << " cells, not " << cells;
  }
  if (!std::isfinite(value)) {
    if (room.view().find_first_of("0123456789") != std::string::npos || !(room == marker)) {
      return ::testing::AssertionFailure() << '"' << shown << "\" for " << value << " is not the marker";
    }
    return ::testing::AssertionSuccess();
  }
  ShownNumber n;
  if (auto read = read_shown(room, units, n); !read) return read << " for " << value;
  const auto fail = [&] { return ::testing::AssertionFailure() << '"' << shown << "\" for " << value << ": "; };
  if (value == 0) {
    if (n.value != 0 || n.negative) return fail() << "zero shows as something else";
    return ::testing::AssertionSuccess();
  }
  if (n.value == 0) return fail() << "a value that is not zero reads zero";
  if (n.negative != (value < 0)) return fail() << "wrong sign";
  if (n.significant > 6) return fail() << n.significant << " significant digits";
  const long double v = value;
  const long double slack = 1e-9L * std::fabs(v);  // the reader's own arithmetic
  if (cut == Cut::Rounded) {
    if (std::fabs(n.value - v) > n.last_digit / 2 + slack) return fail() << "not rounded to its last digit";
  } else {
    const long double noise = guard_unit(value) + slack;
    const long double shortfall = std::fabs(v) - std::fabs(n.value);
    if (shortfall < -noise) return fail() << "reads more than the value";
    if (shortfall >= n.last_digit + noise) return fail() << "drops a digit it has";
  }
  return ::testing::AssertionSuccess();
}

// Values to show: zero, the unknowns, the extremes of a double, the
// neighbours of every power of ten and of `edges` (both signs, a few units in
// the last place either way), the neighbours of halfway points of three and
// two decimals in every decade, and `random_count` values of log-uniform size
// and random sign over the whole range, denormals included.
inline std::vector<double> display_sample(const std::vector<double>& edges, int random_count, std::uint32_t seed) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,
                               -0.0,
                               std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN(),
                               kInf,
                               -kInf,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min()};
  const auto with_neighbours = [&](double centre) {
    for (const double sign : {1.0, -1.0}) {
      double near = static_cast<double>(sign * centre);
      if (!std::isfinite(near)) continue;
      values.push_back(near);
      double up = near, down = near;
      for (int k = 0; k < 4; ++k) {
        up = std::nextafter(up, kInf);
        down = std::nextafter(down, -kInf);
        values.push_back(up);
        values.push_back(down);
      }
    }
  };
  for (const double edge : edges) with_neighbours(edge);
  std::mt19937 rng(seed);
  for (int decade = -323; decade <= 308; ++decade) {
    with_neighbours(std::pow(10.0, decade));
    std::uniform_int_distribution<int> digits(100, 9999);
    for (int k = 0; k < 3; ++k) with_neighbours((digits(rng) + 0.5) * std::pow(10.0, decade - 3));
  }
  std::uniform_real_distribution<double> magnitude(-323.3, 308.25);
  std::bernoulli_distribution negative(0.5);
  for (int i = 0; i < random_count; ++i) {
    const auto v = static_cast<double>(std::pow(10.0, magnitude(rng)));
    values.push_back(negative(rng) ? -v : v);
  }
  values.erase(std::remove_if(values.begin() + 9, values.end(), [](double v) { return std::isinf(v); }), values.end());
  return values;
}

}  // namespace voltrix::testing
