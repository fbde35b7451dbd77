// Exact quotients of typed decimals.
#include "batch/exact_quotient.h"

#include "console/arith.h"

namespace voltrix {

double exact_quotient(ExactDecimal a, ExactDecimal b) {
  if (b.digits.empty()) throw RuntimeFault("division by zero");
  // b between 0.1 and 1, and a scaled alike: the quotient is the same.
  const int shift = b.exponent + static_cast<int>(b.digits.size());
  a.exponent -= shift;
  b.exponent -= shift;
  return divide(nearest_double(a), nearest_double(b));
}

}  // namespace voltrix
