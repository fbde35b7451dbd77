// The series circuit solver.
#pragma once

#include "app/navigation.h"

namespace voltrix {

// The solver's first step, entered from its intro screen or by Repeat. Runs
// the whole problem and returns the next screen: the choice bar, or the intro
// screen again (which forgets the count) after an impossible problem.
Next SERIESENTRY();

}  // namespace voltrix
