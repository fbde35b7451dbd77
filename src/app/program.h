// The program as a whole: start-up, then the screens until the user leaves.
#pragma once

namespace voltrix {

// Runs Voltrix on the installed machine, from start-up to the exit. Returns
// when the user leaves; a ProgramInterrupted passes through to the caller.
void run_program();

}  // namespace voltrix
