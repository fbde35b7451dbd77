// Reading a typed engineering value.
#include "engvalue/value_reading.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "console/numbers.h"

namespace voltrix {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Code page 437's micro sign; the keyboard's two micro characters (U+00B5,
// U+03BC) both arrive as it.
constexpr char kMicro = '\xE6';

// A character that can only be meant as a prefix letter: a Latin letter or µ.
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == kMicro;
}

// A prefix letter's factor, a power of ten: it moves the decimal point of the
// typed number before the number is rounded to a double, so 2.2u is the double
// nearest 0.0000022 (not 2.2 rounded, then divided).
struct Factor {
  int power = 0;
};

std::optional<Factor> letter_factor(char letter, EntryKind kind) {
  if (kind == EntryKind::Value) {
    switch (letter) {
      case 'p': case 'P': return Factor{-12};
      case 'n': case 'N': return Factor{-9};
      case 'u': case 'U': case kMicro: return Factor{-6};
      case 'm': case 'M': return Factor{-3};
      default: return std::nullopt;
    }
  }
  switch (letter) {
    case 'k': case 'K': return Factor{3};
    case 'm': case 'M': return Factor{6};
    case 'r': case 'R': return Factor{0};
    default: return std::nullopt;
  }
}

// Code page 437's Ω; both ohm characters (U+03A9, U+2126) arrive as it.
constexpr char kOhm = '\xEA';

// The unit a whole text writes: V, A, F, H, W, Ω or ohm, either case.
std::optional<FieldUnit> unit_named(std::string_view text) {
  if (text.size() == 1) {
    switch (text[0]) {
      case 'v': case 'V': return FieldUnit::Volts;
      case 'a': case 'A': return FieldUnit::Amperes;
      case 'f': case 'F': return FieldUnit::Farads;
      case 'h': case 'H': return FieldUnit::Henries;
      case 'w': case 'W': return FieldUnit::Watts;
      case kOhm: return FieldUnit::Ohms;
      default: return std::nullopt;
    }
  }
  if (text.size() == 3) {
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    if (lower(text[0]) == 'o' && lower(text[1]) == 'h' && lower(text[2]) == 'm') return FieldUnit::Ohms;
  }
  return std::nullopt;
}

// A text that has the form of a value, taken apart.
struct Form {
  std::string number;            // sign, digits, point, exponent: for decimal_read
  std::optional<Factor> factor;  // the prefix letter's; none without a letter
  char letter = '\0';            // the prefix letter as typed
  bool leading_point = false;    // the number (after its sign) begins with its point
  bool nonzero = false;          // a digit of the number other than 0
};

// Why a text that comes near a form fails it, the most telling reason kept:
// a wrong unit before an unknown letter before the rest.
void note(Refusal& why, Refusal reason) {
  const auto weight = [](Refusal r) { return r == Refusal::WrongUnit ? 2 : r == Refusal::UnknownLetter ? 1 : 0; };
  if (weight(reason) > weight(why)) why = reason;
}

// Walks the text, blanks around it already cut off.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool at_end() const { return at_ == text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[at_]; }
  char take() { return text_[at_++]; }
  bool take_if(char c) {
    if (peek() != c) return false;
    ++at_;
    return true;
  }
  // The run of digits from here (possibly empty), stepped over.
  std::string_view digits() {
    const std::size_t from = at_;
    while (!at_end() && is_digit(text_[at_])) ++at_;
    return text_.substr(from, at_ - from);
  }
  // The rest of the text, stepped over.
  std::string_view rest() {
    const std::string_view r = text_.substr(at_);
    at_ = text_.size();
    return r;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool has_nonzero_digit(std::string_view digits) {
  return std::any_of(digits.begin(), digits.end(), [](char c) { return c != '0' && c != '.'; });
}

// The end of a text after its number and letter: nothing, or the unit of the
// field. False when it is neither; `why` says so for another field's unit.
bool unit_ends(std::string_view rest, FieldUnit unit, Refusal& why) {
  if (rest.empty()) return true;
  if (unit == FieldUnit::None) return false;
  const std::optional<FieldUnit> typed = unit_named(rest);
  if (!typed) return false;
  if (*typed == unit) return true;
  note(why, Refusal::WrongUnit);
  return false;
}

// Digits, the letter in place of the point, digits, and the unit: the whole
// rest of the text.
std::optional<Form> letter_as_point(Scanner s, EntryKind kind, FieldUnit unit, Refusal& why) {
  const std::string_view whole = s.digits();
  if (whole.empty() || s.at_end()) return std::nullopt;
  const char letter = s.take();
  const std::string_view fraction = s.digits();
  if (!is_letter(letter) || fraction.empty() || !unit_ends(s.rest(), unit, why)) return std::nullopt;
  const auto factor = letter_factor(letter, kind);
  if (!factor) {
    // 1e5 is an exponent, read by number_and_letter.
    if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D') note(why, Refusal::UnknownLetter);
    return std::nullopt;
  }
  Form form;
  form.number = std::string(whole) + "." + std::string(fraction);
  form.factor = factor;
  form.letter = letter;
  form.nonzero = has_nonzero_digit(form.number);
  return form;
}

// R, digits and the unit, the whole rest of the text (ohms only).
std::optional<Form> leading_r(Scanner s, FieldUnit unit, Refusal& why) {
  const char letter = s.peek();
  if (!s.take_if('R') && !s.take_if('r')) return std::nullopt;
  const std::string_view fraction = s.digits();
  if (fraction.empty() || !unit_ends(s.rest(), unit, why)) return std::nullopt;
  Form form;
  form.number = "." + std::string(fraction);
  form.factor = Factor{};
  form.letter = letter;
  form.nonzero = has_nonzero_digit(fraction);
  return form;
}

// A number, an optional exponent, optional blanks, an optional letter and the
// optional unit: the whole rest of the text.
std::optional<Form> number_and_letter(Scanner s, EntryKind kind, FieldUnit unit, Refusal& why) {
  Form form;
  const std::string_view whole = s.digits();
  std::string_view fraction;
  const bool point = s.take_if('.');
  if (point) fraction = s.digits();
  if (whole.empty() && fraction.empty()) return std::nullopt;
  form.number = std::string(whole) + (point ? "." : "") + std::string(fraction);
  form.leading_point = whole.empty();
  form.nonzero = has_nonzero_digit(form.number);

  const char e = s.peek();
  if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
    s.take();
    std::string exponent = "e";
    if (s.peek() == '+' || s.peek() == '-') exponent += s.take();
    const std::string_view digits = s.digits();
    if (digits.empty()) return std::nullopt;
    form.number += exponent + std::string(digits);
  }
  while (s.take_if(' ')) {
  }
  const std::string_view rest = s.rest();
  if (rest.empty()) return form;
  // The unit alone, or a letter and then the unit, or a letter alone.
  Refusal unit_refusal = Refusal::NotAValue;
  if (unit_ends(rest, unit, unit_refusal)) return form;
  if (unit_refusal == Refusal::WrongUnit) {
    note(why, unit_refusal);
    return std::nullopt;
  }
  const char letter = rest[0];
  if (rest.size() > 1) {
    if (!is_letter(letter) || !unit_ends(rest.substr(1), unit, unit_refusal)) {
      note(why, unit_refusal);
      return std::nullopt;
    }
  }
  form.factor = letter_factor(letter, kind);
  form.letter = letter;
  if (!form.factor) {
    if (is_letter(letter)) note(why, Refusal::UnknownLetter);
    return std::nullopt;
  }
  return form;
}

// The text taken apart, or why it cannot be: Empty, WrongUnit, UnknownLetter
// or NotAValue.
struct FormReading {
  std::optional<Form> form;
  Refusal refusal = Refusal::NotAValue;
};

FormReading value_form(std::string_view text, EntryKind kind, FieldUnit unit) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {std::nullopt, Refusal::Empty};
  const std::size_t last = text.find_last_not_of(' ');
  Scanner s(text.substr(first, last - first + 1));
  const bool negative = s.take_if('-');
  if (!negative) s.take_if('+');

  Refusal why = Refusal::NotAValue;
  std::optional<Form> form = letter_as_point(s, kind, unit, why);
  if (!form && kind == EntryKind::Ohms) form = leading_r(s, unit, why);
  if (!form) form = number_and_letter(s, kind, unit, why);
  if (form && negative) form->number.insert(form->number.begin(), '-');
  return {form, why};
}

// The decimal a number text (sign, digits, point, exponent) writes, times
// 10^power, exactly. An exponent beyond any double's is held at a bound
// that keeps it beyond.
DecimalDigits exact_digits(std::string_view number, int power) {
  DecimalDigits d;
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '-' || number[i] == '+')) d.negative = number[i++] == '-';
  long point = 0;
  bool after_point = false;
  for (; i < number.size() && (is_digit(number[i]) || number[i] == '.'); ++i) {
    if (number[i] == '.') {
      after_point = true;
      continue;
    }
    d.digits += number[i];
    if (!after_point) ++point;
  }
  if (i < number.size()) {  // the exponent: e, a sign, digits
    ++i;
    const bool minus = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    long exponent = 0;
    for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 100000L);
    point += minus ? -exponent : exponent;
  }
  point += power;
  const std::size_t leading = d.digits.find_first_not_of('0');
  if (leading == std::string::npos) return DecimalDigits{d.negative, "", 0};
  d.digits.erase(0, leading);
  point -= static_cast<long>(leading);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  d.point = static_cast<int>(point);
  return d;
}

ValueReading refused(Refusal why) { return ValueReading{why, 0.0, {}, {}, '\0', false}; }

}  // namespace

ValueReading read_value(Cp437Text text, EntryKind kind, FieldUnit unit) {
  const FormReading reading = value_form(text.view(), kind, unit);
  if (!reading.form) return refused(reading.refusal);
  const Form* form = &*reading.form;

  int power = 0;
  if (form->factor) {
    power = form->factor->power;
  } else if (kind == EntryKind::Value && form->leading_point) {
    power = -6;
  }
  const double number = decimal_read(form->number, power);
  if (kind == EntryKind::Ohms && (!form->nonzero || number < 0)) return refused(Refusal::NotAboveZero);
  // Beyond a double, or below its normal numbers, where a value would lose
  // its digits (or read zero), as a result of the solvers' arithmetic would.
  if (!std::isfinite(number) || (form->nonzero && std::fabs(number) < DBL_MIN)) {
    return refused(Refusal::BeyondRange);
  }
  return ValueReading{Refusal::None, number, exact_digits(form->number, power), form->number, form->letter,
                      form->leading_point};
}

}  // namespace voltrix
