// Marking a student's answer to a practice problem: right when it lies within
// 1 % of the exact value the solver core finds; a wrong answer names the
// mistake it shows, when it lies within 1 % of one of its kind's table
// (mistakes.h); otherwise it is only wrong.
//
// An answer is read as the fields read values (engvalue/value_reading.h), by
// the quantity's unit: a number with a prefix letter (1.52m, 1520u, 0.00152;
// k and M for ohms, where m is mega too), and the unit's symbol may follow it
// as it may in a field (1.52mA, 4.7kΩ or 4.7kohm, 3.34V); a power in W, and
// a time in s, min or h (1.000ms, 2.5min), which no field takes. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engvalue/entry_rules.h"
#include "solution/solved_problem.h"
#include "solution/working.h"

namespace voltrix {

// How far from the exact value a right answer may lie: 1 % of it.
inline constexpr double kRightWithin = 0.01;

// `text` (as a field holds it) checked as an answer in
// `measure`'s unit, as the field of that quantity checks a value
// (engvalue/entry_rules.h): its value in base units, or the reason it is
// refused, and the notice of a value read in a meaning the student may not
// have meant (.5 is 0.5 µA here ...). No field's limit holds an answer: one
// above it is only wrong. A time's unit (s, min, h) is read off first.
CheckedEntry check_answer(Cp437Text text, Measure measure);

// `text` (UTF-8) read as an answer in `measure`'s unit, in base units;
// nothing when it is not a value (check_answer refuses it).
std::optional<double> read_answer(std::string_view text, Measure measure);

enum class Verdict {
  Right,
  Wrong,
  Unread,     // the answer is not a value
  NoSuchQuantity,  // the problem has no quantity of that name
};

struct Mark {
  Verdict verdict = Verdict::Wrong;
  std::string quantity;   // the table's name of the quantity marked ("IT" for "it")
  double answer = 0;      // the answer read, in base units (Right and Wrong)
  std::string diagnosis;  // a wrong answer's mistake, UTF-8; "" when none fits
};

// Marks `answer` to the quantity `quantity` of `solved` (a name as
// solved_quantity takes it).
Mark mark_answer(const SolvedProblem& solved, std::string_view quantity, std::string_view answer);

// The same for an answer already read, `value` in base units (never Unread).
Mark mark_value(const SolvedProblem& solved, std::string_view quantity, double value);

}  // namespace voltrix
