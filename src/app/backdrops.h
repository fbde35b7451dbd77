// The menus' backdrops and the intro screens in front of the five solvers.
#pragma once

#include "app/navigation.h"

namespace voltrix {

// Lays the main menu's backdrop as its entry asks (wipe 2 at start-up, wipe 6
// on a return, the library screen after its help page), then the date tab.
void MENUBACK(Entry entry);

// Runs the intro screen `intro` (SeriesStart ... LrStart): its picture and
// hints, F1 for its help page, and returns its solver's first step.
Next intro_screen(Screen intro);

}  // namespace voltrix
