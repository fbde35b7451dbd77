// The L/R time-constant solver: how far the current through an inductor has
// risen after each of n time constants.
//
// The user types Vs (at most 600 V), R, L and n (up to 10) into the data-entry
// window beside the circuit picture; the solver then fills two framed columns
// with t = i*L/R and IL = Imax*(1 - e^-i), Imax = Vs/R, for i = 1 to n, and
// writes a freshly computed current onto the picture's label on every line. It
// follows the RC solver (rc.h) closely; its differences are in its own steps:
// other prompts, no +/- marks, the inductance echo without trailing blanks, the
// count refusing "0" and "" at once without printing the prompt again (so "00"
// gives an empty table), the time cells by DISPLRTIME.
//
// Faults: every computation is a step of its own, so a fault shows the error
// line for a second and the table goes on. The values start at zero on every
// pass, and a value whose step faulted keeps what it had before. With a zero
// resistance t, Imax and both currents divide by zero (four error lines a
// line); with a zero inductance the two currents do (two). Either way t stays
// 0 ("  0.000 pS"), IL stays 0 ("  0.00nA"), and the picture's label, whose
// fresh computation faults too, keeps whatever it showed before.
#pragma once

#include "app/navigation.h"

namespace voltrix {

// The solver's first step, entered from its intro screen or by Repeat. Runs
// the whole problem and returns the next screen (the choice bar).
Next LRENTRY();

}  // namespace voltrix
