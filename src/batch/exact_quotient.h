// The quotient of two exact decimals of typed values (console/typed_decimals.h)
// as a double, for the technician's jobs: a resistance V / I or (VS − VF) / IF,
// a part's change of the current, a divider's output, each rounded from the
// exact decimals and not from their doubles.
#pragma once

#include "console/typed_decimals.h"

namespace voltrix {

// a / b, to within a few units in the last place of a double however large
// or small both are (both are scaled by the same power of ten first): raises
// a division by zero for b zero (console/arith.h, divide), and an overflow
// only when the quotient itself is beyond the doubles.
double exact_quotient(ExactDecimal a, ExactDecimal b);

}  // namespace voltrix
