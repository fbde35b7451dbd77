// The step runner: how the shell and the solvers are written.
//
// A screen or a solver is a sequence of steps. Every step starts at a step
// boundary, where the one-second event is served (the clock tab is redrawn
// once, however many seconds fell due). A step that raises a RuntimeFault (a
// checked division, a result beyond the range of a double) ends there: the
// installed error trap runs (ERRORTRAP: the error line, one second) and the
// next step follows. The quantities of a problem are its solution's
// (solution/): a screen shows a quantity's fault, met by the solve, in the
// step where it shows the quantity. The toolkit, the value routines and the
// effects never serve the clock; only these boundaries and the key wait
// below do.
//
//   step([&] { print_table_row(n); });
//   fault_step(solution.Rt);   // the error line where Rt's formula faulted
#pragma once

#include <functional>
#include <utility>

#include "console/arith.h"
#include "console/key.h"
#include "solution/found.h"

namespace voltrix {

// A step boundary: runs the clock handler once when a second fell due (a
// batch run, with no machine installed, has no clock and serves nothing).
void serve_clock();

// Runs one step: serves the one-second event, then `body`; a RuntimeFault inside ends the step through
// the error trap. Returns true when the step completed.
// Any other exception (an interrupt, a used-up test script) passes through.
template <typename Body>
bool step(Body&& body) {
  serve_clock();
  try {
    std::invoke(std::forward<Body>(body));
    return true;
  } catch (const RuntimeFault& fault) {
    handle_fault(fault);
    return false;
  }
}

// The step in which a screen shows a quantity's fault, found by a solve
// (solution/found.h) where the screen once computed the quantity itself: it
// serves the one-second event and, when the quantity's own formula faulted,
// runs the error trap. Returns true when it had no fault.
inline bool fault_step(const Found& quantity) {
  serve_clock();
  if (quantity.fault == nullptr) return true;
  handle_fault(RuntimeFault(quantity.fault));
  return false;
}

// Waits for a key the way the menus and the choice bar do: polls the keyboard
// and serves the one-second event between polls, sleeping until the next key or
// the next second of the running clock (never spinning). Returns the key;
// pasted keys are dropped, as by poll_key.
Key wait_key_serving_clock();

}  // namespace voltrix
