// The quotient of two exact decimals of typed values (console/typed_decimals.h)
// as a double, for the technician's jobs: a resistance V / I or (VS − VF) / IF,
// a part's change of the current, a divider's output, each rounded from the
// exact decimals and not from their doubles.
#pragma once

#include "console/typed_decimals.h"

namespace voltrix {

// a / b, to within a few units in the last place of a double however large
// or small both are: raises a division by zero for b zero, and an overflow or
// an underflow (console/arith.h) exactly where the quotient is beyond the
// doubles; 0 for a zero a.
double exact_quotient(ExactDecimal a, ExactDecimal b);

}  // namespace voltrix
