// Exact arithmetic of typed decimals: the decimal a typed value's double
// stands for, and sums and products of such decimals without any rounding.
//
// A typed value is held as the double nearest its decimal; the decimal itself
// is that double's shortest decimal (the digits typed, for any value typed
// with at most 15 significant digits). Where a formula subtracts nearly equal
// quantities (V - I * the known resistors), doing it in double would leave the
// doubles' own noise magnified in the difference; done here it is exact, and
// only the final result is rounded once to a double. Pure; never faults.
#pragma once

#include <string>

namespace voltrix {

// A decimal: (-1)^negative * digits * 10^exponent; digits without leading
// zeros, "" for zero.
struct ExactDecimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The decimal a finite double stands for: its shortest decimal.
ExactDecimal typed_decimal(double value);

// a + b, a - b and a * b, exactly.
ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);

// The double nearest `value` (infinite beyond the doubles, rounded once).
double nearest_double(const ExactDecimal& value);

}  // namespace voltrix
