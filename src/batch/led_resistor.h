// The series resistor of an LED: from the supply VS, the LED's forward
// voltage VF and the current IF it is to carry, the resistor takes the rest
// of the supply, VR = VS − VF, so R = VR / IF and its power is VR ∙ IF; with
// the nearest E24 and E12 parts and the LED current each gives
// (`voltrix solve led`).
//
// The problem is plain values; solve_led_resistor is pure: the same problem
// gives the same solution, and it touches no screen, fault handler or global.
#pragma once

#include <string>
#include <vector>

#include "batch/part_fit.h"
#include "batch/solved_quantity.h"

namespace voltrix {

// Every value above zero, and VF below VS (the command line refuses the
// rest: an LED needs a supply above its forward voltage).
struct LedProblem {
  double supply = kUnknown;   // VS
  double forward = kUnknown;  // VF
  double current = kUnknown;  // IF
};

struct LedSolution {
  SolvedQuantity VS, VF, IF;  // given
  SolvedQuantity VR;          // the resistor's drop, VS − VF, exact but for one rounding
  SolvedQuantity R, PR;
  FittedPart e24, e12;        // the current each gives, VR / part, and its change against IF
  std::vector<std::string> faults;  // raised on the way, in order
};

LedSolution solve_led_resistor(const LedProblem& problem);

}  // namespace voltrix
