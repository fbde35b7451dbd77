// HELPPAGE, and a help page laid over a screen that goes on after it.
#include "shell/help_page.h"

#include <vector>

#include "console/cell_memory.h"
#include "console/console.h"
#include "console/machine.h"
#include "console/video.h"
#include "shell/clock.h"
#include "shell/notices.h"
#include "shell/resources.h"

namespace voltrix {

// Lays a help page over the display until a key comes. The clock is held first, or a tick would
// draw its tab across row 22 of the page.
void HELPPAGE(const ScreenLibrary& help_library, int element) {
  hold_clock();
  show_library_screen(help_library, element);
  ANYKEYLINE();
  wait_key();
}

void help_over_screen(const ScreenLibrary& help_library, int element) {
  Machine& m = machine();
  const ConsoleColour colour = m.colour;
  const CursorState cursor = m.cursor;
  std::vector<Cell> screen(kScreenCells);
  SAVEREGION(screen.data(), 1, 1, kScreenRows, kScreenColumns);
  HELPPAGE(help_library, element);
  RESTOREREGION(screen.data(), 1, 1, kScreenRows, kScreenColumns);
  // The any-key line changed colour and cursor, so both return to their saved values. The clock
  // resumes last, so that a kept tick draws on the restored screen.
  m.colour = colour;
  m.cursor = cursor;
  resume_clock();
}

}  // namespace voltrix
