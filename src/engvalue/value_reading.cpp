// Reading a typed engineering value.
#include "engvalue/value_reading.h"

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

// A text that has the form of a value, taken apart.
struct Form {
  std::string number;            // sign, digits, point, exponent: for decimal_read
  std::optional<Factor> factor;  // the prefix letter's; none without a letter
  bool leading_point = false;    // the number (after its sign) begins with its point
  bool nonzero = false;          // a digit of the number other than 0
};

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

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool has_nonzero_digit(std::string_view digits) { return digits.find_first_not_of("0.") != std::string_view::npos; }

// Digits, the letter in place of the point, digits: the whole rest of the text.
// `unknown_letter` is set when the text has that form but the letter is not
// one of the field's.
std::optional<Form> letter_as_point(Scanner s, EntryKind kind, bool& unknown_letter) {
  const std::string_view whole = s.digits();
  if (whole.empty() || s.at_end()) return std::nullopt;
  const char letter = s.take();
  const auto factor = letter_factor(letter, kind);
  const std::string_view fraction = s.digits();
  if (fraction.empty() || !s.at_end()) return std::nullopt;
  if (!factor) {
    // 1e5 is an exponent, read by number_and_letter.
    unknown_letter = is_letter(letter) && letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D';
    return std::nullopt;
  }
  Form form;
  form.number = std::string(whole) + "." + std::string(fraction);
  form.factor = factor;
  form.nonzero = has_nonzero_digit(form.number);
  return form;
}

// R and digits, the whole rest of the text (ohms only).
std::optional<Form> leading_r(Scanner s) {
  if (!s.take_if('R') && !s.take_if('r')) return std::nullopt;
  const std::string_view fraction = s.digits();
  if (fraction.empty() || !s.at_end()) return std::nullopt;
  Form form;
  form.number = "." + std::string(fraction);
  form.factor = Factor{};
  form.nonzero = has_nonzero_digit(fraction);
  return form;
}

// A number, an optional exponent, optional blanks and an optional letter: the
// whole rest of the text. `unknown_letter` is set when only the last
// character, a letter the field does not know, spoils that form.
std::optional<Form> number_and_letter(Scanner s, EntryKind kind, bool& unknown_letter) {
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
  if (!s.at_end()) {
    const char letter = s.take();
    form.factor = letter_factor(letter, kind);
    if (!s.at_end()) return std::nullopt;
    if (!form.factor) {
      unknown_letter = is_letter(letter);
      return std::nullopt;
    }
  }
  return form;
}

// The text taken apart, or why it cannot be: Empty, UnknownLetter or NotAValue.
struct FormReading {
  std::optional<Form> form;
  Refusal refusal = Refusal::NotAValue;
};

FormReading value_form(std::string_view text, EntryKind kind) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {std::nullopt, Refusal::Empty};
  const std::size_t last = text.find_last_not_of(' ');
  Scanner s(text.substr(first, last - first + 1));
  const bool negative = s.take_if('-');
  if (!negative) s.take_if('+');

  bool unknown_letter = false;
  std::optional<Form> form = letter_as_point(s, kind, unknown_letter);
  if (!form && kind == EntryKind::Ohms) form = leading_r(s);
  if (!form) form = number_and_letter(s, kind, unknown_letter);
  if (form && negative) form->number.insert(form->number.begin(), '-');
  return {form, unknown_letter ? Refusal::UnknownLetter : Refusal::NotAValue};
}

ValueReading refused(Refusal why) { return ValueReading{why, 0.0}; }

}  // namespace

ValueReading read_value(std::string_view text, EntryKind kind) {
  const FormReading reading = value_form(text, kind);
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
  return ValueReading{Refusal::None, number};
}

}  // namespace voltrix
