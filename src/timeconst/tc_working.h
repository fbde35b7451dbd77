// The working of the RC and L/R problems (engvalue/working.h), built over the
// lines their tables computed.
//
// τ, then each line's time and value, in the order the table computes them;
// for L/R the current the coil rises toward (Imax) before the lines. Each
// result shows through the display the table shows it with (rc_time_text or
// lr_time_text, DISPVOLT, DISPAMPS); the given values are put in as their
// echoes in full. τ is the time of the first line, which is one time
// constant. Nothing here computes a quantity, raises a fault, draws or waits.
#pragma once

#include <string>
#include <vector>

#include "engvalue/working.h"
#include "timeconst/time_constant_solution.h"

namespace voltrix {

// A solved RC or L/R problem: the given values and Imax in `quantities`, and
// each line's time and value (the capacitor voltage or the inductor current)
// at 1 to n, as the table computed them (the quantities keep only the last).
struct SolvedTimeConstants {
  bool rc = true;
  const TimeConstantQuantities& quantities;
  std::vector<double> times, values;
};

// The working; `faults_met` names the faults the solution met ("overflow"),
// for the steps whose own formula faulted.
Working time_constant_working(const SolvedTimeConstants& solved, const std::vector<std::string>& faults_met);

}  // namespace voltrix
