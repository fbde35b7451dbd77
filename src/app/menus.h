// The three menus, the after-solution choice bar and the keys they read.
//
// Each menu draws itself over its backdrop, arms or resumes the clock as its
// entry asks, then waits for a key and returns the next screen. A refused key
// plays the refusal tune and the menu goes on waiting; nothing is redrawn.
// The backdrops and the intro screens live in backdrops.h, the help pages in
// help.h.
#pragma once

#include <string>

#include "app/navigation.h"

namespace voltrix {

// Waits for a key, serving the one-second event between polls, and returns
// the code of the key string's last character (F1 and ";" give 59, Alt+N 49).
int KEYREAD();

// Waits for a key as KEYREAD does and returns its whole DOS string in upper
// case, for the choices that take a letter in either case ("r" gives "R"; an
// extended key stays two characters and is refused by such a choice).
std::string read_key_in_upper_case();

// Plays the refusal tune in the background (as a refusal: sound_refusal) and
// returns at once.
void REFUSETUNE();

// The main menu, entered as `entry` says (start-up, return or after its help
// page): backdrop and date tab, window, clock armed; "1" DC circuits, "2" the
// time constants (arming the clock), "3" the exit (clock off), F1 its help.
Next main_menu(Entry entry);

// The DC circuits menu: wipe 5 from the main menu, wipe 1 from the choice bar,
// library screen 9301 and the clock resumed after its help page; "1"-"3" the
// three intros, "4" the main menu, F1 its help.
Next dc_menu(Entry entry);

// The time-constants menu: clock armed and wipe 2, or clock resumed and
// library screen 6232 after its help page; "1" RC, "2" L/R, "3" the main
// menu, F1 its help.
Next tc_menu(Entry entry);

// The bar on row 25 after a solution: Repeat (the solver named by LastProblem,
// without its intro), Last menu (by LastMenu), Main menu, Exit (clock off), in
// either case; anything else plays the refusal tune.
Next choice_bar();

}  // namespace voltrix
