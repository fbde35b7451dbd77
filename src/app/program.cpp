// Start-up, the screens, and the exit.
#include "app/program.h"

#include "app/navigation.h"
#include "console/console.h"
#include "console/machine.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/notices.h"
#include "shell/resources.h"

namespace voltrix {

// Brackets the screen loop with set-up and tear-down around one ProgramState, which run_program
// owns and start_up fills before the first screen reads it.
void start_up(ProgramState& state) {
  set_cursor_visible(false);
  state.resources = load_resources();
  state.error_trap = std::make_unique<FaultHandler>(ERRORTRAP);
  state.colours = ColourScheme::for_display(machine().platform().monochrome());
  clear_screen();
}

void close_program() {
  clock_off();
  set_colour(colour::kLightGrey, colour::kBlack);
  clear_screen();
}

void run_program() {
  ProgramState state;
  start_up(state);
  // An exception thrown by a screen leaves from here, past close_program.
  run_screens(state, {Screen::MainMenu, Entry::StartUp});
  close_program();
}

}  // namespace voltrix
