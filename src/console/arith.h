// Checked single-precision arithmetic, and the unknown value.
//
// Quantities are floats; a formula is evaluated in double and rounded once when
// stored. A fault (division by zero, overflow, underflow of a nonzero result to
// zero) never passes silently: the helpers raise RuntimeFault, which the step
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

// The run-time error trap in force while this object lives: handle_fault()
// runs `handle` (an empty one is no trap). The program owns one running
// ERRORTRAP, a batch run one that notes the faults, a test what it needs.
// Traps nest: the newest alive is in force, and when it goes, the one it
// replaced is again.
class FaultHandler {
 public:
  explicit FaultHandler(std::function<void()> handle);
  ~FaultHandler();
  FaultHandler(const FaultHandler&) = delete;
  FaultHandler& operator=(const FaultHandler&) = delete;

 private:
  friend void handle_fault();
  std::function<void()> handle_;
  FaultHandler* previous_;
};

// Runs the trap in force; with none, the fault ends the program (it is
// rethrown to the caller, who is inside a catch block).
void handle_fault();

// The unknown value, and the test for it.
inline constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
inline bool is_unknown(double value) { return std::isnan(value); }

// Rounds a double result to single precision. An unknown stays unknown; raises
// when a known result does not fit: beyond the single-precision range
// (overflow), or nonzero but below its smallest normal number, where it would
// read as zero or lose its digits (underflow).
inline float to_single(double value) {
  if (is_unknown(value)) return kUnknown;
  const double magnitude = std::fabs(value);
  if (magnitude > FLT_MAX) throw RuntimeFault("overflow");
  if (magnitude != 0.0 && magnitude < FLT_MIN) throw RuntimeFault("underflow");
  return static_cast<float>(value);
}

// a / b in double precision: unknown when either is unknown; raises on a zero
// divisor.
inline double divide(double a, double b) {
  if (is_unknown(a) || is_unknown(b)) return kUnknown;
  if (b == 0.0) throw RuntimeFault("division by zero");
  return a / b;
}

}  // namespace voltrix
