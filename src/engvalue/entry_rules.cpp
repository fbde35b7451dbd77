// What a value field takes, and why it refuses a text.
#include "engvalue/entry_rules.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "engvalue/entry_notice.h"

namespace voltrix {
namespace {

// The quantity's name in a sentence, with its article (UTF-8, as the reasons
// are composed; they are converted once, when they are given).
struct Name {
  const char* article;  // "A" or "An"
  const char* noun;
  const char* unit;     // of its limit
};

Name name_of(Quantity quantity) {
  switch (quantity) {
    case Quantity::Voltage: return {"A", "voltage", "V"};
    case Quantity::Current: return {"A", "current", "A"};
    case Quantity::Resistance: return {"A", "resistance", "Ω"};
    case Quantity::Capacitance: return {"A", "capacitance", "F"};
    case Quantity::Inductance: return {"An", "inductance", "H"};
    case Quantity::Power: return {"A", "power", "W"};
    case Quantity::Time: return {"A", "time", "s"};
    case Quantity::ResistorCount: break;
  }
  return {"A", "number of resistors", ""};
}

// A limit as people write it: 600, 9999, 10, 0.5.
std::string limit_text(double limit) {
  // %g keeps six significant digits and drops trailing zeros: 9999 stays "9999", but a limit of
  // 1000000 would read "1e+06".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", limit);
  return buffer;
}

// A unit's name in a sentence.
const char* unit_name(FieldUnit unit) {
  switch (unit) {
    case FieldUnit::Volts: return "volts";
    case FieldUnit::Amperes: return "amperes";
    case FieldUnit::Farads: return "farads";
    case FieldUnit::Henries: return "henries";
    case FieldUnit::Ohms: return "ohms";
    case FieldUnit::Watts: return "watts";
    case FieldUnit::None: break;
  }
  return "numbers";
}

// Whether the decimal `value` lies above the double `limit`, compared exactly
// (a finite limit has an exact decimal; an infinite one has nothing above it).
// The exact decimal of a field's limit. The limits are a few constants, each
// expanded once.
DecimalDigits exact_limit(double limit) {
  thread_local std::vector<std::pair<double, DecimalDigits>> expanded;
  for (const auto& [known, digits] : expanded) {
    if (known == limit) return digits;
  }
  DecimalDigits digits = exact_decimal(limit);
  if (expanded.size() < 16) expanded.emplace_back(limit, digits);
  return digits;
}

bool above(const DecimalDigits& value, double limit) {
  if (std::isinf(limit)) return limit < 0;
  const DecimalDigits bound = exact_limit(limit);
  const int sign = value.digits.empty() ? 0 : value.negative ? -1 : 1;
  const int bound_sign = bound.digits.empty() ? 0 : bound.negative ? -1 : 1;
  if (sign != bound_sign) return sign > bound_sign;
  if (sign == 0) return false;
  // Alike in sign: the magnitudes decide, the larger point first, then the
  // digits (free of trailing zeros, so a prefix is the smaller).
  const int magnitude = value.point != bound.point ? (value.point > bound.point ? 1 : -1)
                                                   : value.digits.compare(bound.digits);
  return sign > 0 ? magnitude > 0 : magnitude < 0;
}

std::string count_reason(const EntryRule& rule) {
  return "The number of resistors is " + limit_text(rule.at_least) + " to " + limit_text(rule.at_most);
}

std::string reading_reason(Refusal refusal, const EntryRule& rule) {
  const Name name = name_of(rule.quantity);
  switch (refusal) {
    case Refusal::None: return "";
    case Refusal::Empty: return "Type a value, then Enter";
    case Refusal::UnknownLetter:
      if (rule.quantity == Quantity::ResistorCount) return count_reason(rule);
      if (rule.quantity == Quantity::Resistance) return "A resistance takes k, M or R";
      return std::string(name.article) + " " + name.noun + " takes p, n, u (µ) or m";
    case Refusal::NotAValue:
      if (rule.quantity == Quantity::ResistorCount) return count_reason(rule);
      return "Type a number and at most one letter";
    case Refusal::WrongUnit: return std::string("This field is in ") + unit_name(field_unit(rule.quantity));
    case Refusal::BeyondRange: return "The number is beyond the range of the arithmetic";
    case Refusal::NotAboveZero: break;
  }
  return std::string("The ") + name.noun + " must be above zero";
}

}  // namespace

EntryKind entry_kind(Quantity quantity) {
  return quantity == Quantity::Resistance ? EntryKind::Ohms : EntryKind::Value;
}

FieldUnit field_unit(Quantity quantity) {
  switch (quantity) {
    case Quantity::Voltage: return FieldUnit::Volts;
    case Quantity::Current: return FieldUnit::Amperes;
    case Quantity::Resistance: return FieldUnit::Ohms;
    case Quantity::Capacitance: return FieldUnit::Farads;
    case Quantity::Inductance: return FieldUnit::Henries;
    case Quantity::Power: return FieldUnit::Watts;
    case Quantity::Time:  // its units are read off before the rule (practice/marking.h)
    case Quantity::ResistorCount: break;
  }
  return FieldUnit::None;
}

CheckedEntry check_entry(Cp437Text text, const EntryRule& rule) {
  CheckedEntry checked;
  const ValueReading reading = read_value(text, entry_kind(rule.quantity), field_unit(rule.quantity));
  if (!reading.accepted()) {
    checked.reading = reading.refusal;
    checked.reason = utf8_to_cp437(reading_reason(reading.refusal, rule));
    return checked;
  }
  const Name name = name_of(rule.quantity);
  const double value = reading.value;
  if (rule.quantity == Quantity::ResistorCount) {
    if (!(value >= rule.at_least && value <= rule.at_most)) {
      checked.rule = RuleRefusal::OutOfRange;
      checked.reason = utf8_to_cp437(count_reason(rule));
      return checked;
    }
  } else if (rule.above_zero && !(value > 0)) {
    checked.rule = RuleRefusal::NotAboveZero;
    checked.reason = utf8_to_cp437(std::string("The ") + name.noun + " must be above zero");
    return checked;
  } else if (above(reading.exact, rule.at_most)) {
    checked.rule = RuleRefusal::AboveLimit;
    checked.reason = utf8_to_cp437(std::string("The ") + name.noun + " must be at most " + limit_text(rule.at_most) +
                                   " " + name.unit);
    return checked;
  }
  checked.value = value;
  checked.notice = entry_notice(text, reading, rule.quantity);
  checked.significant_digits = static_cast<int>(reading.exact.digits.size());
  return checked;
}

Cp437String time_constant_count_reason() { return "The number of time constants is a whole number from 1 to 10"_cp; }

}  // namespace voltrix
