// The working of the RC and L/R problems (solution/working.h), built over
// their solutions.
//
// τ, then each line's time and value, in the order the table computes them;
// for L/R the current the coil rises toward (Imax) before the lines. Each
// result shows through the display the table shows it with (rc_time_text or
// lr_time_text, DISPVOLT, DISPAMPS); the given values are put in as their
// echoes in full. τ is the time of the first line, which is one time
// constant. Nothing here computes a quantity, raises a fault, draws or waits.
#pragma once

#include "solution/time_constant_circuit.h"
#include "solution/working.h"

namespace voltrix {

Working time_constant_working(const TimeConstantSolution& s);

}  // namespace voltrix
