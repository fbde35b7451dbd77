// Raising a run-time fault the way the step runner meets one: handed to the
// trap in force.
#pragma once

#include "console/arith.h"

namespace voltrix::testing {

inline void raise_fault(const char* what) { handle_fault(RuntimeFault(what)); }

}  // namespace voltrix::testing
