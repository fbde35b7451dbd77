// The direct routines: writes straight into cell memory, region copies, tick
// waits and the raw file read.
//
// None of them moves the cursor, changes the console colour or serves the
// one-second event. Callers keep rectangles and strings on the screen; cells
// that would fall outside cell memory are not touched.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/cell_memory.h"
#include "console/cp437_text.h"

namespace voltrix {

// Writes each character of `text` into consecutive cells from
// (row, column), all with `attribute`. Runs on across rows.
void FASTWRITE(Cp437Text text, int row, int column, Attribute attribute);

// Copies the rectangle's cells, row after row without gaps, into `buffer`
// ((bottom - top + 1) * (right - left + 1) words). Copies nothing for an empty
// or inverted rectangle.
void SAVEREGION(Cell* buffer, int top, int left, int bottom, int right);

// Copies that many words from `buffer` back onto the rectangle.
void RESTOREREGION(const Cell* buffer, int top, int left, int bottom, int right);

// The upper index of a 0-based buffer for the rectangle: cells - 1, or -1 for
// an empty or inverted rectangle.
// No screen of ours calls it (their save buffers are whole screens); it stays
// as a routine of the library the screens are written against.
int REGIONSIZE(int top, int left, int bottom, int right);

// Sleeps until at least n clock ticks have passed (n <= 0 returns at once).
void WAITTICKS(int n);
// Sleeps until at least n * 18 clock ticks have passed.
void WAITSECS(int n);

// Reads `count` bytes from the open file `handle` into `destination` in one
// read request. Returns the bytes read (fewer at the end of the file), or -1
// when count is 0 or the read fails. A read interrupted by a signal is tried
// again, unless the signal asks the program to end: then ProgramInterrupted
// comes out of it (Platform::check_interrupt of the installed machine, when
// there is one), as out of any wait.
int DOSREAD(int handle, void* destination, int count);

}  // namespace voltrix
