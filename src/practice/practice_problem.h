// A practice problem: a problem of the solver core (solution/) with its
// values as a student types them, the quantities it asks for, and what the
// same core makes of it.
//
// The problem is the core's own Problem, so its solution, its working and its
// table are the ones `voltrix solve` and the screens give for the same
// values. The quantities are named as the table of `voltrix solve` names them
// ("IT", "VR2", "Rtotal", "Vc2"), and τ and Imax as the working does. Pure:
// nothing here draws, prints or reads a key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "practice/problem_name.h"
#include "solution/solved_problem.h"
#include "solution/working.h"

namespace voltrix {

using PracticeCircuit = std::variant<SeriesProblem, ParallelProblem, SeriesParallelProblem, TimeConstantProblem>;

// A quantity a problem asks for.
struct AskedQuantity {
  std::string name;  // the table's name: "IT", "VR2", "PT", "τ", "Vc2"
  Measure measure = Measure::Number;
  std::string meaning;  // "the current", "the drop across R2"
};

struct PracticeProblem {
  ProblemName name;
  PracticeCircuit circuit;
  std::vector<AskedQuantity> asked;  // one to three
};

// A value the problem gives, as the sheet shows it.
struct GivenValue {
  std::string name;  // "V", "IT", "R2", "C"
  std::string text;  // as typed ("4.7k", "470u")
  Measure measure = Measure::Number;
  double value = 0;  // as the fields read the text, in base units
};

// The values `problem` gives, in the order of `voltrix solve`'s table.
std::vector<GivenValue> given_values(const PracticeProblem& problem);

// A given value as the sheet writes it: its text, µ for u, and its unit
// ("4.7kΩ", "470µA", "12V").
std::string given_text(const GivenValue& given);

// The solution of the problem, by the solver core.
SolvedProblem solve_practice(const PracticeProblem& problem);

// A quantity of a solution: what its table lists that was found (not the
// values given), and for the time constants τ and, for L/R, Imax.
struct SolvedQuantity {
  std::string name;
  Measure measure = Measure::Number;
  Found value;
  std::string meaning;
};

// Every quantity of `solved`, in the order its table lists them.
std::vector<SolvedQuantity> solved_quantities(const SolvedProblem& solved);

// The quantity of `solved` that `name` names: the table's name in either case,
// "tau" for τ, and Rt, It, Pt for the totals (Rtotal, IT or Itotal, PT or
// Ptotal); nothing for another name.
std::optional<SolvedQuantity> solved_quantity(const SolvedProblem& solved, std::string_view name);

// The problem in words, with its values and what it asks (UTF-8, one
// paragraph each): "Three resistors in series, ..." and "Find IT (the
// current) and VR2 (the drop across R2)."
std::string problem_words(const PracticeProblem& problem);
std::string asked_words(const PracticeProblem& problem);

// The arguments of `voltrix solve` for the same problem, its values as typed:
// {"series", "--find", "I", "--volts", "12", "1k", "2.2k"}.
std::vector<std::string> solve_arguments(const PracticeProblem& problem);

}  // namespace voltrix
