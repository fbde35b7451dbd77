// The loop that runs the screens, and the solvers' road to the choice bar.
#include "app/navigation.h"

namespace voltrix {

Next enter_choice_bar() { return Next{Screen::ChoiceBar}; }

void run_screens(Next first) {
  for (Next next = first; next.screen != Screen::Exit;) next = run_screen(next);
}

Next run_screen(Next) { return Next{Screen::Exit}; }

}  // namespace voltrix
