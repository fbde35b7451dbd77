// The three menus and the after-solution choice bar; the practice menus
// live in practice_menus.h.
//
// Each menu draws itself over its backdrop, arms or resumes the clock as its
// entry asks, then waits for a key and returns the next screen. A refused key
// plays the refusal tune and the menu goes on waiting; nothing is redrawn.
// The backdrops and the intro screens live in backdrops.h, the help pages in
// shell/help_page.h, the key reads in shell/keys.h.
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The main menu, entered as `entry` says (start-up, return or after its help
// page): backdrop and date tab, window, clock armed; "1" DC circuits, "2" the
// time constants (arming the clock), "3" the exit (clock off), "4" the
// practice problems, F1 its help.
Next main_menu(ProgramState& state, Entry entry);

// The DC circuits menu: wipe 5 from the main menu, wipe 1 back from a problem,
// its library backdrop and the clock resumed after its help page; "1"-"3" the
// three intros, "4" the main menu, F1 its help.
Next dc_menu(ProgramState& state, Entry entry);

// The time-constants menu: clock armed and wipe 2, or clock resumed and its
// library backdrop after its help page; "1" RC, "2" L/R, "3" the main menu,
// F1 its help.
Next tc_menu(ProgramState& state, Entry entry);

// The bar on row 25 after a solution: Repeat (the solver named by LastProblem,
// without its intro), Last menu (by LastMenu), Main menu, Exit (clock off), in
// either case; F1 shows the solved problem's help page and then the solution
// again as it was; W, shown in a tab on row 24, the worked solution's page
// (worked_page.h), and then the bar again as it was; P, in a tab beside it,
// a practice problem like the one solved (practice_screen.h); anything else
// plays the refusal tune.
Next choice_bar(ProgramState& state);

}  // namespace voltrix
