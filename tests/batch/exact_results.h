// Exact results for the batch's property tests: the exact value of a decimal
// and of a typed field (rational arithmetic, GMP), the reading of a shown text
// and the rules a display is held to, the values people type, and the
// standard parts worked out independently of the program.
#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "engvalue/value_reading.h"

namespace voltrix::testing::exact {

// ---------------------------------------------------------------------------
// Exact decimals.

inline mpq_class power_of_ten(int power) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
  return power < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// The exact value of a decimal: sign, digits, an optional point, an optional
// exponent ("-4.7", ".47", "1e-3"); nothing for anything else.
inline std::optional<mpq_class> exact_decimal(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string digits;
  int decimals = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits += text[i];
      if (point) ++decimals;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  int exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const std::string rest = text.substr(i + 1);
    if (rest.empty()) return std::nullopt;
    std::size_t used = 0;
    exponent = std::stoi(rest, &used);
    if (used != rest.size()) return std::nullopt;
  } else if (i != text.size()) {
    return std::nullopt;
  }
  mpq_class value(mpz_class(digits, 10));
  value *= power_of_ten(exponent - decimals);
  return negative ? mpq_class(-value) : value;
}

// A typed field's exact value, by the letters of its kind (4k7, 2m, .47, R47).
inline mpq_class exact_typed(const std::string& typed, EntryKind kind) {
  std::string text;
  for (const char c : typed) {
    if (c != ' ') text += c;
  }
  const std::string letters = kind == EntryKind::Ohms ? "kKmMrR" : "pPnNuUmM";
  const auto power_of = [&](char letter) {
    switch (letter) {
      case 'p': case 'P': return -12;
      case 'n': case 'N': return -9;
      case 'u': case 'U': return -6;
      case 'k': case 'K': return 3;
      case 'r': case 'R': return 0;
      case 'm': case 'M': return kind == EntryKind::Ohms ? 6 : -3;
      default: return 0;
    }
  };
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.erase(0, 1);
  }
  int power = 0;
  const std::size_t letter = text.find_first_of(letters);
  if (letter != std::string::npos) {
    power = power_of(text[letter]);
    if (letter + 1 < text.size()) {
      text = text.substr(0, letter) + "." + text.substr(letter + 1);  // 4k7, R47
      if (text[0] == '.') text = "0" + text;
    } else {
      text.erase(letter);
    }
  } else if (kind == EntryKind::Value && text[0] == '.') {
    power = -6;  // a leading point is micro-units
  }
  const std::optional<mpq_class> number = exact_decimal(text);
  EXPECT_TRUE(number) << typed;
  const mpq_class value = *number * power_of_ten(power);
  return negative ? mpq_class(-value) : value;
}

// The decimal text of an exact value whose denominator divides a power of ten
// up to 10^30; nothing for others.
inline std::optional<std::string> decimal_text(const mpq_class& q) {
  for (int places = 0; places <= 30; ++places) {
    const mpq_class scaled = q * power_of_ten(places);
    if (scaled.get_den() != 1) continue;
    mpz_class whole = abs(scaled.get_num());
    std::string digits = whole.get_str();
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, static_cast<std::size_t>(places) - digits.size() + 1, '0');
    if (places > 0) digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    return (q < 0 ? "-" : "") + digits;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Reading a shown text: its number, exactly, and the worth of its last digit.

struct Unit {
  std::string text;  // UTF-8, after the number: "mA", " µs", "kΩ"
  mpq_class worth;   // in base units
};

inline std::vector<Unit> prefixed(const std::string& unit, const std::vector<std::pair<std::string, int>>& prefixes) {
  std::vector<Unit> units;
  for (const auto& [prefix, power] : prefixes) units.push_back({prefix + unit, power_of_ten(power)});
  return units;
}

inline const std::vector<std::pair<std::string, int>> kAllPrefixes{{"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3},
                                                            {"", 0},    {"k", 3},   {"M", 6},  {"G", 9}};

inline const std::vector<Unit>& units_of(const std::string& unit) {
  static std::map<std::string, std::vector<Unit>> all = [] {
    std::map<std::string, std::vector<Unit>> m;
    for (const char* u : {"A", "V", "W", "F", "H", "Ω"}) m[u] = prefixed(u, kAllPrefixes);
    m["%"] = {{"%", mpq_class(1, 100)}};
    m["s"] = prefixed("s", {{"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3}, {"", 0}});
    for (Unit& u : m["s"]) u.text = " " + u.text;
    m["s"].push_back({" min", mpq_class(60)});
    m["s"].push_back({" h", mpq_class(3600)});
    return m;
  }();
  return all.at(unit);
}

struct Shown {
  mpq_class value;
  mpq_class last_digit;
};

inline std::optional<Shown> read_shown(std::string text, const std::string& unit) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  const Unit* found = nullptr;
  for (const Unit& u : units_of(unit)) {
    if (text.size() > u.text.size() && text.compare(text.size() - u.text.size(), u.text.size(), u.text) == 0 &&
        (found == nullptr || u.text.size() > found->text.size())) {
      found = &u;
    }
  }
  // A label whose exponent leaves no cell for the unit, and the base unit.
  std::string number = found ? text.substr(0, text.size() - found->text.size()) : text;
  const mpq_class worth = found ? found->worth : mpq_class(1);
  while (!number.empty() && number.back() == ' ') number.pop_back();
  if (!number.empty() && number.front() == '+') number.erase(0, 1);
  const std::optional<mpq_class> value = exact_decimal(number);
  if (!value) return std::nullopt;
  const std::size_t e = number.find_first_of("eE");
  const std::string mantissa = number.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(number.substr(e + 1));
  return Shown{*value * worth, power_of_ten(exponent - decimals) * worth};
}

// ---------------------------------------------------------------------------
// The display rules.

// Rounded and truncated displays; Rating: the power rating of a resistor
// whose exact power is the truth.
enum class Rule { Rounded, Truncated, Rating };

// How near a boundary the exact value may lie for the program's guarded double
// to go either way: the guard's half unit in the 12th digit, with room, plus
// an absolute part for a value that is itself a difference (the change of the
// current, of a guarded Rx and the part).
struct Slack {
  double relative = 1e-11;
  double absolute = 0;
};

// The common ratings of small resistors, rising, as the reports write them.
inline const std::vector<std::pair<mpq_class, std::string>> kRatings{
    {mpq_class(1, 8), "1/8W"}, {mpq_class(1, 4), "1/4W"}, {mpq_class(1, 2), "1/2W"},
    {mpq_class(1), "1W"},      {mpq_class(2), "2W"},      {mpq_class(5), "5W"}};

// Nothing when `text` is the rating a resistor taking `power` needs: the
// smallest common rating of at least twice its power, or "power resistor"
// beyond them all; otherwise why not. Where twice the power lies within the
// guard's rounding of a rating without being it, the next rating is the
// program's right too.
inline std::optional<std::string> judged_rating(const std::string& text, const mpq_class& power, const Slack& slack) {
  const mpq_class needed = 2 * abs(power);
  std::vector<std::string> right{"power resistor"};
  for (const auto& [rating, name] : kRatings) {
    if (rating >= needed) {
      right = {name};
      break;
    }
  }
  for (std::size_t i = 0; i < kRatings.size(); ++i) {
    const mpq_class& rating = kRatings[i].first;
    if (rating != needed && abs(rating - needed) < needed * mpq_class(slack.relative)) {
      right = {kRatings[i].second, i + 1 < kRatings.size() ? kRatings[i + 1].second : "power resistor"};
    }
  }
  for (const std::string& r : right) {
    if (text == r) return std::nullopt;
  }
  return "not the smallest common rating of at least twice the power (" + right.front() + ")";
}

// Nothing when `shown` states `exact` at the rule; otherwise why not.
inline std::optional<std::string> judged(const std::string& text, const std::string& unit, Rule rule,
                                         const mpq_class& exact, const Slack& slack) {
  if (rule == Rule::Rating) return judged_rating(text, exact, slack);
  // An echo too wide for its room shows "#" and no digit (value_echo.h).
  if (!text.empty() && text.find_first_not_of("# ") == std::string::npos) return std::nullopt;
  const std::optional<Shown> shown = read_shown(text, unit);
  if (!shown) return "does not read as a number in " + unit;
  const mpq_class margin = abs(exact) * mpq_class(slack.relative) + mpq_class(slack.absolute);
  // Near a boundary but not on it: either side is the program's right.
  const auto near = [&](const mpq_class& boundary) { return boundary != exact && abs(boundary - exact) < margin; };
  if (rule == Rule::Rounded) {
    const mpq_class half = shown->last_digit / 2;
    const mpq_class distance = abs(shown->value - exact);
    if (distance < half) return std::nullopt;
    // A tie goes away from zero.
    if (distance == half && abs(shown->value) > abs(exact)) return std::nullopt;
    if (near(shown->value - half) || near(shown->value + half)) return std::nullopt;
    return "not the exact value rounded at its last digit";
  }
  const mpq_class size = abs(exact), cut = abs(shown->value);
  if ((exact < 0) != (shown->value < 0) && shown->value != 0) return "the wrong sign";
  if (cut <= size && size < cut + shown->last_digit) return std::nullopt;
  if (near(cut * (exact < 0 ? -1 : 1)) || near((cut + shown->last_digit) * (exact < 0 ? -1 : 1))) return std::nullopt;
  return "not the exact value cut at its last digit";
}

// What one quantity of the report should be.
struct Truth {
  std::string unit;
  Rule rule;
  mpq_class exact;
  Slack slack;
};

// ---------------------------------------------------------------------------
// The values typed.

class DecimalTypist {
 public:
  explicit DecimalTypist(std::uint64_t seed) : random_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // A text for a field of `kind`, at most `width` characters (0: any), its
  // value in [low, high] and above zero when `positive`.
  std::string text(EntryKind kind, int width, const mpq_class& low, const mpq_class& high) {
    for (;;) {
      const std::string t = candidate(kind);
      if (width > 0 && static_cast<int>(t.size()) > width) continue;
      if (!read_value(utf8_to_cp437(t), kind).accepted()) continue;
      const mpq_class v = exact_typed(t, kind);
      if (v < low || v > high) continue;
      return t;
    }
  }

 private:
  std::string digits(int n) {
    std::string d;
    for (int i = 0; i < n; ++i) d += static_cast<char>('0' + below(10));
    return d;
  }

  std::string candidate(EntryKind kind) {
    static const std::vector<std::string> round_values{"1",   "12",  "300", "9999", "999.999", "10",  "100",
                                                       "4.7", "2.2", "3.3", "0.5",  "5",       "470", "33",
                                                       "6",   "1.5", "9.1", "0.1",  "250",     "1e3", "20"};
    static const std::vector<std::string> ohm_values{"4k7", "1k", "2k2", "10k", "68k", "1M", "2R2", "R47",
                                                     "1.2k", "330", "8k2", "47R", "999.9", "1k5", "100k"};
    static const std::vector<std::string> value_values{"2m", "1n", "1u", "100u", "250m", "3m", "20m", "4u7",
                                                       "2n2", "10m", "1m", ".47", "500m", "2.5m", "33n"};
    const std::string letters = kind == EntryKind::Ohms ? "kMR" : "pnum";
    switch (below(8)) {
      case 0:
      case 1:
      case 2: return round_values[static_cast<std::size_t>(below(static_cast<int>(round_values.size())))];
      case 3:
      case 4: {
        const auto& pool = kind == EntryKind::Ohms ? ohm_values : value_values;
        return pool[static_cast<std::size_t>(below(static_cast<int>(pool.size())))];
      }
      case 5: return digits(1 + below(4)) + (below(2) ? std::string(1, letters[static_cast<std::size_t>(below(static_cast<int>(letters.size())))]) : "");
      case 6: return digits(1 + below(3)) + "." + digits(1 + below(3));
      default: return digits(1) + letters[static_cast<std::size_t>(below(static_cast<int>(letters.size())))] + digits(1 + below(2));
    }
  }

  std::mt19937_64 random_;
};

// ---------------------------------------------------------------------------
// The standard parts, independently: the E12 and E24 values, the nearest on a
// logarithmic scale, the end parts within their tolerance beyond the ends.

inline std::vector<mpq_class> standard_values(bool e24) {
  const std::vector<int> e12_digits{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
  const std::vector<int> e24_digits{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
  std::vector<mpq_class> values;
  for (int decade = 0; decade <= 6; ++decade) {
    for (const int d : e24 ? e24_digits : e12_digits) values.push_back(mpq_class(d) * power_of_ten(decade - 1));
  }
  values.push_back(power_of_ten(7));
  return values;
}

// The part for an exact Rx: nothing when there is none, and `clear` false
// where Rx lies too near a middle or an end's reach to tell.
inline std::optional<mpq_class> standard_part(const mpq_class& rx, bool e24, bool& clear) {
  clear = true;
  const mpq_class tolerance = e24 ? mpq_class(5, 100) : mpq_class(10, 100);
  const mpq_class low = 1 - tolerance, high = power_of_ten(7) * (1 + tolerance);
  const auto too_near = [&](const mpq_class& edge) { return rx != edge && abs(rx - edge) < abs(edge) * 1e-10; };
  if (too_near(low) || too_near(high) || too_near(mpq_class(1)) || too_near(power_of_ten(7))) clear = false;
  if (rx < low || rx > high) return std::nullopt;
  if (rx <= 1) return mpq_class(1);
  if (rx >= power_of_ten(7)) return power_of_ten(7);
  const std::vector<mpq_class> values = standard_values(e24);
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    if (rx >= values[i + 1]) continue;
    // The geometric middle: rx^2 against the product, exactly.
    const mpq_class square = rx * rx, product = values[i] * values[i + 1];
    if (abs(square - product) < product * 1e-10) clear = false;
    return square < product ? values[i] : values[i + 1];
  }
  return values.back();
}

}  // namespace voltrix::testing::exact
