// Marking answers to practice problems.
#include "practice/marking.h"

#include <cctype>
#include <cmath>

#include "console/cp437.h"
#include "engvalue/value_reading.h"
#include "practice/mistakes.h"
#include "practice/practice_problem.h"

namespace voltrix {
namespace {

bool ends_with(std::string_view text, std::string_view end, bool either_case) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char a = text[text.size() - end.size() + i], b = end[i];
    if (a != b && !(either_case && std::tolower(static_cast<unsigned char>(a)) ==
                                       std::tolower(static_cast<unsigned char>(b)))) {
      return false;
    }
  }
  return true;
}

// The unit symbols an answer in watts or seconds may end in, with what each
// counts: no field takes these, so the fields' reading does not know them.
struct UnitSuffix {
  std::string_view text;
  bool either_case;
  double factor;
};

std::vector<UnitSuffix> suffixes_of(Measure measure) {
  switch (measure) {
    case Measure::Watts: return {{"W", true, 1}};
    // "s" alone: an S is the siemens. Minutes before seconds ("min" is no "s").
    case Measure::Seconds: return {{"min", false, 60}, {"h", false, 3600}, {"s", false, 1}};
    default: break;
  }
  return {};
}

// The unit of the field that takes values of `measure`, which the fields'
// reading knows after a value.
FieldUnit field_unit_of(Measure measure) {
  switch (measure) {
    case Measure::Volts: return FieldUnit::Volts;
    case Measure::Amps: return FieldUnit::Amperes;
    case Measure::Ohms: return FieldUnit::Ohms;
    default: break;
  }
  return FieldUnit::None;
}

bool near(double a, double b, double within) { return std::fabs(a - b) <= within * std::fabs(b); }

}  // namespace

std::optional<double> read_answer(std::string_view text, Measure measure) {
  Cp437String t = utf8_or_cp437(text);
  while (!t.empty() && t.back() == ' ') t.resize(t.size() - 1);
  double factor = 1;
  for (const UnitSuffix& suffix : suffixes_of(measure)) {
    if (t.size() > suffix.text.size() && ends_with(t.view(), suffix.text, suffix.either_case)) {
      t.resize(t.size() - suffix.text.size());
      factor = suffix.factor;
      break;
    }
  }
  const ValueReading reading =
      read_value(t, measure == Measure::Ohms ? EntryKind::Ohms : EntryKind::Value, field_unit_of(measure));
  if (!reading.accepted()) return std::nullopt;
  return reading.value * factor;
}

Mark mark_answer(const SolvedProblem& solved, std::string_view quantity, std::string_view answer) {
  Mark mark;
  const std::optional<SolvedQuantity> q = solved_quantity(solved, quantity);
  if (!q || !q->value.known()) {
    mark.verdict = Verdict::NoSuchQuantity;
    mark.quantity = std::string(quantity);
    return mark;
  }
  mark.quantity = q->name;
  const std::optional<double> value = read_answer(answer, q->measure);
  if (!value) {
    mark.verdict = Verdict::Unread;
    return mark;
  }
  mark.answer = *value;
  const double exact = q->value.value;
  if (near(*value, exact, kRightWithin)) {
    mark.verdict = Verdict::Right;
    return mark;
  }
  mark.verdict = Verdict::Wrong;
  for (const Mistake& m : mistakes_for(solved, q->name)) {
    // A mistake an answer could not tell from the right one names nothing.
    if (near(m.value, exact, 2 * kRightWithin)) continue;
    if (near(*value, m.value, kRightWithin)) {
      mark.diagnosis = m.diagnosis;
      break;
    }
  }
  return mark;
}

}  // namespace voltrix
