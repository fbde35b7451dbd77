// The loop that runs the screens.
#include "app/navigation.h"

#include "app/backdrops.h"
#include "app/menus.h"
#include "app/practice_menus.h"
#include "app/practice_screen.h"
#include "dc/parallel.h"
#include "dc/series.h"
#include "dc/series_parallel.h"
#include "shell/library_screens.h"
#include "timeconst/time_constants.h"

namespace voltrix {

// Runs the program as a loop over screens: run_screens hands the current Next to run_screen, which
// calls the matching screen function and passes back the Next it returns, until Screen::Exit comes
// up. Data the screens share travels in the ProgramState reference, while next.entry tells a menu
// how it was reached. Two lookups beside the loop turn a Problem into its solver's first screen
// and its help page.
Screen first_step_of(Problem problem) {
  switch (problem) {
    case Problem::Series: return Screen::SERIESENTRY;
    case Problem::Parallel: return Screen::PARENTRY;
    case Problem::SeriesParallel: return Screen::SPENTRY;
    case Problem::RC: return Screen::RCENTRY;
    case Problem::LR: break;
  }
  return Screen::LRENTRY;
}

int help_page_of(Problem problem) {
  switch (problem) {
    case Problem::Series: return help_page::kSeries;
    case Problem::Parallel: return help_page::kParallel;
    case Problem::SeriesParallel: return help_page::kSeriesParallel;
    case Problem::RC: return help_page::kRc;
    // LR leaves the switch for the return below it, so there is a page to return on each path.
    case Problem::LR: break;
  }
  return help_page::kLr;
}

Next run_screen(ProgramState& state, Next next) {
  switch (next.screen) {
    case Screen::MainMenu: return main_menu(state, next.entry);
    case Screen::DcMenu: return dc_menu(state, next.entry);
    case Screen::TcMenu: return tc_menu(state, next.entry);
    case Screen::SERIESSTART:
    case Screen::PARSTART:
    case Screen::SPSTART:
    case Screen::RCSTART:
    // The five intros share one function, so next.screen goes along to tell them apart.
    case Screen::LRSTART: return intro_screen(state, next.screen);
    case Screen::SERIESENTRY: return SERIESENTRY(state);
    case Screen::PARENTRY: return PARENTRY(state);
    case Screen::SPENTRY: return SPENTRY(state);
    case Screen::RCENTRY: return RCENTRY(state);
    case Screen::LRENTRY: return LRENTRY(state);
    case Screen::ChoiceBar: return choice_bar(state);
    case Screen::PracticeMenu: return practice_menu(state, next.entry);
    case Screen::PracticeLevelMenu: return practice_level_menu(state);
    case Screen::PracticeProblem: return practice_problem(state);
    case Screen::Exit: break;
  }
  return {Screen::Exit};
}

void run_screens(ProgramState& state, Next first) {
  // Exit is tested before each call, so a `first` of Screen::Exit runs nothing.
  for (Next next = first; next.screen != Screen::Exit;) next = run_screen(state, next);
}

}  // namespace voltrix
