// HELPPAGE.
#include "app/help.h"

#include "console/console.h"
#include "shell/clock.h"
#include "shell/notices.h"
#include "shell/resources.h"

namespace voltrix {

void HELPPAGE(const ScreenLibrary& help_library, int element) {
  // Held before the page is drawn and not released here, so the caller must resume the clock.
  hold_clock();
  show_library_screen(help_library, element);
  ANYKEYLINE();
  wait_key();
}

}  // namespace voltrix
