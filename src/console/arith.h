// Checked single-precision arithmetic.
//
// Quantities are floats; a formula is evaluated in double and rounded once when
// stored. A fault (division by zero, overflow to infinity, an invalid
// operation) never passes silently: the helpers raise RuntimeFault, which the
// step runner turns into the error line.
#pragma once

#include <cmath>
#include <functional>
#include <stdexcept>

namespace voltrix {

// A run-time error of the program: division by zero, overflow, an invalid operation.
class RuntimeFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The installed run-time error trap. Start-up installs the program's trap
// (ERRORTRAP); code that catches a RuntimeFault reports it through here.
void install_fault_handler(std::function<void()> handler);
// Runs the installed trap; with none installed, the fault ends the program
// (it is rethrown to the caller, who is inside a catch block).
void handle_fault();

// Rounds a double result to single precision; raises when it is not a finite
// single-precision number (overflow, not a number).
inline float to_single(double value) {
  const auto single = static_cast<float>(value);
  if (!std::isfinite(single)) throw RuntimeFault(std::isnan(value) ? "invalid operation" : "overflow");
  return single;
}

// a / b in double precision; raises on a zero divisor.
inline double divide(double a, double b) {
  if (b == 0.0) throw RuntimeFault("division by zero");
  return a / b;
}

}  // namespace voltrix
