// The RC and L/R time-constant solvers.
//
// RC: how far a capacitor has charged through a resistor after each of n time
// constants: t = i*R*C and Vc = Vs*(1 - e^-i). L/R: how far the current
// through an inductor has risen: t = i*L/R and IL = Imax*(1 - e^-i), with
// Imax = Vs/R.
//
// The user types Vs (at most 600 V), R, C or L and n (up to 10) into the
// data-entry window beside the circuit picture; the solver then fills two
// framed columns with the time and the voltage or current of every line, the
// lines numbered beside them (1τ ... nτ), and writes the latest value onto the
// picture's label. Every computation is a
// step of its own, so a fault shows the error line for a second and the table
// goes on. Their intro screens live with the other intros in the shell; the
// time cells are printed by DISPRCTIME and DISPLRTIME (time_display.h).
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The solvers' first steps, entered from their intro screens or by Repeat;
// each draws its intro's picture afresh first. Each runs the whole problem and
// returns the next screen: the choice bar, or the time-constants menu when the
// user goes back (Esc in an empty field). F1 in a field shows the problem's
// help page.
Next RCENTRY(ProgramState& state);
Next LRENTRY(ProgramState& state);

}  // namespace voltrix
