// The time cell of the time-constant tables: DISPRCTIME and DISPLRTIME, and
// the pure texts they print (rc_time_text, lr_time_text).
//
// Each shows one elapsed time in a unit chosen from its size, three decimals
// and the unit after a blank ("␣␣4.700␣ms"), rounded half away from zero, the
// unit chosen after rounding (0.99999993 ms is "␣␣1.000␣ms"). The caller has
// put the cursor on the time cell and set its colour; these print their
// ten-cell room at the cursor through the console, then end the line, and
// touch nothing else. Neither serves the clock. The room, the marker and the
// rounding are in engvalue/room_text.h.
//
// Forms common to both (␣ a blank; the room is always ten cells):
// - The units ps ns µs ms s min h; minutes show two whole digits
//   ("16.667␣min"), the others three. A negative time takes the unit of its
//   size, its sign before its digits, a decimal giving way where the sign
//   needs the cell ("-100.00␣s␣").
// - Seconds and minutes that round to 60 take the next unit (59.9999 min is
//   "␣␣1.000␣h␣"); hours that reach 1000 take the exponent form in seconds
//   ("3.600E6␣s␣").
// - Zero is "␣␣0.000␣ps". A time too small to show a digit in picoseconds
//   takes the exponent form in seconds, "1.0E-16␣s␣".
// - An unknown time (not-a-number, infinite) is "␣␣␣␣---␣␣␣".
#pragma once

#include "console/cp437_text.h"

namespace voltrix {

// The time cell's room, in cells.
inline constexpr int kTimeRoom = 10;

// RC ladder: by the size of t, first true test wins: from an hour (3600 s)
// hours ("␣27.778␣h␣" for 100000 s), above 100 s minutes ("␣1.675␣min"), then
// t*1E3 > 999 seconds, t*1E6 > 999 ms, t*1E9 > 999 µs, t*1E12 > 999 ns (on the
// guarded value, so exactly), otherwise picoseconds.
Cp437String rc_time_text(double t);
void DISPRCTIME(double t);

// L/R ladder: by the size of t: below 1E-9 ps, below 1E-6 ns, below 1E-3 µs,
// below 1 ms, below 60 s seconds, below 3600 s minutes, otherwise hours (the
// guarded value against exact limits).
Cp437String lr_time_text(double t);
void DISPLRTIME(double t);

}  // namespace voltrix
