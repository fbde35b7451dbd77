// The practice menus: the kind of problem to practise (or a problem by its
// name), then its level. Each draws its window over the practice backdrop in
// the style of the other menus and waits for a key; F1 shows the practice
// help page and the menu again after it. Choosing puts the session's next
// problem on screen (practice_screen.h) and returns its screen.
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The kinds: "1" series circuits of any unknown, "2"-"4" solved for V, I or
// Rx, "5" parallel, "6" series-parallel, "7" RC, "8" L/R, "9" mixed (each
// kind in turn); each leads to the level menu. "N" asks a problem's name in
// the window ("series-textbook-5894", as a sheet of `voltrix practice` gives
// it) and brings that problem. "0" or Esc the main menu, which ends the
// session. Entered from the main menu (a new session, wipe 5), back from a
// problem or the level menu (wipe 1) or after its help page (the library
// backdrop at once).
Next practice_menu(ProgramState& state, Entry entry);

// The level of the kind chosen: "1" textbook values, "2" mixed prefixes,
// each bringing the first problem; "3" or Esc the kinds again.
Next practice_level_menu(ProgramState& state);

}  // namespace voltrix
