// The practice problem on screen, and the practice session the state keeps.
//
// The program sets the problem: its circuit picture shows the values given,
// as the solvers' pictures show them as they are entered (dc/given_pictures.h,
// timeconst/tc_screen.h), and a panel beside it names the problem and asks
// for the one to three quantities it asks, each in a field that reads the
// answer as the value fields read values (prefixes, units, reasons, notices:
// practice/marking.h). Each answer is marked as it comes, beside its field in
// a mark and a word ("√ right", "X wrong"), its slip named on the bottom row
// when it shows one; a wrong answer is tried once more, and a second wrong
// one shows the worked page of the problem, the asked steps marked. The
// panel keeps the session's score and streak. The screen only asks and
// shows: the core solves, the practice session draws and marks.
#pragma once

#include "practice/practice_session.h"
#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The state's practice session: the one there is, or a new one (below).
PracticeSession& practice_session(ProgramState& state);

// A new session in the state, as practice is entered from outside it; its
// problems are drawn from the clock's tick count, so each session draws
// others.
PracticeSession& new_practice_session(ProgramState& state);

// The choice bar's P: a new session of problems like the one just solved
// (practice/practice_session.h: choice_like), its first on screen; returns
// the problem's screen.
Next practise_one_like(ProgramState& state);

// The session's problem on screen (the next of its choice when it has none):
// its picture and panel, the answers asked in turn, then the keys of a
// problem answered, named on the bottom row: R the next problem of the same
// choice, W its worked page, N a problem by its name (typed over the name),
// F1 the practice help page, Esc the practice menu. Esc in an empty answer
// leaves the answers still open (they count for nothing) for those keys.
Next practice_problem(ProgramState& state);

}  // namespace voltrix
