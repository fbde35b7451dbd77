// Navigation: the screens of the program as one state machine.
//
// run_screens runs the current screen and receives the next, until the exit;
// the hand-back types live in shell/screens.h.
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The first step of the solver that `problem` names (for Repeat).
Screen first_step_of(Problem problem);

// The help page of `problem` in the help library (for F1 on its solution).
int help_page_of(Problem problem);

// Runs one screen on `state` and returns the next.
Next run_screen(ProgramState& state, Next next);

// Runs screens from `first` until one returns Screen::Exit.
void run_screens(ProgramState& state, Next first);

}  // namespace voltrix
