// The time cell of the time-constant tables: DISPRCTIME and DISPLRTIME.
//
// Each prints one elapsed time in a unit chosen from its size, through a
// three-decimal picture with the unit written into it, followed by a line end.
// The caller has put the cursor on the time cell and set its colour; these
// print at the cursor through the console and touch nothing else. Neither
// serves the clock. The two ladders differ on purpose: the RC one reaches
// minutes and tests from the top, the L/R one stops at seconds and tests from
// the bottom.
//
// Arithmetic follows the single-precision dialect the tables were written in:
// the rung tests and the scaled values are single-precision products (a
// product that overflows single precision raises RuntimeFault, which ends the
// caller's step through the error trap), the L/R limits are the
// single-precision constants 1E-9, 1E-6 and 1E-3, and only the microsecond
// values are formed in double precision.
#pragma once

namespace voltrix {

// RC ladder, first true test wins: t > 100 minutes ("###.### M"), then
// t*1E3 > 999 seconds, t*1E6 > 999 ms, t*1E9 > 999 µs, t*1E12 > 999 ns,
// t*1E15 > 999 ps. When no test holds (zero, negative or tiny times) nothing is
// printed, not even the line end, and the cell keeps what it had.
void DISPRCTIME(float t);

// L/R ladder: t < 1E-9 ps, t < 1E-6 ns, t < 1E-3 µs, t < 1 ms, otherwise
// seconds ("###.### S"). Zero and negative times land in the picosecond
// picture; times of 1000 s and more print in the picture's overflow form.
void DISPLRTIME(float t);

}  // namespace voltrix
