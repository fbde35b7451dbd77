// The time cell of the time-constant tables: DISPRCTIME and DISPLRTIME, and
// the pure texts they print (rc_time_text, lr_time_text).
//
// Each shows one elapsed time in a unit chosen from its size, three decimals
// and the unit after a blank ("␣␣4.700␣mS"), rounded half away from zero, the
// unit chosen after rounding (0.99999993 ms is "␣␣1.000␣mS"). The caller has
// put the cursor on the time cell and set its colour; these print their
// ten-cell room at the cursor through the console, then end the line, and
// touch nothing else. Neither serves the clock. The room, the marker and the
// rounding are in engvalue/room_text.h.
//
// Forms common to both (␣ a blank; the room is always ten cells):
// - The units pS nS µS mS S; a negative time takes the unit of its size, its
//   sign before its digits, a decimal giving way where the sign needs the cell
//   ("-100.00␣S␣").
// - Zero is "␣␣0.000␣pS". A time too small to show a digit in picoseconds
//   takes the exponent form in seconds, "1.0E-16␣S␣"; so does a time past the
//   ladder's top unit.
// - An unknown time (not-a-number, infinite) is "␣␣␣␣---␣␣␣".
#pragma once

#include <string>

namespace voltrix {

// The time cell's room, in cells.
inline constexpr int kTimeRoom = 10;

// RC ladder: by the size of t, first true test wins: above 100 s minutes
// ("␣␣1.675␣M␣"), then t*1E3 > 999 seconds, t*1E6 > 999 ms, t*1E9 > 999 µs,
// t*1E12 > 999 ns (on the guarded value, so exactly), otherwise picoseconds.
// Minutes that round to 1000 or more show in hours ("␣16.667␣H␣" for
// 60000 s); 1000 hours and more in the exponent form ("3.600E6␣S␣").
std::string rc_time_text(double t);
void DISPRCTIME(double t);

// L/R ladder: by the size of t: below 1E-9 ps, below 1E-6 ns, below 1E-3 µs,
// below 1 ms, otherwise seconds (the guarded value against exact limits); 1000 s
// and more in the exponent form ("1.000E3␣S␣").
std::string lr_time_text(double t);
void DISPLRTIME(double t);

}  // namespace voltrix
