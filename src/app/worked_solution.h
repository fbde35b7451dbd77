// The worked solution of a solved problem, built when W asks for it: the
// working of its solution (dc/dc_working.h, timeconst/tc_working.h), for the
// RC and L/R problems the charging curve (timeconst/charging_curve.h), and a
// title saying what was solved. Nothing here computes a quantity, draws or
// waits.
#pragma once

#include <optional>
#include <string>

#include "solution/solved_problem.h"
#include "solution/working.h"
#include "timeconst/charging_curve.h"

namespace voltrix {

struct WorkedSolution {
  std::string title;  // what was solved, UTF-8: "Series circuit of 3 resistors, solved for V"
  Working working;
  std::optional<ChargingCurve> curve;  // the RC and L/R problems; none for the others
};

// True when a problem was solved, so there is a worked solution to show.
bool has_worked_solution(const SolvedProblem& solved);

// The worked solution of `solved`; empty when nothing was solved.
WorkedSolution worked_solution(const SolvedProblem& solved);

}  // namespace voltrix
