// The working's steps, their base-unit lines, and its text layout.
#include "solution/working.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "console/cp437.h"

namespace voltrix {
namespace {

// Cells a UTF-8 text fills: its characters.
int cells_of(std::string_view utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A shown number taken apart: its sign, its digits with the point after
// `point` of them, its exponent, and the unit behind it.
struct ShownNumber {
  std::string sign;  // "", "-" or "+"
  std::string digits;
  int point = 0;
  std::string unit;  // "kΩ", "mS", "%"
};

std::optional<ShownNumber> taken_apart(std::string_view text) {
  ShownNumber n;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) n.sign = std::string(1, text[i++]);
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
    const bool negative = j < text.size() && text[j] == '-';
    if (negative) ++j;
    int exponent = 0;
    const std::size_t first = j;
    for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j) exponent = exponent * 10 + (text[j] - '0');
    if (j == first) return std::nullopt;
    n.point += negative ? -exponent : exponent;
    i = j;
  }
  if (i < text.size() && text[i] == ' ') ++i;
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

std::string_view symbol_of(Measure measure) {
  switch (measure) {
    case Measure::Volts: return "V";
    case Measure::Amps: return "A";
    case Measure::Watts: return "W";
    case Measure::Ohms: return "Ω";
    case Measure::Farads: return "F";
    case Measure::Henries: return "H";
    case Measure::Seconds: return "S";
    case Measure::Percent: return "%";
    case Measure::Number: break;
  }
  return "";
}

std::optional<UnitMeaning> unit_meaning(const std::string& unit, Measure measure) {
  if (measure == Measure::Number) return unit.empty() ? std::optional(UnitMeaning{}) : std::nullopt;
  if (measure == Measure::Percent) return unit == "%" ? std::optional(UnitMeaning{"%", -2, 1, ""}) : std::nullopt;
  // The time cells' minutes and hours.
  if (measure == Measure::Seconds && unit == "M") return UnitMeaning{"min", 0, 60, "s"};
  if (measure == Measure::Seconds && unit == "H") return UnitMeaning{"h", 0, 3600, "s"};
  const std::string_view symbol = symbol_of(measure);
  if (unit.size() < symbol.size() || unit.compare(unit.size() - symbol.size(), symbol.size(), symbol) != 0) {
    return std::nullopt;
  }
  const std::string prefix = unit.substr(0, unit.size() - symbol.size());
  static const std::array<std::pair<std::string_view, int>, 8> prefixes{
      {{"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3}, {"", 0}, {"k", 3}, {"M", 6}, {"G", 9}}};
  for (const auto& [letters, power] : prefixes) {
    if (prefix == letters) {
      return UnitMeaning{prefix, power, 1, measure == Measure::Seconds ? "s" : std::string(symbol)};
    }
  }
  return std::nullopt;
}

// The digits times a small whole `factor`, the point kept after as many
// digits from the end.
void multiply(ShownNumber& n, int factor) {
  if (factor == 1) return;
  std::string product;
  std::int64_t carry = 0;
  for (auto d = n.digits.rbegin(); d != n.digits.rend(); ++d) {
    carry += static_cast<std::int64_t>(*d - '0') * factor;
    product.insert(product.begin(), static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
  for (; carry > 0; carry /= 10) product.insert(product.begin(), static_cast<char>('0' + carry % 10));
  n.point += static_cast<int>(product.size() - n.digits.size());
  n.digits = product;
}

// The plain decimal of the digits, no exponent, no zeros that say nothing:
// "7900", "0.00152", "-12".
std::string plain_decimal(const ShownNumber& n) {
  std::string whole, fraction;
  const int length = static_cast<int>(n.digits.size());
  if (n.point <= 0) {
    fraction = std::string(static_cast<std::size_t>(-n.point), '0') + n.digits;
  } else if (n.point >= length) {
    whole = n.digits + std::string(static_cast<std::size_t>(n.point - length), '0');
  } else {
    whole = n.digits.substr(0, static_cast<std::size_t>(n.point));
    fraction = n.digits.substr(static_cast<std::size_t>(n.point));
  }
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  fraction.erase(fraction.find_last_not_of('0') + 1);
  const bool zero = whole == "0" && fraction.empty();
  return (zero ? "" : n.sign) + whole + (fraction.empty() ? "" : "." + fraction);
}

std::optional<std::string> in_base_units(const std::string& text, Measure measure) {
  std::optional<ShownNumber> n = taken_apart(text);
  if (!n) return std::nullopt;
  const std::optional<UnitMeaning> unit = unit_meaning(n->unit, measure);
  if (!unit) return std::nullopt;
  multiply(*n, unit->factor);
  n->point += unit->power;
  const std::string number = plain_decimal(*n);
  return unit->base.empty() ? number : number + " " + unit->base;
}

std::optional<std::string> prefix_of(const std::string& text, Measure measure) {
  const std::optional<ShownNumber> n = taken_apart(text);
  if (!n) return std::nullopt;
  const std::optional<UnitMeaning> unit = unit_meaning(n->unit, measure);
  if (!unit) return std::nullopt;
  return unit->prefix;
}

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

}  // namespace

std::string shown_text(Cp437Text room) {
  const std::size_t first = room.view().find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return cp437_to_utf8(room.substr(first, room.view().find_last_not_of(' ') - first + 1));
}

Expression& Expression::value(ShownValue v) {
  parts_.push_back({std::move(v.text), v.measure});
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

std::optional<std::string> Expression::in_base_units() const {
  std::string text;
  for (const Part& part : parts_) {
    if (!part.measure) {
      text += part.text;
      continue;
    }
    const std::optional<std::string> base = voltrix::in_base_units(part.text, *part.measure);
    if (!base) return std::nullopt;
    text += *base;
  }
  return text;
}

std::vector<std::string> Expression::prefixes() const {
  std::vector<std::string> found;
  for (const Part& part : parts_) {
    if (!part.measure || *part.measure == Measure::Number) continue;
    if (const std::optional<std::string> prefix = prefix_of(part.text, *part.measure)) found.push_back(*prefix);
  }
  return found;
}

WorkedStep worked_step(std::string quantity, std::string rule, std::string formula, const Expression& substituted,
                       const ShownValue& result, std::string fault) {
  WorkedStep step;
  step.quantity = std::move(quantity);
  step.rule = std::move(rule);
  step.formula = std::move(formula);
  step.substituted = substituted.text();
  step.result = result.text;
  const Expression whole = Expression(substituted).symbol(" = ").value(result);
  std::vector<std::string> prefixes = whole.prefixes();
  const bool prefix_changes = std::adjacent_find(prefixes.begin(), prefixes.end(), std::not_equal_to<>()) !=
                              prefixes.end();
  if (prefix_changes) {
    if (const std::optional<std::string> base = whole.in_base_units()) step.base_units = *base;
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

void WorkingBuilder::step(std::string quantity, std::string rule, std::string formula, const Expression& substituted,
                          const ShownValue& result, const Found& value, const std::vector<Operand>& operands) {
  working_.steps.push_back(worked_step(std::move(quantity), std::move(rule), std::move(formula), substituted, result,
                                       fault_of(value, operands)));
}

void WorkingBuilder::unlisted_step(std::string quantity, std::string rule, std::string formula,
                                   const Expression& substituted, const ShownValue& result, const Found& value,
                                   const std::vector<Operand>& operands) {
  step(std::move(quantity), std::move(rule), std::move(formula), substituted, result, value, operands);
  working_.steps.back().listed = false;
}

void WorkingBuilder::check(std::string rule, const std::vector<std::string>& names,
                           const std::vector<ShownValue>& terms, const std::vector<double>& values, std::string total,
                           const ShownValue& total_text, double total_value) {
  WorkedCheck c;
  c.rule = std::move(rule);
  for (std::size_t i = 0; i < names.size(); ++i) c.formula += (i ? " + " : "") + names[i];
  c.substituted = Expression().joined(terms, " + ").text();
  c.total = std::move(total);
  c.result = total_text.text;
  c.holds = adds_up(values, total_value);
  working_.checks.push_back(std::move(c));
}

std::vector<std::string> wrapped_at_operators(std::string_view line, int indent, int width) {
  static const std::array<std::string_view, 4> kOperators{" + ", " − ", " ∙ ", " ÷ "};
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
  // Lines break before an "=" first; a stretch between two that is too long
  // by itself breaks before its operators.
  // The first stretch begins after the indent, every later one with its " = ".
  const std::size_t after_indent = static_cast<std::size_t>(indent) + 1;
  for (const std::string_view stretch : cut(line, std::array<std::string_view, 1>{" = "}, after_indent)) {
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
    append(lines, wrapped_at_operators(blanks + s.formula + values + " = " + s.result, indent, width));
    if (!s.base_units.empty()) {
      append(lines, wrapped_at_operators(blanks + "in base units: " + s.base_units, indent, width));
    }
    if (!s.fault.empty()) append(lines, wrapped_words("unknown: " + s.fault + ".", blanks, width));
  }
  if (!working.checks.empty()) lines.push_back("Checks:");
  for (const WorkedCheck& c : working.checks) {
    const bool unknown = c.result == kUnknownMarker || c.substituted.find(kUnknownMarker) != std::string::npos;
    const std::string verdict = c.holds ? "it holds." : unknown ? "it cannot be checked, a value is unknown."
                                                                : "it does not hold.";
    append(lines, wrapped_words(c.rule + ": " + verdict, "   - ", width));
    std::string sum = blanks + c.formula + " = " + c.substituted;
    if (c.holds) {
      sum += " = " + c.result;
    } else if (!unknown) {
      sum += ", against " + c.total + " = " + c.result;
    }
    append(lines, wrapped_at_operators(sum, indent, width));
  }
  return lines;
}

}  // namespace voltrix
