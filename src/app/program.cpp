// Start-up, the screens, and the exit.
#include "app/program.h"

#include "app/clock.h"
#include "app/navigation.h"
#include "app/notices.h"
#include "app/resources.h"
#include "console/console.h"
#include "console/machine.h"
#include "toolkit/dazzling.h"

namespace voltrix {

void start_up() {
  set_cursor_visible(false);
  load_resources();
  install_error_trap();
  DAZZINIT();
  choose_colour_scheme(machine().platform().monochrome());
  clear_screen();
}

void close_program() {
  clock_off();
  set_colour(7, 0);
  clear_screen();
}

void run_program() {
  start_up();
  run_screens({Screen::MainMenu, Entry::StartUp});
  close_program();
}

}  // namespace voltrix
