// The hand-back types between the screens: which screen runs next and how it
// is entered, and the codes a solver leaves for the choice bar.
//
// Every screen is a function that runs until the user decides where to go and
// returns the next screen; the navigation loop (app/navigation.h) runs them in
// turn, so no screen calls another and waits for it. The screens themselves
// live above this layer (app/, dc/, timeconst/).
#pragma once

namespace voltrix {

enum class Screen {
  MainMenu,
  DcMenu,
  TcMenu,
  SERIESSTART,  // the intro screens in front of the solvers
  PARSTART,
  SPSTART,
  RCSTART,
  LRSTART,
  SERIESENTRY,  // the solvers' first steps
  PARENTRY,
  SPENTRY,
  RCENTRY,
  LRENTRY,
  ChoiceBar,
  PracticeMenu,       // the practice problems: a kind, or a problem by its name
  PracticeLevelMenu,  // the level of the kind chosen
  PracticeProblem,    // the problem the practice session has on screen
  Exit,
};

// How a menu is entered; it decides the backdrop.
enum class Entry {
  Normal,         // main menu: from another menu (wipe 6, direction 2); DC and practice menus: from the main menu (wipe 5)
  StartUp,        // main menu at start-up (wipe 2, direction 2)
  FromChoiceBar,  // back from a problem, by "L" or by leaving it: DC and practice menus wipe 1; time-constants menu as from the main menu
  AfterHelp,      // a menu redrawn from its library backdrop after its help page
};

struct Next {
  Screen screen = Screen::Exit;
  Entry entry = Entry::Normal;
};

// LastProblem: the problem solved last, by its code.
enum class Problem { RC = 1, LR = 2, Series = 8, Parallel = 9, SeriesParallel = 10 };

// LastMenu: the menu the last problem belongs to, by its code.
enum class Menu { TimeConstants = 1, DcCircuits = 3 };

}  // namespace voltrix
