// The worked solution of the RC and L/R problems, as their tables leave it
// for the choice bar's W (shell/worked_solution.h): the model's working
// (tc_working.h) and the charging curve (charging_curve.h), with a title.
// Nothing here computes a quantity, raises a fault, draws or waits.
#pragma once

#include "shell/worked_solution.h"
#include "timeconst/tc_working.h"

namespace voltrix {

WorkedSolution worked_time_constants(const SolvedTimeConstants& solved);

}  // namespace voltrix
