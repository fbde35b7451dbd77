// The program as a whole: start-up, then the screens until the user leaves.
#pragma once

#include "shell/program_state.h"

namespace voltrix {

// Prepares everything the screens draw from: hides the cursor, loads the
// images and libraries into `state`, installs the error trap, prepares the
// wipes, picks the colour scheme by display type and clears the screen.
void start_up(ProgramState& state);

// The exit: clock off, colour 7 on 0, the screen cleared. Also the way out
// on Ctrl+C.
void close_program();

// Runs Voltrix on the installed machine, from start-up to the exit. Returns
// when the user leaves; a ProgramInterrupted passes through to the caller.
void run_program();

}  // namespace voltrix
