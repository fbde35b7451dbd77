// The working's steps, their carried digits, the exact test of each line, the
// base-unit lines, and its text layout.
#include "solution/working.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "console/cp437.h"
#include "console/numbers.h"

namespace voltrix {
namespace {

constexpr std::string_view kMinus = "−";  // U+2212, the working's sign and operator

// Cells a UTF-8 text fills: its characters.
int cells_of(std::string_view utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A shown number taken apart: its sign, its digits with the point after
// `point` of them (the exponent folded in), its exponent as written, and the
// unit behind it.
struct ShownNumber {
  std::string sign;  // "", "−" or "+"
  std::string digits;
  int point = 0;
  bool exponent_form = false;
  int exponent = 0;
  std::string blank;  // " " where a blank stands before the unit ("1.000 ms")
  std::string unit;   // "kΩ", "ms", "%"
};

std::optional<ShownNumber> taken_apart(std::string_view text) {
  ShownNumber n;
  std::size_t i = 0;
  if (starts_with(text, kMinus)) {
    n.sign = kMinus;
    i = kMinus.size();
  } else if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    n.sign = text[0] == '-' ? std::string(kMinus) : "+";
    i = 1;
  }
  bool point_seen = false;
  for (; i < text.size(); ++i) {
    if (text[i] == '.' && !point_seen) {
      point_seen = true;
    } else if (text[i] >= '0' && text[i] <= '9') {
      n.digits += text[i];
      if (!point_seen) ++n.point;
    } else {
      break;
    }
  }
  if (n.digits.empty()) return std::nullopt;
  if (i < text.size() && text[i] == 'E') {
    std::size_t j = i + 1;
    bool negative = false;
    if (starts_with(text.substr(j), kMinus)) {
      negative = true;
      j += kMinus.size();
    } else if (j < text.size() && text[j] == '-') {
      negative = true;
      ++j;
    }
    int exponent = 0;
    const std::size_t first = j;
    for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j) exponent = exponent * 10 + (text[j] - '0');
    if (j == first) return std::nullopt;
    n.exponent_form = true;
    n.exponent = negative ? -exponent : exponent;
    n.point += n.exponent;
    i = j;
  }
  if (i < text.size() && text[i] == ' ') {
    n.blank = " ";
    ++i;
  }
  n.unit = std::string(text.substr(i));
  return n;
}

// What a unit is in base units: 10^power times `factor` of `base`.
struct UnitMeaning {
  std::string prefix;  // what tells it from the other units of its measure
  int power = 0;
  int factor = 1;      // 60 for minutes, 3600 for hours
  std::string base;    // "V", "Ω", "s"; "" for a ratio or a count
};

std::optional<UnitMeaning> unit_meaning(const std::string& unit, Measure measure) {
  if (measure == Measure::Number) return unit.empty() ? std::optional(UnitMeaning{}) : std::nullopt;
  if (measure == Measure::Percent) return unit == "%" ? std::optional(UnitMeaning{"%", -2, 1, ""}) : std::nullopt;
  // The time cells' minutes and hours.
  if (measure == Measure::Seconds && unit == "min") return UnitMeaning{"min", 0, 60, "s"};
  if (measure == Measure::Seconds && unit == "h") return UnitMeaning{"h", 0, 3600, "s"};
  const std::string_view symbol = unit_symbol(measure);
  if (unit.size() < symbol.size() || unit.compare(unit.size() - symbol.size(), symbol.size(), symbol) != 0) {
    return std::nullopt;
  }
  const std::string prefix = unit.substr(0, unit.size() - symbol.size());
  static const std::array<std::pair<std::string_view, int>, 8> prefixes{
      {{"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3}, {"", 0}, {"k", 3}, {"M", 6}, {"G", 9}}};
  for (const auto& [letters, power] : prefixes) {
    if (prefix == letters) return UnitMeaning{prefix, power, 1, std::string(symbol)};
  }
  return std::nullopt;
}

ExactDecimal whole(int n) { return n == 0 ? ExactDecimal{} : ExactDecimal{n < 0, std::to_string(n < 0 ? -n : n), 0}; }

// The digits with their leading zeros dropped.
std::string significant(std::string digits) {
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  return digits;
}

// The place of a decimal's first significant digit (0 for the units), and
// of its last nonzero one; for zero, 0 and 0.
int first_place(const ExactDecimal& d) {
  const std::string digits = significant(d.digits);
  return digits.empty() ? 0 : static_cast<int>(digits.size()) - 1 + d.exponent;
}

// A decimal in base units as a base-unit line writes it: plain ("7900",
// "0.00152", "−12") where that takes at most 12 digits and claims no digit
// finer than `known` (the place of the last digit the value is known to);
// otherwise in exponent form ("3.5937E-7", "1.234E4", "1E-300"), so that no
// number outgrows a line or says more than it knows. Zeros that end its
// digits go ("12" for 12.00 V): they claim nothing.
std::string base_number(const ExactDecimal& d, std::optional<int> known, const std::string& sign_of_positive) {
  std::string digits = significant(d.digits);
  int exponent = d.exponent;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (digits.empty()) return "0";
  const int length = static_cast<int>(digits.size());
  std::string plain;
  if (exponent >= 0) {
    plain = digits + std::string(static_cast<std::size_t>(exponent), '0');
  } else if (length > -exponent) {
    plain = digits.substr(0, static_cast<std::size_t>(length + exponent)) + "." +
            digits.substr(static_cast<std::size_t>(length + exponent));
  } else {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - length), '0') + digits;
  }
  const auto digit_count = std::count_if(plain.begin(), plain.end(), [](char c) { return c != '.'; });
  // A whole plain number claims its units digit.
  const int claimed = std::min(exponent, 0);
  if (digit_count > 12 || (known && claimed < *known)) {
    plain = digits.substr(0, 1) + (length > 1 ? "." + digits.substr(1) : "") + "E" + std::to_string(length - 1 + exponent);
  }
  return (d.negative ? std::string(kMinus) : sign_of_positive) + plain;
}

// `v` in base units, as a base-unit line puts it: its number (base_number)
// and the base unit after a blank ("7900 Ω", "0.00152 A", "+0.0101"). A time
// in minutes or hours is its quantity in seconds, to its digits: carried, or
// at the power of ten its last shown digit is worth at least. Nothing for a
// text that is no number its measure knows.
std::optional<ShownValue> base_value(const ShownValue& v) {
  const std::optional<ShownNumber> n = taken_apart(v.text);
  const std::optional<ShownDecimal> d = shown_decimal(v);
  if (!n || !d) return std::nullopt;
  const UnitMeaning unit = *unit_meaning(n->unit, v.measure);
  ExactDecimal value = d->value;
  std::optional<int> known;  // the place of the last digit the value is known to
  if (unit.factor != 1 && std::isfinite(v.quantity)) {
    DecimalDigits q = exact_decimal(v.quantity);
    if (v.digits == Digits::Carried) {
      round_digits(q, kCarriedDigits);
    } else {
      // 0.06 s, the worth of 0.001 min, is worth at least 0.01 s.
      const int place = static_cast<int>(std::floor(std::log10(nearest_double(d->last_digit))));
      round_digits(q, q.point - place);
      known = place;
    }
    value = q.digits.empty() ? ExactDecimal{} : ExactDecimal{q.negative, q.digits, q.point - static_cast<int>(q.digits.size())};
  } else if (v.digits == Digits::Shown) {
    known = d->last_digit.exponent + static_cast<int>(d->last_digit.digits.size()) - 1;
  }
  if (v.digits == Digits::Carried) known = first_place(value) - (kCarriedDigits - 1);
  const std::string number = base_number(value, known, n->sign == "+" ? "+" : "");
  const Measure measure = unit.base.empty() ? Measure::Number : v.measure;
  return ShownValue{unit.base.empty() ? number : number + " " + unit.base, measure, v.digits, v.quantity};
}

std::optional<std::string> prefix_of(const std::string& text, Measure measure) {
  const std::optional<ShownNumber> n = taken_apart(text);
  if (!n) return std::nullopt;
  const std::optional<UnitMeaning> unit = unit_meaning(n->unit, measure);
  if (!unit) return std::nullopt;
  return unit->prefix;
}

// A display's text as the working writes it: its sign the minus sign.
std::string working_form(std::string text) {
  if (text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9') text.replace(0, 1, kMinus);
  return text;
}

// The plain decimal of 0.D × 10^point: "5.6068", "0.001", "300".
std::string plain_digits(const DecimalDigits& d) {
  const int length = static_cast<int>(d.digits.size());
  if (length == 0) return "0";
  if (d.point <= 0) return "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  if (d.point >= length) return d.digits + std::string(static_cast<std::size_t>(d.point - length), '0');
  return d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." + d.digits.substr(static_cast<std::size_t>(d.point));
}

// --- What a line's digits give ---------------------------------------------

struct Token {
  enum class Kind { Number, Plus, Minus, Times, Divide, Open, Close, Square, Exponential, Root, Other };
  Kind kind;
  Bounds number{};
};

// The tokens of a symbol's text: whole numbers, operators, brackets, ², e^,
// √; anything else is Other.
void add_symbol_tokens(std::string_view text, std::vector<Token>& tokens) {
  using Kind = Token::Kind;
  static const std::array<std::pair<std::string_view, Kind>, 11> kSymbols{{{"+", Kind::Plus},
                                                                           {"−", Kind::Minus},
                                                                           {"-", Kind::Minus},
                                                                           {"∙", Kind::Times},
                                                                           {"÷", Kind::Divide},
                                                                           {"/", Kind::Divide},
                                                                           {"(", Kind::Open},
                                                                           {")", Kind::Close},
                                                                           {"²", Kind::Square},
                                                                           {"e^", Kind::Exponential},
                                                                           {"√", Kind::Root}}};
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    if (text[at] >= '0' && text[at] <= '9') {
      std::string digits;
      for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) digits += text[at];
      tokens.push_back({Kind::Number, exactly(ExactDecimal{false, significant(digits), 0})});
      continue;
    }
    const auto symbol = std::find_if(kSymbols.begin(), kSymbols.end(),
                                     [&](const auto& s) { return starts_with(text.substr(at), s.first); });
    if (symbol == kSymbols.end()) {
      tokens.push_back({Kind::Other});
      return;
    }
    tokens.push_back({symbol->second});
    at += symbol->first.size();
  }
}

// sum := product (("+" | "−") product)*; product := unary (("∙" | "÷" | "/")
// unary)*; unary := ("−" | "+") unary | power; power := primary "²"?;
// primary := number | "(" sum ")" | "e^(" sum ")" | "√(" sum ")".
class LineArithmetic {
 public:
  explicit LineArithmetic(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::optional<Bounds> whole() {
    std::optional<Bounds> value = sum();
    if (at_ != tokens_.size()) return std::nullopt;
    return value;
  }

 private:
  using Kind = Token::Kind;
  bool next_is(Kind kind) const { return at_ < tokens_.size() && tokens_[at_].kind == kind; }
  bool take(Kind kind) {
    if (!next_is(kind)) return false;
    ++at_;
    return true;
  }

  std::optional<Bounds> sum() {
    std::optional<Bounds> value = product();
    while (value && (next_is(Kind::Plus) || next_is(Kind::Minus))) {
      const bool plus = take(Kind::Plus) || !take(Kind::Minus);
      const std::optional<Bounds> term = product();
      if (!term) return std::nullopt;
      value = plus ? *value + *term : *value - *term;
    }
    return value;
  }
  std::optional<Bounds> product() {
    std::optional<Bounds> value = unary();
    while (value && (next_is(Kind::Times) || next_is(Kind::Divide))) {
      const bool times = take(Kind::Times) || !take(Kind::Divide);
      const std::optional<Bounds> factor = unary();
      if (!factor) return std::nullopt;
      value = times ? std::optional(*value * *factor) : quotient(*value, *factor);
    }
    return value;
  }
  std::optional<Bounds> unary() {
    if (take(Kind::Minus)) {
      const std::optional<Bounds> value = unary();
      return value ? std::optional(-*value) : std::nullopt;
    }
    take(Kind::Plus);
    return power();
  }
  std::optional<Bounds> power() {
    std::optional<Bounds> value = primary();
    if (value && take(Kind::Square)) value = *value * *value;
    return value;
  }
  std::optional<Bounds> primary() {
    if (next_is(Kind::Number)) return tokens_[at_++].number;
    const bool exponential = take(Kind::Exponential), root = !exponential && take(Kind::Root);
    if (!take(Kind::Open)) return std::nullopt;
    std::optional<Bounds> value = sum();
    if (!value || !take(Kind::Close)) return std::nullopt;
    if (exponential) return voltrix::exponential(*value);
    return root ? square_root(*value) : value;
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

// The words of `text` in lines of at most `width` cells, each after `lead`
// (the first) or as many blanks (the others).
std::vector<std::string> wrapped_words(std::string_view text, std::string_view lead, int width) {
  std::vector<std::string> lines;
  std::string line(lead);
  const std::string indent(static_cast<std::size_t>(cells_of(lead)), ' ');
  bool first_word = true;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (!first_word && cells_of(line) + 1 + cells_of(word) > width) {
      lines.push_back(line);
      line = indent;
      first_word = true;
    }
    line += (first_word ? "" : " ") + std::string(word);
    first_word = false;
    at = end + 1;
  }
  lines.push_back(line);
  return lines;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

std::string relation(bool approximate) { return approximate ? " ≈ " : " = "; }

}  // namespace

std::string_view unit_symbol(Measure measure) {
  switch (measure) {
    case Measure::Volts: return "V";
    case Measure::Amps: return "A";
    case Measure::Watts: return "W";
    case Measure::Ohms: return "Ω";
    case Measure::Farads: return "F";
    case Measure::Henries: return "H";
    case Measure::Seconds: return "s";
    case Measure::Percent: return "%";
    case Measure::Number: break;
  }
  return "";
}

std::string shown_text(Cp437Text room) {
  const std::size_t first = room.view().find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return cp437_to_utf8(room.substr(first, room.view().find_last_not_of(' ') - first + 1));
}

ShownValue carried(const ShownValue& shown, double value) {
  const std::optional<ShownNumber> n = taken_apart(shown.text);
  const std::optional<UnitMeaning> unit = n ? unit_meaning(n->unit, shown.measure) : std::nullopt;
  if (!unit || !std::isfinite(value)) return {std::string(kUnknownMarker), shown.measure};
  // Rounded from the double's own decimal: its binary noise lies far below
  // the digits kept.
  DecimalDigits d = exact_decimal(unit->factor == 1 ? value : value / unit->factor);
  round_digits(d, kCarriedDigits);
  d.point -= unit->power + (n->exponent_form ? n->exponent : 0);
  const bool zero = d.digits.empty();
  const std::string sign = zero ? "" : d.negative ? std::string(kMinus) : n->sign == "+" ? "+" : "";
  const std::string exponent = n->exponent_form ? "E" + std::to_string(n->exponent) : "";
  return {sign + plain_digits(d) + exponent + n->blank + n->unit, shown.measure, Digits::Carried, value};
}

std::optional<ShownDecimal> shown_decimal(const ShownValue& v) {
  const std::optional<ShownNumber> n = taken_apart(v.text);
  if (!n) return std::nullopt;
  const std::optional<UnitMeaning> unit = unit_meaning(n->unit, v.measure);
  if (!unit) return std::nullopt;
  // digits × 10^(point − digits + power), times the unit's factor.
  const int last = n->point - static_cast<int>(n->digits.size()) + unit->power;
  const ExactDecimal factor = whole(unit->factor);
  ExactDecimal value{n->sign == kMinus, significant(n->digits), last};
  if (value.digits.empty()) value = {};
  return ShownDecimal{value * factor, ExactDecimal{false, "1", last} * factor};
}

Expression& Expression::value(ShownValue v) {
  v.text = working_form(std::move(v.text));
  // After "+ − ∙ ÷ /" the sign would read as a second operator.
  const auto after = [&](std::string_view op) {
    if (parts_.empty() || parts_.back().value) return false;
    std::string_view last = parts_.back().text;
    while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
    return last.size() >= op.size() && last.substr(last.size() - op.size()) == op;
  };
  const bool after_operator = after("+") || after(kMinus) || after("∙") || after("÷") || after("/");
  const bool bracketed = starts_with(v.text, kMinus) && after_operator;
  if (bracketed) symbol("(");
  std::string text = v.text;
  parts_.push_back({std::move(text), std::move(v)});
  if (bracketed) symbol(")");
  return *this;
}

Expression& Expression::symbol(std::string text) {
  parts_.push_back({std::move(text), std::nullopt});
  return *this;
}

Expression& Expression::joined(const std::vector<ShownValue>& items, std::string_view between) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) symbol(std::string(between));
    value(items[i]);
  }
  return *this;
}

std::string Expression::text() const {
  std::string text;
  for (const Part& part : parts_) text += part.text;
  return text;
}

std::optional<Expression> Expression::in_base_units() const {
  Expression base;
  for (const Part& part : parts_) {
    if (!part.value) {
      base.parts_.push_back(part);
      continue;
    }
    const std::optional<ShownValue> v = base_value(*part.value);
    if (!v) return std::nullopt;
    base.parts_.push_back({v->text, *v});
  }
  return base;
}

std::vector<std::string> Expression::prefixes() const {
  std::vector<std::string> found;
  for (const Part& part : parts_) {
    if (!part.value || part.value->measure == Measure::Number) continue;
    if (const std::optional<std::string> prefix = prefix_of(part.text, part.value->measure)) found.push_back(*prefix);
  }
  return found;
}

std::optional<Bounds> Expression::exact() const {
  std::vector<Token> tokens;
  for (const Part& part : parts_) {
    if (!part.value) {
      add_symbol_tokens(part.text, tokens);
      continue;
    }
    const std::optional<ShownDecimal> d = shown_decimal(*part.value);
    if (!d) return std::nullopt;
    tokens.push_back({Token::Kind::Number, exactly(d->value)});
  }
  return LineArithmetic(std::move(tokens)).whole();
}

// True unless the values of `e`, worked out exactly, fail to round to
// `result` at its last digit (an unknown or no arithmetic fails nothing).
bool reproduces(const Expression& e, const ShownValue& result) {
  const std::optional<Bounds> worked_out = e.exact();
  const std::optional<ShownDecimal> printed = shown_decimal(result);
  return !worked_out || !printed || rounds_to(*worked_out, printed->value, printed->last_digit);
}

WorkedStep worked_step(std::string quantity, std::string rule, std::string formula, const Expression& substituted,
                       const ShownValue& result, std::string fault) {
  WorkedStep step;
  step.quantity = std::move(quantity);
  step.rule = std::move(rule);
  step.formula = std::move(formula);
  step.substituted = substituted.text();
  ShownValue shown = result;
  shown.text = working_form(result.text);
  step.result = shown.text;
  step.approximate = !reproduces(substituted, shown);
  std::vector<std::string> prefixes = Expression(substituted).symbol(" = ").value(shown).prefixes();
  const bool prefix_changes = std::adjacent_find(prefixes.begin(), prefixes.end(), std::not_equal_to<>()) !=
                              prefixes.end();
  const std::optional<Expression> base = substituted.in_base_units();
  const std::optional<ShownValue> base_result = base_value(shown);
  if (prefix_changes && base && base_result) {
    // Its own digits decide its "=": a time in minutes is another number of
    // seconds than its digits times 60.
    step.base_units = base->text() + relation(!reproduces(*base, *base_result)) + base_result->text;
  }
  if (step.result == kUnknownMarker) step.fault = std::move(fault);
  return step;
}

std::string fault_of(const Found& result, const std::vector<Operand>& operands) {
  if (std::isfinite(result.value)) return "";
  for (const Operand& operand : operands) {
    if (!std::isfinite(operand.value)) return "computed from the unknown " + std::string(operand.name);
  }
  return result.fault != nullptr ? result.fault : "not found";
}

bool adds_up(const std::vector<double>& terms, double total) {
  if (!std::isfinite(total)) return false;
  double sum = 0, size = std::fabs(total);
  for (const double term : terms) {
    if (!std::isfinite(term)) return false;
    sum += term;
    size += std::fabs(term);
  }
  return std::fabs(sum - total) <= 1e-9 * size;
}

WorkedStep& WorkingBuilder::step(std::string quantity, std::string rule, std::string formula,
                                 const Expression& substituted, const ShownValue& result, const Found& value,
                                 const std::vector<Operand>& operands) {
  working_.steps.push_back(worked_step(std::move(quantity), std::move(rule), std::move(formula), substituted, result,
                                       fault_of(value, operands)));
  return working_.steps.back();
}

WorkedStep& WorkingBuilder::unlisted_step(std::string quantity, std::string rule, std::string formula,
                                          const Expression& substituted, const ShownValue& result,
                                          const Found& value, const std::vector<Operand>& operands) {
  WorkedStep& s = step(std::move(quantity), std::move(rule), std::move(formula), substituted, result, value, operands);
  s.listed = false;
  return s;
}

void WorkingBuilder::check(std::string rule, const std::vector<std::string>& names,
                           const std::vector<ShownValue>& terms, const std::vector<double>& values, std::string total,
                           const ShownValue& total_text, double total_value) {
  WorkedCheck c;
  c.rule = std::move(rule);
  for (std::size_t i = 0; i < names.size(); ++i) c.formula += (i ? " + " : "") + names[i];
  const Expression sum = Expression().joined(terms, " + ");
  c.substituted = sum.text();
  c.total = std::move(total);
  c.result = working_form(total_text.text);
  for (std::size_t i = 0; i < values.size() && c.reason.empty(); ++i) {
    if (!std::isfinite(values[i])) c.reason = names[i] + " is unknown";
  }
  if (c.reason.empty() && !std::isfinite(total_value)) c.reason = c.total + " is unknown";
  if (c.reason.empty()) c.holds = adds_up(values, total_value);
  // "=" only where the shown values add up to the shown total exactly.
  const std::optional<Bounds> shown_sum = sum.exact();
  const std::optional<ShownDecimal> shown_total = shown_decimal({c.result, total_text.measure});
  c.approximate = c.holds && (!shown_sum || !shown_total || !shown_sum->exact() ||
                              compare(shown_sum->low, ratio_of(shown_total->value)) != 0);
  working_.checks.push_back(std::move(c));
}

std::vector<std::string> wrapped_at_operators(std::string_view line, int indent, int width) {
  static const std::array<std::string_view, 4> kOperators{" + ", " − ", " ∙ ", " ÷ "};
  static const std::array<std::string_view, 2> kRelations{" = ", " ≈ "};
  const std::string continued(static_cast<std::size_t>(indent + 4), ' ');
  // `text` cut before each of `marks` found from cell `from` on.
  const auto cut = [](std::string_view text, auto marks, std::size_t from) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
      const auto here = [&](std::string_view m) { return text.substr(at, m.size()) == m; };
      if (std::none_of(marks.begin(), marks.end(), here)) continue;
      pieces.push_back(text.substr(start, at - start));
      start = at;
    }
    pieces.push_back(text.substr(start));
    return pieces;
  };
  std::vector<std::string> lines;
  std::string current;
  // Adds a piece (its first blank dropped where it begins a line), starting
  // a line when it does not fit.
  const auto add = [&](std::string_view piece) {
    if (current.empty() || cells_of(current) + cells_of(piece) <= width) {
      current += piece;
      return;
    }
    lines.push_back(current);
    current = continued + std::string(piece.substr(1));
  };
  // Lines break before an "=" or "≈" first; a stretch between two that is
  // too long by itself breaks before its operators.
  // The first stretch begins after the indent, every later one with its " = ".
  const std::size_t after_indent = static_cast<std::size_t>(indent) + 1;
  for (const std::string_view stretch : cut(line, kRelations, after_indent)) {
    const bool fits = current.empty() ? cells_of(stretch) <= width
                                      : cells_of(current) + cells_of(stretch) <= width ||
                                            cells_of(continued) + cells_of(stretch) - 1 <= width;
    if (fits) {
      add(stretch);
      continue;
    }
    const bool first = stretch.data() == line.data();
    for (const std::string_view piece : cut(stretch, kOperators, first ? after_indent : 1)) add(piece);
  }
  lines.push_back(current);
  return lines;
}

std::vector<std::string> working_lines(const Working& working, int width) {
  std::vector<std::string> lines;
  const int indent = 5;
  const std::string blanks(static_cast<std::size_t>(indent), ' ');
  if (!working.steps.empty()) lines.push_back("Working:");
  for (std::size_t i = 0; i < working.steps.size(); ++i) {
    const WorkedStep& s = working.steps[i];
    std::string number = std::to_string(i + 1) + ". ";
    if (number.size() < static_cast<std::size_t>(indent)) number.insert(0, indent - number.size(), ' ');
    append(lines, wrapped_words(s.rule + ".", number, width));
    // A substitution that is the result itself ("VR3 = VR2 = 6.00V") is said once.
    const std::string values = s.substituted == s.result ? "" : " = " + s.substituted;
    append(lines, wrapped_at_operators(blanks + s.formula + values + relation(s.approximate && !values.empty()) +
                                           s.result,
                                       indent, width));
    if (!s.base_units.empty()) {
      append(lines, wrapped_at_operators(blanks + "in base units: " + s.base_units, indent, width));
    }
    if (!s.fault.empty()) append(lines, wrapped_words("unknown: " + s.fault + ".", blanks, width));
  }
  if (!working.checks.empty()) lines.push_back("Checks:");
  for (const WorkedCheck& c : working.checks) {
    const std::string verdict = !c.holds ? "it cannot be checked: " + c.reason + "."
                                : *c.holds ? "it holds."
                                           : "it does not hold.";
    append(lines, wrapped_words(c.rule + ": " + verdict, "   - ", width));
    std::string sum = blanks + c.formula + " = " + c.substituted;
    if (c.holds == true) {
      sum += relation(c.approximate) + c.result;
    } else if (c.holds == false) {
      sum += ", against " + c.total + " = " + c.result;
    }
    append(lines, wrapped_at_operators(sum, indent, width));
  }
  return lines;
}

}  // namespace voltrix
