// Navigation: the screens of the program as one state machine.
//
// Every screen is a function that runs until the user decides where to go and
// returns the next screen; one loop (run_screens) runs them in turn. No screen
// calls another and waits for it, so the stack never grows however long the
// user works. The hand-back codes of the solvers live here too.
#pragma once

namespace voltrix {

enum class Screen {
  MainMenu,
  DcMenu,
  TcMenu,
  SeriesStart,  // the intro screens
  ParStart,
  SpStart,
  RcStart,
  LrStart,
  SeriesEntry,  // the solvers' first steps
  ParEntry,
  SpEntry,
  RcEntry,
  LrEntry,
  ChoiceBar,
  Exit,
};

// How a menu is entered; it decides the backdrop.
enum class Entry {
  Normal,         // main menu: from another menu (wipe 6, direction 2); DC menu: from the main menu (wipe 5)
  StartUp,        // main menu at start-up (wipe 2, direction 2)
  FromChoiceBar,  // DC menu: wipe 1; time-constants menu: as from the main menu
  AfterHelp,      // a menu redrawn from its library backdrop after its help page
};

struct Next {
  Screen screen = Screen::Exit;
  Entry entry = Entry::Normal;
};

// Which problem was solved last and which menu it belongs to (8 series,
// 9 parallel, 10 series-parallel, 1 RC, 2 L/R; menu 3 DC circuits, 1 time
// constants). Written by each solver just before the choice bar.
inline float LastProblem = 0;
inline float LastMenu = 0;

// The first step of the solver that LastProblem names (for Repeat).
Screen first_step_of(float last_problem);

// A solver's way out: the choice bar. The solver has set LastProblem and
// LastMenu and armed the clock before; this changes nothing itself.
Next enter_choice_bar();

// Runs screens from `first` until one returns Screen::Exit.
void run_screens(Next first);

// Runs one screen and returns the next.
Next run_screen(Next next);

}  // namespace voltrix
