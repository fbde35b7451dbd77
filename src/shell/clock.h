// The clock tab on row 22 and the control of the one-second event that keeps
// it running.
//
// CLOCKTICK is the event's handler: it runs between two steps of the shell and
// the solvers (see steps.h), never inside a toolkit, value or effect routine,
// and touches only row 22, columns 33-47. It writes straight into the cells, so
// the cursor and the console colour stay exactly as the foreground left them:
// a step may position the cursor and print in the next step, with a tick in
// between. The date tab lives in app/date_tab.h.
#pragma once

#include "console/colour.h"

namespace voltrix {

// Writes the local time as 13 cells, " 1:05:09  PM " or " 12:30:00 PM ", at
// (row, column) in foreground on background, straight into the cells.
// Moves no cursor, changes no colour, serves nothing.
void DISPTIME(int row, int column, Colour foreground, Colour background);

// The one-second handler: ╡ at (22, 33), the time at columns 34-46, ╞ at
// (22, 47), brackets red and time light green on black. Moves no cursor,
// changes no colour.
void CLOCKTICK();

// Registers CLOCKTICK as the handler of the one-second event and switches the
// event on; from off, the first tick is a second away.
void arm_clock();
// Holds the event (a help page is up): no ticks run, one that falls due is kept.
void hold_clock();
// Switches the held event on again; a kept tick runs at the next step boundary.
void resume_clock();
// Switches the event off; seconds are dropped until it is armed again.
void clock_off();

}  // namespace voltrix
