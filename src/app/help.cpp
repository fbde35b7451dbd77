// HELPPAGE.
#include "app/help.h"

#include "app/clock.h"
#include "app/notices.h"
#include "app/resources.h"
#include "console/console.h"

namespace voltrix {

void HELPPAGE(int element) {
  hold_clock();
  show_help_screen(element);
  ANYKEYLINE();
  wait_key();
}

}  // namespace voltrix
