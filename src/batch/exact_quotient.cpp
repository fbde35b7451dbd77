// Exact quotients of typed decimals.
#include "batch/exact_quotient.h"

#include <cfloat>
#include <cmath>

#include "console/arith.h"

namespace voltrix {
namespace {

// The power of ten that puts `d` between 0.1 and 1: d = 0.D × 10^power.
int magnitude(const ExactDecimal& d) { return d.exponent + static_cast<int>(d.digits.size()); }

}  // namespace

double exact_quotient(ExactDecimal a, ExactDecimal b) {
  if (b.digits.empty()) throw RuntimeFault("division by zero");
  if (a.digits.empty()) return 0.0;
  // Both between 0.1 and 1, so each is a double of its digits; their powers
  // of ten apart, in long double, whose range holds any quotient of them.
  const int power = magnitude(a) - magnitude(b);
  a.exponent -= magnitude(a);
  b.exponent -= magnitude(b);
  const long double quotient =
      static_cast<long double>(nearest_double(a)) / nearest_double(b) * std::pow(10.0L, power);
  if (std::fabs(quotient) > DBL_MAX) throw RuntimeFault("overflow");
  if (std::fabs(quotient) < DBL_MIN) throw RuntimeFault("underflow");
  return static_cast<double>(quotient);
}

}  // namespace voltrix
