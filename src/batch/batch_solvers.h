// The problems of `voltrix solve`, solved by the solvers' own formulas.
//
// Each solver feeds the values of the request to the formulas of its problem
// (dc/series_solution.h, dc/parallel_solution.h,
// dc/series_parallel_solution.h, timeconst/time_constant_solution.h) in the
// order the screen's dialogue calls them, so every quantity is the double the
// screen computes, faults and unknowns included; and it reports each quantity
// with the text the screen shows for it (engvalue's display and echo texts,
// FMTOHMS, the time texts). Faults are recorded (FaultRecord), never shown.
// Needs no machine: nothing here touches a screen, a key or a clock.
#pragma once

#include <optional>

#include "batch/problem_request.h"
#include "batch/report.h"

namespace voltrix {

// The solution of `request`; nothing for an impossible series problem (the
// entered resistors already reach V / I, so no positive Rx is left).
std::optional<Report> solve_problem(const ProblemRequest& request);

}  // namespace voltrix
