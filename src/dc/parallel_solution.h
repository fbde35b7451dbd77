// The formulas of the parallel problem over CircuitState.
//
// Each quantity is stored once through `store` (shell/steps.h): a fault makes
// it unknown and runs the installed fault handler. The screen (parallel.cpp,
// PARTOTALS) calls them where its dialogue shows their results; the batch
// front end calls them in the same order. None of them draws or waits.
#pragma once

#include "shell/circuit_state.h"

namespace voltrix {

// Branch k, as it is entered: row_current <- Vs / R(k) and
// row_power <- Vs^2 / R(k). Overwrites both working values and keeps them
// as row_currents(k) and row_powers(k).
void parallel_branch(CircuitState& c, int k);

// Rt <- 1 / (the sum of 1 / R(k)), then It <- Vs * that sum, over R(1..N).
void parallel_total_resistance_and_current(CircuitState& c);

// Pt <- Vs^2 * the sum of 1 / R(k).
void parallel_total_power(CircuitState& c);

}  // namespace voltrix
