// The loop that runs the screens, and the solvers' road to the choice bar.
#include "app/navigation.h"

#include "app/backdrops.h"
#include "app/menus.h"
#include "dc/parallel.h"
#include "dc/series.h"
#include "dc/series_parallel.h"
#include "timeconst/lr.h"
#include "timeconst/rc.h"

namespace voltrix {

Next enter_choice_bar() { return Next{Screen::ChoiceBar}; }

Screen first_step_of(float last_problem) {
  if (last_problem == 8) return Screen::SeriesEntry;
  if (last_problem == 9) return Screen::ParEntry;
  if (last_problem == 10) return Screen::SpEntry;
  if (last_problem == 1) return Screen::RcEntry;
  return Screen::LrEntry;
}

Next run_screen(Next next) {
  switch (next.screen) {
    case Screen::MainMenu: return main_menu(next.entry);
    case Screen::DcMenu: return dc_menu(next.entry);
    case Screen::TcMenu: return tc_menu(next.entry);
    case Screen::SeriesStart:
    case Screen::ParStart:
    case Screen::SpStart:
    case Screen::RcStart:
    case Screen::LrStart: return intro_screen(next.screen);
    case Screen::SeriesEntry: return SERIESENTRY();
    case Screen::ParEntry: return PARENTRY();
    case Screen::SpEntry: return SPENTRY();
    case Screen::RcEntry: return RCENTRY();
    case Screen::LrEntry: return LRENTRY();
    case Screen::ChoiceBar: return choice_bar();
    case Screen::Exit: break;
  }
  return {Screen::Exit};
}

void run_screens(Next first) {
  for (Next next = first; next.screen != Screen::Exit;) next = run_screen(next);
}

}  // namespace voltrix
