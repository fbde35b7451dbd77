// Placeholder until the shell lands: shows a notice and waits for a key.
#include "app/program.h"

#include "console/console.h"

namespace voltrix {

void run_program() {
  set_colour(7, 0);
  clear_screen();
  locate(12, 30);
  print("Voltrix is being built.");
  set_cursor_visible(false);
  wait_key();
}

}  // namespace voltrix
