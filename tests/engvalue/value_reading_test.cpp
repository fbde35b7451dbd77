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
#include "support/hunt.h"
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

// The units a field may meet after a value, as a pattern, and which each is.
const std::string kUnits = "V|v|A|a|F|f|H|h|W|w|\xEA|[oO][hH][mM]";

FieldUnit unit_written(const std::string& token) {
  switch (token.size() == 1 ? token[0] : 'o') {
    case 'V': case 'v': return FieldUnit::Volts;
    case 'A': case 'a': return FieldUnit::Amperes;
    case 'F': case 'f': return FieldUnit::Farads;
    case 'H': case 'h': return FieldUnit::Henries;
    case 'W': case 'w': return FieldUnit::Watts;
    default: return FieldUnit::Ohms;  // Ω, ohm
  }
}

// The three forms of a value, as patterns for one kind of field; `units`
// the pattern of the units it reads ("" for none).
struct Patterns {
  std::regex with_letter_after, letter_for_point, r_first;

  Patterns(const std::string& letters, const std::string& units)
      : with_letter_after("^ *([+-]?)([0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eEdD]([+-]?[0-9]+))? *([" + letters + "]?)(" +
                          units + ")? *$"),
        letter_for_point("^ *([+-]?)([0-9]+)([" + letters + "])([0-9]+)(" + units + ")? *$"),
        r_first("^ *([+-]?)[rR]([0-9]+)(" + units + ")? *$") {}
};

const std::string kExponentLetters = "eEdD";

// Why a text that has no form of a value is refused: nothing but blanks, a
// unit of another field after a number (with a letter, any letter, or in its
// place), a number with a letter (the field does not know it, or it would have
// had a form), or anything else. An e or d right after the digits is an
// exponent without its digits, not a letter.
Refusal refused_as(const std::string& text, EntryKind kind, FieldUnit unit) {
  static const std::regex blank("^ *$");
  static const std::regex unit_after(
      "^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?( *)([A-Za-z\xE6]?)(" + kUnits + ") *$");
  static const std::regex unit_after_letter_for_point("^ *[+-]?[0-9]+[A-Za-z\xE6][0-9]+(" + kUnits + ") *$");
  static const std::regex unit_after_r("^ *[+-]?[rR][0-9]+(" + kUnits + ") *$");
  // With a unit after the letter where the field has one.
  const auto letter_after_pattern = [](const std::string& units) {
    return std::regex("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?( *)([A-Za-z\xE6])" + units + " *$");
  };
  const auto letter_for_point_pattern = [](const std::string& units) {
    return std::regex("^ *[+-]?[0-9]+([A-Za-z\xE6])[0-9]+" + units + " *$");
  };
  static const std::regex letter_after_plain = letter_after_pattern(""),
                          letter_after_unit = letter_after_pattern("(" + kUnits + ")?"),
                          letter_for_point_plain = letter_for_point_pattern(""),
                          letter_for_point_unit = letter_for_point_pattern("(" + kUnits + ")?");
  const std::regex& letter_after = unit == FieldUnit::None ? letter_after_plain : letter_after_unit;
  const std::regex& letter_for_point = unit == FieldUnit::None ? letter_for_point_plain : letter_for_point_unit;
  std::smatch m;
  if (std::regex_match(text, m, blank)) return Refusal::Empty;
  // Only the field's own unit passes: another one is refused as that.
  const auto foreign = [&](const std::ssub_match& token) {
    return unit != FieldUnit::None && token.matched && unit_written(token.str()) != unit;
  };
  if (std::regex_match(text, m, unit_after) && foreign(m[5])) {
    const bool bare = !m[2].matched && m[3].length() == 0;
    if (!(bare && m[4].length() > 0 && kExponentLetters.find(m[4].str()[0]) != std::string::npos)) {
      return Refusal::WrongUnit;
    }
  }
  if (std::regex_match(text, m, unit_after_letter_for_point) && foreign(m[1])) return Refusal::WrongUnit;
  if (kind == EntryKind::Ohms && std::regex_match(text, m, unit_after_r) && foreign(m[1])) return Refusal::WrongUnit;
  if (std::regex_match(text, m, letter_after)) {
    const bool own_unit = m.size() > 5 && m[5].matched && unit_written(m[5].str()) == unit;
    const bool bare = !m[2].matched && m[3].length() == 0;
    if ((m.size() <= 5 || !m[5].matched || own_unit) &&
        !(bare && kExponentLetters.find(m[4].str()[0]) != std::string::npos)) {
      return Refusal::UnknownLetter;
    }
  }
  if (std::regex_match(text, m, letter_for_point) && kExponentLetters.find(m[1].str()[0]) == std::string::npos &&
      (m.size() <= 2 || !m[2].matched || unit_written(m[2].str()) == unit)) {
    return Refusal::UnknownLetter;
  }
  return Refusal::NotAValue;
}

Meaning meant(const std::string& text, EntryKind kind, FieldUnit unit = FieldUnit::None) {
  static const Patterns value_patterns("pPnNuUmM\xE6", ""), ohm_patterns("kKmMrR", "");
  static const Patterns value_unit_patterns("pPnNuUmM\xE6", kUnits), ohm_unit_patterns("kKmMrR", kUnits);
  const Patterns& p = unit == FieldUnit::None ? (kind == EntryKind::Value ? value_patterns : ohm_patterns)
                                              : (kind == EntryKind::Value ? value_unit_patterns : ohm_unit_patterns);
  std::smatch m;
  std::string sign, digits;  // digits: the mantissa with its point
  int power = 0;
  std::ssub_match typed_unit;
  if (std::regex_match(text, m, p.letter_for_point)) {
    sign = m[1];
    digits = m[2].str() + "." + m[4].str();
    power = letter_power(m[3].str()[0], kind);
    typed_unit = m[5];
  } else if (kind == EntryKind::Ohms && std::regex_match(text, m, p.r_first)) {
    sign = m[1];
    digits = "0." + m[2].str();
    typed_unit = m[3];
  } else if (std::regex_match(text, m, p.with_letter_after)) {
    sign = m[1];
    digits = m[2];
    if (m[3].matched) power = std::stoi(m[3].str());
    if (m[4].length() > 0) {
      power += letter_power(m[4].str()[0], kind);
    } else if (kind == EntryKind::Value && digits[0] == '.') {
      power -= 6;
    }
    typed_unit = m[5];
  } else {
    return {refused_as(text, kind, unit)};
  }
  if (typed_unit.length() > 0 && unit_written(typed_unit.str()) != unit) return {Refusal::WrongUnit};

  const bool zero = digits.find_first_of("123456789") == std::string::npos;
  if (kind == EntryKind::Ohms && (zero || sign == "-")) return {Refusal::NotAboveZero};
  const std::string decimal = (sign == "-" ? "-" : "") + digits + "e" + std::to_string(power);
  const double value = std::strtod(decimal.c_str(), nullptr);
  if (std::isinf(value) || (!zero && std::fabs(value) < DBL_MIN)) return {Refusal::BeyondRange};
  return {Refusal::None, value};
}

// A random text of up to `longest` characters from `pool`.
std::string random_text(std::mt19937& random, int longest, const std::string& pool) {
  std::uniform_int_distribution<int> length(0, longest);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::string text;
  for (int n = length(random); n > 0; --n) text += pool[pick(random)];
  return text;
}

// Mostly digits, with the characters a value is made of and some it is not;
// the second also with the letters of the units (ohm among them).
const std::string kLetterPool = ("0123456789012345678901234567890123456789..--+eeE    pnumMkKRrxqdDa" + "µ"_cp).bytes();
const std::string kUnitPool =
    ("0123456789012345678901234567890123456789..--+eE   pnumMkKRrxqdDVvAaFfHhWwoohhmm" + "µΩΩ"_cp).bytes();

const char* kind_name(EntryKind kind) { return kind == EntryKind::Value ? "GETVALUE" : "GETOHMS"; }

const char* unit_name(FieldUnit unit) {
  switch (unit) {
    case FieldUnit::None: return "no unit";
    case FieldUnit::Volts: return "volts";
    case FieldUnit::Amperes: return "amperes";
    case FieldUnit::Farads: return "farads";
    case FieldUnit::Henries: return "henries";
    case FieldUnit::Ohms: return "ohms";
    case FieldUnit::Watts: return "watts";
  }
  return "";
}

TEST(ReadValue, AgreesWithAReaderOfItsOwnOnRandomTexts) {
  struct TypedField {
    EntryKind kind;
    FieldUnit unit;
  };
  std::mt19937 random(20240613);
  for (const TypedField field :
       {TypedField{EntryKind::Value, FieldUnit::None}, TypedField{EntryKind::Ohms, FieldUnit::None},
        TypedField{EntryKind::Value, FieldUnit::Volts}, TypedField{EntryKind::Value, FieldUnit::Amperes},
        TypedField{EntryKind::Value, FieldUnit::Farads}, TypedField{EntryKind::Value, FieldUnit::Henries},
        TypedField{EntryKind::Value, FieldUnit::Watts}, TypedField{EntryKind::Ohms, FieldUnit::Ohms}}) {
    SCOPED_TRACE(std::string(kind_name(field.kind)) + ", " + unit_name(field.unit));
    const std::string& pool = field.unit == FieldUnit::None ? kLetterPool : kUnitPool;
    int accepted = 0, wrong_unit = 0;
    const int count = testing::problem_count(40000);
    for (int i = 0; i < count; ++i) {
      const std::string text = random_text(random, 6, pool);
      const Meaning expected = meant(text, field.kind, field.unit);
      const ValueReading reading = read_value(Cp437Text::bytes(text), field.kind, field.unit);
      ASSERT_EQ(reading.refusal, expected.refusal) << '"' << cp437_to_utf8(Cp437Text::bytes(text)) << '"';
      ASSERT_EQ(reading.value, expected.value) << '"' << cp437_to_utf8(Cp437Text::bytes(text)) << '"';
      if (reading.accepted()) ++accepted;
      if (reading.refusal == Refusal::WrongUnit) ++wrong_unit;
    }
    // The alphabet must give both outcomes plenty of cases.
    EXPECT_GT(accepted, count / 10);
    EXPECT_LT(accepted, count - count / 10);
    if (field.unit != FieldUnit::None) {
      EXPECT_GT(wrong_unit, count / 100);
    }
  }
}

TEST(ReadValue, TheFieldsTakeWhatTheReaderAccepts) {
  int faults = 0;
  const FaultHandler counting([&faults] { ++faults; });
  std::mt19937 random(20240614);
  for (const EntryKind kind : {EntryKind::Value, EntryKind::Ohms}) {
    // GETVALUE's field is a volt field.
    const auto entry = kind == EntryKind::Value ? GETVALUE : GETOHMS;
    const FieldUnit unit = kind == EntryKind::Value ? FieldUnit::Volts : FieldUnit::Ohms;
    for (int i = 0; i < 3000; ++i) {
      const std::string text = random_text(random, 6, kUnitPool);
      const Meaning expected = meant(text, kind, unit);
      const bool taken = expected.refusal == Refusal::None;
      testing::ScriptedMachine m;
      m.platform.type(text + "\r" + (taken ? "" : "7\r"));
      faults = 0;
      std::string typed;
      double result = -1.0;
      entry(typed,
            {.row = 5, .column = 70, .width = 6, .foreground = Colour::kBrightWhite, .background = Colour::kBlack},
            result, {});
      SCOPED_TRACE(std::string(kind_name(kind)) + " \"" + cp437_to_utf8(Cp437Text::bytes(text)) + '"');
      ASSERT_TRUE(m.platform.script_empty());
      ASSERT_EQ(result, taken ? expected.value : 7.0);
      ASSERT_EQ(faults, expected.refusal == Refusal::BeyondRange ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace voltrix
