// Drawing practice problems: the problem a name stands for, and the names of
// a sheet.
//
// A problem is drawn from its name alone, with our own SplitMix64
// (splitmix64.h) seeded from the kind, the level and the number, so the same
// name gives the same problem on every machine. Its values are drawn as a
// student would type them (4.7k, 470u, 12) and read by the fields' own rules
// (engvalue/entry_rules.h); a draw is kept only when every value fits its
// field (its limit, and the field's six cells), the solver core solves it
// with no fault (no impossible Rx: the last resistor takes at least a tenth,
// for textbook problems, or a twentieth of the whole) and every quantity of
// its table lies where the table shows it with at least three digits (no
// exponent form): volts from 1 mV to 9999 V, amperes from 1 nA to 10 A, watts
// from 1 nW below 999 W, ohms from 1 Ω to 100 MΩ, times from 1 ns below an
// hour; a solved Rx within the standard parts' reach. Otherwise the stream
// goes on to the next draw. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "practice/practice_problem.h"

namespace voltrix {

// The problem `name` stands for.
PracticeProblem draw_problem(const ProblemName& name);

// The names of a sheet of `count` problems of `kind` (every kind, drawn for
// each problem, when none) at `level`, from `seed`: the same seed gives the
// same sheet; no problem comes twice on one sheet.
std::vector<ProblemName> sheet_names(std::optional<PracticeKind> kind, PracticeLevel level, int count,
                                     std::uint64_t seed);

// The most problems a sheet holds.
inline constexpr int kMostSheetProblems = 100;

}  // namespace voltrix
