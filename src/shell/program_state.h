// The program's state, in one object the screens receive: the screen
// resources and the colour scheme fixed at start-up, the resistor count the
// DC dialogues keep, the hand-back codes and the solved problem the choice
// bar reads, and the practice session. A test builds a fresh one; nothing of
// it lives anywhere else.
#pragma once

#include <memory>
#include <string>

#include "console/arith.h"
#include "shell/circuit_state.h"
#include "shell/colour_scheme.h"
#include "shell/resources.h"
#include "shell/screens.h"
#include "solution/solved_problem.h"

namespace voltrix {

// What a layer above keeps here from one of its screens to the next, owned
// by the state and known only to the layer that made it: the practice
// session (practice/practice_session.h) is one.
class ScreenSession {
 public:
  virtual ~ScreenSession() = default;
};

struct ProgramState {
  ScreenResources resources;
  ColourScheme colours;
  CircuitState circuit;
  // Which problem was solved last and which menu it belongs to; written by
  // each solver just before the choice bar.
  Problem LastProblem = Problem::Series;
  Menu LastMenu = Menu::DcCircuits;
  // That problem's solution, for the choice bar's W and P; left with them.
  SolvedProblem solved;
  // The practice session on screen (its choice, its problem, its score):
  // begun as practice is entered from outside it (the main menu, the choice
  // bar's P), kept while the practice screens follow each other.
  // The practice screens make it and alone read it (app/practice_screen.h).
  std::unique_ptr<ScreenSession> practice;
  // A reason the next screen shows by the bottom row's rule until the next
  // key (UTF-8; empty for none): why an impossible problem went back to its
  // intro. That screen takes it.
  std::string reason_on_arrival;
  // The program's run-time error trap (ERRORTRAP), put in force by start-up
  // for as long as the state lives; a fresh state has none.
  std::unique_ptr<FaultHandler> error_trap;
};

}  // namespace voltrix
