// The faults of a solution, and exact quotients.
#include "batch/solved_quantity.h"

namespace voltrix {

std::vector<std::string> raised_faults(std::initializer_list<const SolvedQuantity*> quantities) {
  std::vector<std::string> faults;
  for (const SolvedQuantity* q : quantities) {
    if (q->raised) faults.push_back(q->fault);
  }
  return faults;
}

double exact_quotient(ExactDecimal a, ExactDecimal b) {
  if (b.digits.empty()) throw RuntimeFault("division by zero");
  // b between 0.1 and 1, and a scaled alike: the quotient is the same.
  const int shift = b.exponent + static_cast<int>(b.digits.size());
  a.exponent -= shift;
  b.exponent -= shift;
  return divide(nearest_double(a), nearest_double(b));
}

}  // namespace voltrix
