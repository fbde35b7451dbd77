// Checked arithmetic, and the unknown value.
//
// Quantities are doubles, a typed one the double nearest its decimal; every
// formula is evaluated in double. A fault never passes silently: a division by
// zero, a result beyond the range of a double (overflow to infinity), a
// nonzero result that falls below its normal numbers and loses its digits
// (underflow), and an invalid operation raise RuntimeFault, which the step
// runner turns into the error line, and the target of the failed step becomes
// unknown. An unknown value is a quiet NaN: whatever is computed from it is
// unknown too, silently (its fault was shown once already), and every display
// shows it as a marker without a digit. Operations that can be invalid on
// known values go through these helpers (divide; the formulas use no other
// partial function), so a NaN result always comes from an unknown operand.
#pragma once

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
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

// The unknown value, and the test for it.
inline constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
inline bool is_unknown(double value) { return std::isnan(value); }

// A result as it is stored: an unknown stays unknown; raises when a known
// result is infinite (overflow: beyond the range of a double) or nonzero but
// below the smallest normal double, where it would lose its digits (underflow).
inline double checked(double value) {
  if (is_unknown(value)) return kUnknown;
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) throw RuntimeFault("overflow");
  if (magnitude != 0.0 && magnitude < DBL_MIN) throw RuntimeFault("underflow");
  return value;
}

// a / b: unknown when either is unknown; raises on a zero divisor, and on an
// infinite operand or quotient (an overflow inside the formula, which would
// otherwise read as a finite 0 or pass on as infinity).
inline double divide(double a, double b) {
  if (is_unknown(a) || is_unknown(b)) return kUnknown;
  if (b == 0.0) throw RuntimeFault("division by zero");
  const double quotient = a / b;
  if (std::isinf(a) || std::isinf(b) || std::isinf(quotient)) throw RuntimeFault("overflow");
  return quotient;
}

}  // namespace voltrix
