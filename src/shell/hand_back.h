// A solver's way out: the hand-back to the after-solution choice bar.
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// Records `problem` and `menu` in LastProblem and LastMenu and the problem's
// worked solution beside them, then arms the clock, each in a step of its
// own, and returns the choice bar.
Next hand_over_to_choice_bar(ProgramState& state, Problem problem, Menu menu, WorkedSolution worked);

}  // namespace voltrix
