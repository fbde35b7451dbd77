// Help pages: a full screen from the help library that waits for one key.
//
// Where each page lies in the library is named in shell/library_screens.h;
// where the user goes after a page is the asking screen's business (the
// menus and intros of app/, the fields of the solvers, the choice bar).
#pragma once

#include "console/screen_files.h"

namespace voltrix {

// Holds the clock, shows the page at `element` of the help library with the
// "any key" line on row 25, and returns after one whole key (whatever its
// kind). The caller goes on as its screen's return from help says; the clock
// stays held.
void HELPPAGE(const ScreenLibrary& help_library, int element);

// HELPPAGE over the screen as it stands: the whole screen is put back after
// the key and the clock resumed, so that a field or a solution goes on exactly
// as it was. Keeps the cursor and the console colour as they were.
void help_over_screen(const ScreenLibrary& help_library, int element);

}  // namespace voltrix
