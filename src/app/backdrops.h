// The menus' backdrops and the intro screens in front of the five solvers.
#pragma once

#include "shell/program_state.h"
#include "shell/resources.h"
#include "shell/screens.h"

namespace voltrix {

// Lays the main menu's backdrop as its entry asks (wipe 2 at start-up, wipe 6
// on a return, the library screen after its help page), then the date tab.
void MENUBACK(const ScreenResources& resources, Entry entry);

// Runs the intro screen `intro` (SERIESSTART ... LRSTART): its picture and
// hints, F1 for its help page, and returns its solver's first step; Esc
// returns the menu that offered the problem instead.
Next intro_screen(ProgramState& state, Screen intro);

}  // namespace voltrix
