// The parallel circuit solver.
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The solver's first step, entered from its intro screen or by Repeat (which
// keeps the count and draws its picture and an empty panel afresh). Runs the
// whole problem on state.circuit and returns the next screen: the choice bar,
// or the DC circuits menu when the user goes back (Esc in an empty field).
Next PARENTRY(ProgramState& state);

}  // namespace voltrix
