// The formulas of the series problem over CircuitState, and the standard parts
// that could stand in for a solved Rx.
//
// Each function evaluates its formulas as the solver's steps do: every
// quantity is stored once through `store` (shell/steps.h), so a fault makes it
// unknown and runs the installed fault handler (the error line on the screen,
// a record in a batch run). The screen (series.cpp, solution_tables.cpp) calls
// them at the points of its dialogue and then shows what they stored; the
// batch front end calls them in the same order. None of them draws, waits or
// reads a key.
#pragma once

#include "dc/standard_resistors.h"
#include "shell/circuit_state.h"

namespace voltrix {

// The start of every series problem: every quantity unknown (the count
// kept), then Rt <- 0 for the sums.
void start_series_problem(CircuitState& c);

// The start of solving for Rx: R(1) to R(5), Rt and Rknown <- 0.
void start_last_resistor_problem(CircuitState& c);

// Modes V and Rx: the current of the table is the entered one, It <- I.
void take_entered_current(CircuitState& c);

// Modes V and I, as resistor k is entered: Rt <- Rt + R(k).
void add_to_total_resistance(CircuitState& c, int k);

// Mode Rx, as resistor k is entered: Rknown <- Rknown + R(k).
void add_to_known_resistance(CircuitState& c, int k);

// Mode V: V <- It * Rt.
void solve_source_voltage(CircuitState& c);

// Mode I: I <- V / Rt, then It <- I.
void solve_current(CircuitState& c);

// Mode Rx: Rt <- V / It, then R(ResistorCount) <- V / It less the entered
// resistors, as (V - It * the entered resistors) / It with the numerator
// exact in the typed decimals (console/typed_decimals.h) and one rounding in
// the division; 0 when the entered resistors reach V / I exactly, or pass it:
// the impossible problem.
void solve_last_resistor(CircuitState& c);

// Mode Rx, after solve_last_resistor: the entered resistors already reach or
// pass V / I, so no positive Rx is left (an unknown Rx is not impossible).
bool impossible_problem(const CircuitState& c);

// Row k of the table: series_drop(k) <- R(k) * It, and row_power <- the
// drop times It, for the last resistor It * It * R(k). Overwrites row_power.
void series_row_quantities(CircuitState& c, int k);

// The table's total power: Pt <- It * V.
void series_total_power(CircuitState& c);

// A standard part in place of the solved Rx, with what it would change.
struct StandardPart {
  ESeries series = ESeries::E24;
  NearestStandard nearest;  // the part, when Rx lies within the series
  // With the part fitted, the current V / (the entered resistors + part), and its error
  // against the asked current, (current - It) / It (0.01 is 1 %), computed as
  // (Rx - part) / (the entered resistors + part). Unknown when no part of
  // the series is offered for Rx.
  double current = 0;
  double error = 0;
};

// Mode Rx, after solve_last_resistor: the part of `series` nearest the
// guarded R(ResistorCount) (console/numbers.h).
StandardPart fit_standard_part(const CircuitState& c, ESeries series);

}  // namespace voltrix
