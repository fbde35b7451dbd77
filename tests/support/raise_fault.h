// Raising a run-time fault the way the step runner meets one: thrown, caught
// and handed to the trap in force.
#pragma once

#include "console/arith.h"

namespace voltrix::testing {

inline void raise_fault(const char* what) {
  try {
    throw RuntimeFault(what);
  } catch (const RuntimeFault&) {
    handle_fault();
  }
}

}  // namespace voltrix::testing
