// Echoes of entered values: the short text a solver writes beside a source,
// resistor, capacitor or coil in its picture ("Vs=500nV", "C=2mF"), showing
// the value as it was understood, not the text as it was typed.
//
// Pure functions giving code page 437 text; they print nothing and pad nothing
// (a caller that must blank an older, longer echo fills its room itself).
//
// Rules, for a room of `cells` cells:
// - The digits are the value's own, guarded to 12 significant digits
//   (ohms_digits.h: 4.7 for the double nearest 4.7). The echo shows all of them when they fit;
//   otherwise as many as fit, rounded half away from zero. It never shows a digit the
//   value does not have: no trailing zeros after a point (4.7, not 4.70), and
//   no zeros standing in for digits that were rounded off (1234 V in four
//   cells is 1kV, not 1000V).
// - A prefix letter, then the unit: p n µ m k M for volts, amperes, watts,
//   farads and henries, k M for ohms (so 0.47 ohms is 0.47Ω). The prefix that puts the value
//   between 1 and 1000 is taken when it shows the most digits; otherwise the
//   one that shows more ("Vs=.5µV" for 0.5e-6 V in four cells). A value below
//   1 has a 0 before its point when the room has the cell for it (0.47Ω,
//   otherwise .47Ω).
// - A negative value keeps its sign, which takes a cell: -5mV.
// - Zero is "0" and the unit.
// - A value no prefix can show is written in exponent form in the base unit,
//   with as many digits as fit: 1E30Ω, 1.4E-45F.
// - When not even one digit fits, the echo is `cells` times "#", the sign of a
//   number too wide for its place; a room of 0 cells or less gives "".
#pragma once

#include "console/cp437_text.h"

namespace voltrix {

// The echo of a voltage ("500nV", "12V") in at most `cells` cells.
Cp437String volt_echo(double volts, int cells);

// The echo of a current ("2mA", "1.5A") in at most `cells` cells.
Cp437String amp_echo(double amps, int cells);

// The echo of a resistance ("4.7kΩ", "0.47Ω", "2MΩ") in at most `cells` cells.
Cp437String ohm_echo(double ohms, int cells);

// The echo of a capacitance ("2mF", "470nF") in at most `cells` cells.
Cp437String farad_echo(double farads, int cells);

// The echo of an inductance ("10mH") in at most `cells` cells.
Cp437String henry_echo(double henries, int cells);

// The echo of a power ("240mW", "1.5W") in at most `cells` cells.
Cp437String watt_echo(double watts, int cells);

}  // namespace voltrix
