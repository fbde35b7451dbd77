// A solver's ways out: the hand-back to the after-solution choice bar once the
// problem is solved, and the way back to its menu when the user leaves it
// (Esc in an empty field, at a choice, on an intro).
//
// Leaving is an ordinary result: the question that saw Esc reports it to its
// solver, each step of the dialogue passes it up by returning, and the solver
// returns leave_problem's screen to the navigation loop like any other.
#pragma once

#include "console/screen_files.h"
#include "shell/program_state.h"
#include "shell/screens.h"
#include "toolkit/text_field.h"

namespace voltrix {

// Records `problem` and `menu` in LastProblem and LastMenu and its solution
// beside them, then arms the clock, each in a step of its own, and returns
// the choice bar.
Next hand_over_to_choice_bar(ProgramState& state, Problem problem, Menu menu, SolvedProblem solved);

// The way back out of a problem: arms the clock (a help page may have held
// it) and returns `menu`, entered as the choice bar's "L" enters it.
// LastProblem and LastMenu stay as the last solved problem left them.
Next leave_problem(Menu menu);

// What the fields of a problem offer: F1 shows the problem's help page
// (`help_page` of `help_library`) over the screen and goes back to the field
// as it was; Esc in the empty field is the way back. The library must outlive
// the fields.
FieldWays problem_field_ways(const ScreenLibrary& help_library, int help_page);

}  // namespace voltrix
