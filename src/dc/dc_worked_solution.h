// The worked solutions of the three DC problems, as their tables leave them
// for the choice bar's W (shell/worked_solution.h).
//
// Each takes the solved state (the rows' currents and powers kept in
// row_currents and row_powers) and builds the model's working over it
// (dc_working.h) with a title saying what was solved. Nothing here computes a
// quantity, raises a fault, draws or waits.
#pragma once

#include "dc/dc_working.h"
#include "dc/series_solution.h"
#include "shell/circuit_state.h"
#include "shell/worked_solution.h"

namespace voltrix {

// A series problem solved for `find`; `e24` and `e12` are the parts fitted
// for a solved Rx (ignored otherwise).
WorkedSolution worked_series(const CircuitState& c, SeriesUnknown find, const StandardPart& e24 = {},
                             const StandardPart& e12 = {});
WorkedSolution worked_parallel(const CircuitState& c);
WorkedSolution worked_series_parallel(const CircuitState& c);

}  // namespace voltrix
