// The RC and L/R problems: a capacitor charging through a resistor, or the
// current rising in an inductor through one, after each of n time constants.
//
// solve_time_constants is pure. For each line i from 1 to n it evaluates, in
// the order the table shows them: the time t, for L/R the current the coil
// rises toward (Imax = Vs / R, once a line as the table computes it), the
// line's value (the capacitor voltage, or the inductor current), and for L/R
// the picture's current computed afresh. Each formula once a line.
#pragma once

#include <vector>

#include "solution/found.h"
#include "solution/given.h"

namespace voltrix {

struct TimeConstantProblem {
  bool rc = true;   // RC; else L/R
  Given volts;      // the supply voltage Vs
  Given resistance;
  Given reactance;  // the capacitance (RC) or the inductance (L/R)
  int count = 0;    // n, the lines: 1 to 10
};

struct TimeConstantLine {
  Found t;
  Found Imax;   // L/R only
  Found value;  // Vc (RC) or IL (L/R)
  Found label;  // the picture's value: Vc again (RC), IL computed afresh (L/R)
};

struct TimeConstantSolution {
  TimeConstantProblem problem;
  std::vector<TimeConstantLine> lines;  // line i at i - 1
};

TimeConstantSolution solve_time_constants(const TimeConstantProblem& problem);

// The faults the solution met, in the order its formulas met them.
std::vector<const char*> faults_met(const TimeConstantSolution& s);

}  // namespace voltrix
