// read_value against a reader of its own, written here from the rules with
// patterns: thousands of random texts from a small alphabet, straight and
// through the real fields.
#include <gtest/gtest.h>

#include <cfloat>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "console/arith.h"
#include "console/cp437.h"
#include "engvalue/value_entry.h"
#include "engvalue/value_reading.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

// What a person means by a text: the number times ten to the power its letter
// stands for, rounded once to a double straight from the decimal.
struct Meaning {
  Refusal refusal = Refusal::None;
  double value = 0.0;
};

int letter_power(char letter, EntryKind kind) {
  switch (letter) {
    case 'p': case 'P': return -12;
    case 'n': case 'N': return -9;
    case 'u': case 'U': case '\xE6': return -6;  // µ
    case 'k': case 'K': return 3;
    case 'm': case 'M': return kind == EntryKind::Value ? -3 : 6;
    default: return 0;  // R
  }
}

// The three forms of a value, as patterns for one kind of field.
struct Patterns {
  std::regex with_letter_after, letter_for_point, r_first;

  explicit Patterns(const std::string& letters)
      : with_letter_after("^ *([+-]?)([0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eEdD]([+-]?[0-9]+))? *([" + letters + "]?) *$"),
        letter_for_point("^ *([+-]?)([0-9]+)([" + letters + "])([0-9]+) *$"),
        r_first("^ *([+-]?)[rR]([0-9]+) *$") {}
};

// Why a text that has no form of a value is refused: nothing but blanks, a
// number with a letter (the field does not know it, or it would have had a
// form), or anything else. An e or d right after the digits is an exponent
// without its digits, not a letter.
Refusal refused_as(const std::string& text) {
  static const std::regex blank("^ *$");
  static const std::regex letter_after(
      "^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?( *)([A-Za-z\xE6]) *$");
  static const std::regex letter_for_point("^ *[+-]?[0-9]+([A-Za-z\xE6])[0-9]+ *$");
  static const std::string exponent_letters = "eEdD";
  std::smatch m;
  if (std::regex_match(text, m, blank)) return Refusal::Empty;
  if (std::regex_match(text, m, letter_after)) {
    const bool bare = !m[2].matched && m[3].length() == 0;
    if (!(bare && exponent_letters.find(m[4].str()[0]) != std::string::npos)) return Refusal::UnknownLetter;
  }
  if (std::regex_match(text, m, letter_for_point) && exponent_letters.find(m[1].str()[0]) == std::string::npos) {
    return Refusal::UnknownLetter;
  }
  return Refusal::NotAValue;
}

Meaning meant(const std::string& text, EntryKind kind) {
  static const Patterns value_patterns("pPnNuUmM\xE6"), ohm_patterns("kKmMrR");
  const Patterns& p = kind == EntryKind::Value ? value_patterns : ohm_patterns;
  std::smatch m;
  std::string sign, digits;  // digits: the mantissa with its point
  int power = 0;
  if (std::regex_match(text, m, p.letter_for_point)) {
    sign = m[1];
    digits = m[2].str() + "." + m[4].str();
    power = letter_power(m[3].str()[0], kind);
  } else if (kind == EntryKind::Ohms && std::regex_match(text, m, p.r_first)) {
    sign = m[1];
    digits = "0." + m[2].str();
  } else if (std::regex_match(text, m, p.with_letter_after)) {
    sign = m[1];
    digits = m[2];
    if (m[3].matched) power = std::stoi(m[3].str());
    if (m[4].length() > 0) {
      power += letter_power(m[4].str()[0], kind);
    } else if (kind == EntryKind::Value && digits[0] == '.') {
      power -= 6;
    }
  } else {
    return {refused_as(text)};
  }

  const bool zero = digits.find_first_of("123456789") == std::string::npos;
  if (kind == EntryKind::Ohms && (zero || sign == "-")) return {Refusal::NotAboveZero};
  const std::string decimal = (sign == "-" ? "-" : "") + digits + "e" + std::to_string(power);
  const double value = std::strtod(decimal.c_str(), nullptr);
  if (std::isinf(value) || (!zero && std::fabs(value) < DBL_MIN)) return {Refusal::BeyondRange};
  return {Refusal::None, value};
}

// A random text of up to `longest` characters, mostly digits, with the
// characters a value is made of and some it is not.
std::string random_text(std::mt19937& random, int longest) {
  static const std::string pool = "0123456789012345678901234567890123456789..--+eeE    pnumMkKRrxqdDa" + "µ"_cp;
  std::uniform_int_distribution<int> length(0, longest);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::string text;
  for (int n = length(random); n > 0; --n) text += pool[pick(random)];
  return text;
}

const char* kind_name(EntryKind kind) { return kind == EntryKind::Value ? "GETVALUE" : "GETOHMS"; }

TEST(ReadValue, AgreesWithAReaderOfItsOwnOnRandomTexts) {
  std::mt19937 random(20240613);
  for (const EntryKind kind : {EntryKind::Value, EntryKind::Ohms}) {
    int accepted = 0;
    for (int i = 0; i < 40000; ++i) {
      const std::string text = random_text(random, 6);
      const Meaning expected = meant(text, kind);
      const ValueReading reading = read_value(text, kind);
      ASSERT_EQ(reading.refusal, expected.refusal) << kind_name(kind) << " \"" << cp437_to_utf8(text) << '"';
      ASSERT_EQ(reading.value, expected.value) << kind_name(kind) << " \"" << cp437_to_utf8(text) << '"';
      if (reading.accepted()) ++accepted;
    }
    // The alphabet must give both outcomes plenty of cases.
    EXPECT_GT(accepted, 4000) << kind_name(kind);
    EXPECT_LT(accepted, 36000) << kind_name(kind);
  }
}

TEST(ReadValue, TheFieldsTakeWhatTheReaderAccepts) {
  int faults = 0;
  const FaultHandler counting([&faults] { ++faults; });
  std::mt19937 random(20240614);
  for (const EntryKind kind : {EntryKind::Value, EntryKind::Ohms}) {
    const auto entry = kind == EntryKind::Value ? GETVALUE : GETOHMS;
    for (int i = 0; i < 3000; ++i) {
      const std::string text = random_text(random, 6);
      const Meaning expected = meant(text, kind);
      const bool taken = expected.refusal == Refusal::None;
      testing::ScriptedMachine m;
      m.platform.type(text + "\r" + (taken ? "" : "7\r"));
      faults = 0;
      std::string typed;
      double result = -1.0;
      entry(typed, 5, 70, 6, Colour::kBrightWhite, Colour::kBlack, result, {});
      SCOPED_TRACE(std::string(kind_name(kind)) + " \"" + cp437_to_utf8(text) + '"');
      ASSERT_TRUE(m.platform.script_empty());
      ASSERT_EQ(result, taken ? expected.value : 7.0);
      ASSERT_EQ(faults, expected.refusal == Refusal::BeyondRange ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace voltrix
