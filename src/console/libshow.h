// LIBSHOW: unpacks a run-length packed library screen into cell memory.
//
// The code is a stream of words: any word but 26 is one cell; 26 (the run
// marker) is followed by a count word (low byte n, 1-80) and the cell word that
// fills the next n cells. The stream runs on across the rows of the rectangle.
// Loading the libraries lives in screen_files.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "console/cell_memory.h"

namespace voltrix {

// The run marker of the packed code: character 26 on attribute 0.
inline constexpr Cell kRunMarker = 26;

// Unpacks `code` (the words from a screen's element to the end of its library,
// ScreenLibrary::from) onto the rectangle (top, left)-(bottom, right), row
// after row. A count of 0 or above 80, or a stream that runs out, stops the
// display at once and leaves the rest of the rectangle as it was. Never reads
// past the end of `code`; writes no cell outside cell memory; moves no cursor,
// changes no colour, never serves the clock.
void LIBSHOW(int top, int left, int bottom, int right, std::span<const Cell> code);

// What is wrong with `code` as a whole packed screen, in words for the user:
// "" when it unpacks into 25 rows of exactly 80 cells; else "breaks off in row
// R" (the stream runs out), "has a run of N cells in row R" (N 0 or above 80,
// where LIBSHOW stops) or "has a run past the end of row R" (which LIBSHOW
// would spill into the next row). Reads only `code`; draws nothing.
std::string packed_screen_fault(std::span<const Cell> code);

}  // namespace voltrix
