// DAZZLING: the screen transitions that bring a stored screen image on screen
// in a visible pattern, paced by the clock tick.
//
// A wipe copies the image's cells into cell memory pass by pass (a pass copies
// every stride-th cell from its starting cell upwards) and waits for single
// ticks between groups of passes, so that the picture builds up over a fraction
// of a second on any machine. Loading the images lives in console/screen_files.h.
#pragma once

#include "console/screen_files.h"

namespace voltrix {

// Copies the whole image (cells 0-1999) into cell memory in pattern 0-8; only
// the parity of `direction` counts. Waits single ticks between passes as each
// pattern's table says; a pattern outside 0-8 draws the image at once without
// waiting. Moves no cursor, changes no colour, never serves the clock.
void DAZZWIPE(int pattern, int direction, const ScreenImage& image);

// Returns after the tick byte has been seen to change n times, comparing first
// with the byte read at the end of the previous call (so after a long pause a
// one-tick wait returns at once). Sleeps until the next tick between reads.
void DAZZWAIT(int n);

}  // namespace voltrix
