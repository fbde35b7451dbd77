// A quantity of a solution, and the evaluation of the formula that finds it.
//
// A solve function evaluates each formula once, in the order its problem's
// dialogue shows the results, and keeps what came of it: the value, or
// unknown with the fault that made it so (the formula divided by zero or
// left the range of a double). A quantity computed from an unknown one is
// unknown without a fault of its own (that fault was met once already), and
// so is one whose values are not all given yet. Nothing here shows a fault:
// a screen raises it where the user should see it (shell/steps.h), a report
// names it.
#pragma once

#include <initializer_list>
#include <vector>

#include "console/arith.h"

namespace voltrix {

struct Found {
  double value = kUnknown;
  // Why this quantity's own formula failed ("division by zero", "overflow"):
  // a literal; null when the value is known, or unknown for another reason.
  const char* fault = nullptr;

  bool known() const { return !is_unknown(value); }
};

// A value that needs no formula: a given one, or one taken over unchanged.
inline Found found(double value) { return {value, nullptr}; }

// The result of `formula` (a double), checked as it is kept (console/arith.h):
// unknown with the fault where the formula or its result faults.
template <typename Formula>
Found evaluate(Formula&& formula) {
  try {
    return {checked(static_cast<double>(formula())), nullptr};
  } catch (const RuntimeFault& fault) {
    return {kUnknown, fault.what()};
  }
}

// The faults of `quantities`, in their order: what a solution's faults_met
// gathers.
inline std::vector<const char*> faults_of(std::initializer_list<const Found*> quantities) {
  std::vector<const char*> faults;
  for (const Found* q : quantities) {
    if (q->fault != nullptr) faults.push_back(q->fault);
  }
  return faults;
}

}  // namespace voltrix
