// The series resistor of an LED: from the supply VS, the LED's forward
// voltage VF and the current IF it is to carry, the resistor takes the rest
// of the supply, VR = VS − VF, so R = VR / IF and its power is VR ∙ IF; with
// the nearest E24 and E12 parts and the LED current each gives
// (`voltrix solve led`).
//
// The problem is plain values; solve_led_resistor is pure: the same problem
// gives the same solution, and nothing here draws, waits or raises a fault
// (each is kept in the quantity it left unknown, solution/found.h).
#pragma once

#include <vector>

#include "batch/part_fit.h"
#include "solution/found.h"
#include "solution/given.h"

namespace voltrix {

// Every value above zero, and VF below VS (the command line refuses the
// rest: an LED needs a supply above its forward voltage).
struct LedProblem {
  Given supply;   // VS
  Given forward;  // VF
  Given current;  // IF
};

struct LedSolution {
  LedProblem problem;
  Found VR;    // the resistor's drop, VS − VF, of the decimals and rounded once
  Found R, PR;
  FittedPart e24, e12;  // the current each gives, VR / part, and its change against IF
};

LedSolution solve_led_resistor(const LedProblem& problem);

// The faults the solution met, in the order its formulas met them.
std::vector<const char*> faults_met(const LedSolution& s);

}  // namespace voltrix
