// A quantity of the technician's jobs' solutions (one_resistor.h,
// led_resistor.h, voltage_divider.h): known, or unknown with the fault that
// made it so; and the one way such a quantity is computed from others.
//
// Pure values: no fault handler, no step runner and no global is involved. A
// formula's fault (console/arith.h: divide and checked raise it) is caught
// where the quantity is computed and kept in it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "console/arith.h"
#include "console/typed_decimals.h"

namespace voltrix {

struct SolvedQuantity {
  double value = kUnknown;
  // Why it is unknown: the fault its formula raised ("division by zero",
  // "overflow", "underflow"), or "computed from the unknown R"; "" when known.
  std::string fault;
  bool raised = false;  // the fault arose in its own formula

  bool known() const { return !is_unknown(value); }
};

// A value given by the user.
inline SolvedQuantity given_quantity(double value) { return {value, "", false}; }

// A quantity a formula uses, by the name a fault names it with.
struct NamedQuantity {
  const char* name;
  const SolvedQuantity& quantity;
};

// `formula()` over `operands`: unknown, computed from the first unknown of
// them, without calling it; otherwise its result stored as a step stores it
// (checked: infinite is an overflow, a nonzero result below the normal
// doubles an underflow), and unknown with the fault it raised. A formula that
// gives not-a-number from known values is an "invalid operation".
template <class Formula>
SolvedQuantity computed(std::initializer_list<NamedQuantity> operands, Formula formula) {
  for (const NamedQuantity& operand : operands) {
    if (!operand.quantity.known()) return {kUnknown, "computed from the unknown " + std::string(operand.name), false};
  }
  try {
    const double value = checked(formula());
    if (is_unknown(value)) return {kUnknown, "invalid operation", true};
    return {value, "", false};
  } catch (const RuntimeFault& fault) {
    return {kUnknown, fault.what(), true};
  }
}

// The faults raised in `quantities`, in their order.
std::vector<std::string> raised_faults(std::initializer_list<const SolvedQuantity*> quantities);

// a / b of two exact decimals, to within a few units in the last place of a
// double however large or small both are (both are scaled by the same power
// of ten first): raises a division by zero for b zero, and an overflow only
// when the quotient itself is beyond the doubles.
double exact_quotient(ExactDecimal a, ExactDecimal b);

}  // namespace voltrix
