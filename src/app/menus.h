// The three menus, the after-solution choice bar and the keys they read.
//
// Each menu draws itself over its backdrop, arms or resumes the clock as its
// entry asks, then waits for a key and returns the next screen. A refused key
// plays the refusal tune and the menu goes on waiting; nothing is redrawn.
#pragma once

#include "app/navigation.h"

namespace voltrix {

// Waits for a key, serving the one-second event between polls, and returns
// the code of the key string's last character (F1 and ";" give 59, Alt+N 49).
int KEYREAD();

// Plays the refusal tune in the background and returns at once.
void REFUSETUNE();

Next main_menu(Entry entry);
Next dc_menu(Entry entry);
Next tc_menu(Entry entry);

// The bar on row 25 after a solution: Repeat, Last menu, Main menu, Exit.
Next choice_bar();

}  // namespace voltrix
