// The RC time-constant solver: how far a capacitor has charged through a
// resistor after each of n time constants.
//
// The user types Vs (at most 600 V), R, C and n (1 to 10) into the data-entry
// window beside the circuit picture; the solver then fills two framed columns
// with t = i*R*C and Vc = Vs*(1 - e^-i) for i = 1 to n, and updates the
// picture's capacitor-voltage label on every line. Its intro screen lives with
// the other intros in the shell; the time cells are printed by DISPRCTIME
// (time_display.h).
//
// Faults: every computation is a step of its own, so a fault shows the error
// line for a second and the table goes on. The values start at zero on every
// pass, and a value whose step faulted keeps what it had before. With a zero
// resistance or capacitance t comes out 0 (its time cell stays empty, as
// DISPRCTIME prints nothing for 0) and Vc divides by zero on every line, so
// every line shows Vc = 0 ("  0.00nV"), on the picture's label too.
#pragma once

#include "app/navigation.h"

namespace voltrix {

// The solver's first step, entered from its intro screen or by Repeat. Runs
// the whole problem and returns the next screen (the choice bar).
Next RCENTRY();

}  // namespace voltrix
