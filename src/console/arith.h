// Checked arithmetic, and the unknown value.
//
// Quantities are doubles, a typed one the double nearest its decimal; every
// formula is evaluated in double. A fault never passes silently: a division by
// zero, a result beyond the range of a double (overflow to infinity), a
// nonzero result that falls below its normal numbers and loses its digits
// (underflow, to zero too), and an invalid operation raise RuntimeFault: the
// quantity it was finding becomes unknown with that fault, which a screen
// shows as the error line. An unknown value is a quiet NaN: whatever is computed from it is
// unknown too, silently (its fault was shown once already), and every display
// shows it as a marker without a digit. Operations that can be invalid on
// known values, or leave the range, go through these helpers (divide and
// multiply; the formulas use no other partial function), and an infinity met
// inside a formula (where 0 times it would be invalid) is raised as an
// overflow where it arises, so a NaN result always comes from an unknown
// operand.
#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <exception>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

namespace voltrix {

// A run-time error of the program: division by zero, overflow, an invalid
// operation. Its reason is a literal ("overflow"), kept rather than copied, so
// a solution can hold it without an allocation.
class RuntimeFault : public std::exception {
 public:
  explicit RuntimeFault(const char* reason) noexcept : reason_(reason) {}
  const char* what() const noexcept override { return reason_; }

 private:
  const char* reason_;
};

// The run-time error trap in force while this object lives: handle_fault()
// runs `handle` with the fault (an empty one is no trap). The program owns one running
// ERRORTRAP, a batch run one that notes the faults, a test what it needs.
// Traps nest: the newest alive is in force, and when it goes, the one it
// replaced is again.
class FaultHandler {
 public:
  explicit FaultHandler(std::function<void(const RuntimeFault&)> handle);
  // A trap that needs not know which fault it met (ERRORTRAP's one message).
  template <typename Handle>
    requires std::invocable<Handle&>
  explicit FaultHandler(Handle handle)
      : FaultHandler(std::function<void(const RuntimeFault&)>([h = std::move(handle)](const RuntimeFault&) { h(); })) {}
  ~FaultHandler();
  FaultHandler(const FaultHandler&) = delete;
  FaultHandler& operator=(const FaultHandler&) = delete;

 private:
  friend void handle_fault(const RuntimeFault& fault);
  std::function<void(const RuntimeFault&)> handle_;
  FaultHandler* previous_;
};

// Runs the trap in force on `fault`; with none, the fault ends the program
// (it is thrown on to the caller).
void handle_fault(const RuntimeFault& fault);

// The unknown value, and the test for it.
inline constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
inline bool is_unknown(double value) { return std::isnan(value); }

// What every display shows for an unknown value (a computation that faulted,
// or one made from such a value, kept as not-a-number) and for an infinite
// one: three dashes, no digit, where the value's digits would end.
inline constexpr std::string_view kUnknownMarker = "---";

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

// True for a result of two nonzero numbers that falls below the normal
// doubles, to zero too: it has left the range, losing its digits.
inline bool underflows(double a, double b, double result) {
  return a != 0.0 && b != 0.0 && std::fabs(result) < DBL_MIN;
}

// a / b: unknown when either is unknown; raises on a zero divisor, on an
// infinite operand or quotient (an overflow inside the formula, which would
// otherwise read as a finite 0 or pass on as infinity), and on a quotient of
// a nonzero dividend that falls below the normal doubles (underflow).
inline double divide(double a, double b) {
  if (is_unknown(a) || is_unknown(b)) return kUnknown;
  if (b == 0.0) throw RuntimeFault("division by zero");
  const double quotient = a / b;
  if (std::isinf(a) || std::isinf(b) || std::isinf(quotient)) throw RuntimeFault("overflow");
  if (underflows(a, b, quotient)) throw RuntimeFault("underflow");
  return quotient;
}

// a * b: unknown when either is unknown; raises on an infinite operand or
// product (overflow), and on a product of two nonzero numbers that falls below
// the normal doubles (underflow): 1e-300 times 1e-30 is not 0.
inline double multiply(double a, double b) {
  if (is_unknown(a) || is_unknown(b)) return kUnknown;
  const double product = a * b;
  if (std::isinf(a) || std::isinf(b) || std::isinf(product)) throw RuntimeFault("overflow");
  if (underflows(a, b, product)) throw RuntimeFault("underflow");
  return product;
}

}  // namespace voltrix
