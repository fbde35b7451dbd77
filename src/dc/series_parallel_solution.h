// The formulas of the series-parallel problem (R1 in series with R2 || R3)
// over CircuitState.
//
// Each quantity is stored once through `store` (shell/steps.h): a fault makes
// it unknown, runs the installed fault handler, and the quantities after it
// are still computed from what they can use. The screen (series_parallel.cpp,
// SPTABLE) and the batch front end call them in the same order. None of them
// draws or waits.
#pragma once

#include "shell/circuit_state.h"

namespace voltrix {

// Every branch quantity from Vs and R(1..3), in this order: Rp, Rt, IR(1),
// VR(1), VR(2), IR(2), IR(3), PR(1..3), then VR(3) <- VR(2) and It <- IR(1).
void solve_series_parallel(CircuitState& c);

// Pt <- VR(3)^2 / R(3) + VR(2)^2 / R(2) + VR(1)^2 / R(1), from the drops in
// volts.
void series_parallel_total_power(CircuitState& c);

}  // namespace voltrix
