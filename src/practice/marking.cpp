// Marking answers to practice problems.
#include "practice/marking.h"

#include <cmath>

#include "console/cp437.h"
#include "practice/mistakes.h"
#include "practice/practice_problem.h"

namespace voltrix {
namespace {

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The units a time may end in, with what each counts: no field takes a
// time, so the fields' reading does not know them. "s" alone: an S is the
// siemens. Minutes before seconds ("min" is no "s").
struct TimeUnit {
  std::string_view text;
  double factor;
};
constexpr TimeUnit kTimeUnits[] = {{"min", 60}, {"h", 3600}, {"s", 1}};

// The quantity whose field reads values of `measure`.
Quantity quantity_of(Measure measure) {
  switch (measure) {
    case Measure::Volts: return Quantity::Voltage;
    case Measure::Amps: return Quantity::Current;
    case Measure::Ohms: return Quantity::Resistance;
    case Measure::Watts: return Quantity::Power;
    case Measure::Farads: return Quantity::Capacitance;
    case Measure::Henries: return Quantity::Inductance;
    case Measure::Seconds:
    case Measure::Percent:
    case Measure::Number: break;
  }
  return Quantity::Time;
}

bool near(double a, double b, double within) { return std::fabs(a - b) <= within * std::fabs(b); }

}  // namespace

CheckedEntry check_answer(Cp437Text text, Measure measure) {
  Cp437String t(text);
  while (!t.empty() && t.back() == ' ') t.resize(t.size() - 1);
  double factor = 1;
  if (measure == Measure::Seconds) {
    for (const TimeUnit& unit : kTimeUnits) {
      if (t.size() > unit.text.size() && ends_with(t.view(), unit.text)) {
        t.resize(t.size() - unit.text.size());
        factor = unit.factor;
        break;
      }
    }
  }
  CheckedEntry checked = check_entry(t, EntryRule{quantity_of(measure)});
  checked.value *= factor;
  return checked;
}

std::optional<double> read_answer(std::string_view text, Measure measure) {
  const CheckedEntry checked = check_answer(utf8_or_cp437(text), measure);
  if (!checked.accepted()) return std::nullopt;
  return checked.value;
}

Mark mark_answer(const SolvedProblem& solved, std::string_view quantity, std::string_view answer) {
  Mark mark;
  const std::optional<SolvedQuantity> q = solved_quantity(solved, quantity);
  if (!q || !q->value.known()) {
    mark.verdict = Verdict::NoSuchQuantity;
    mark.quantity = std::string(quantity);
    return mark;
  }
  const std::optional<double> value = read_answer(answer, q->measure);
  if (!value) {
    mark.verdict = Verdict::Unread;
    mark.quantity = q->name;
    return mark;
  }
  return mark_value(solved, quantity, *value);
}

Mark mark_value(const SolvedProblem& solved, std::string_view quantity, double value) {
  Mark mark;
  const std::optional<SolvedQuantity> q = solved_quantity(solved, quantity);
  if (!q || !q->value.known()) {
    mark.verdict = Verdict::NoSuchQuantity;
    mark.quantity = std::string(quantity);
    return mark;
  }
  mark.quantity = q->name;
  mark.answer = value;
  const double exact = q->value.value;
  if (near(value, exact, kRightWithin)) {
    mark.verdict = Verdict::Right;
    return mark;
  }
  mark.verdict = Verdict::Wrong;
  for (const Mistake& m : mistakes_for(solved, q->name)) {
    // A mistake an answer could not tell from the right one names nothing.
    if (near(m.value, exact, 2 * kRightWithin)) continue;
    if (near(value, m.value, kRightWithin)) {
      mark.diagnosis = m.diagnosis;
      break;
    }
  }
  return mark;
}

}  // namespace voltrix
