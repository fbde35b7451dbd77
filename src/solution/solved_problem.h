// A solved problem of any kind: what a solver leaves for the choice bar's W,
// which builds the working from it when asked (app/worked_page.h).
#pragma once

#include <variant>

#include "solution/parallel_circuit.h"
#include "solution/series_circuit.h"
#include "solution/series_parallel_circuit.h"
#include "solution/time_constant_circuit.h"

namespace voltrix {

// std::monostate: nothing solved yet.
using SolvedProblem =
    std::variant<std::monostate, SeriesSolution, ParallelSolution, SeriesParallelSolution, TimeConstantSolution>;

}  // namespace voltrix
