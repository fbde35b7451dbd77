// The series circuit solver.
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The solver's first step, entered from its intro screen or by Repeat. Runs
// the whole problem on state.circuit and returns the next screen: the choice
// bar, or the intro screen again (which forgets the count) after an
// impossible problem.
Next SERIESENTRY(ProgramState& state);

}  // namespace voltrix
