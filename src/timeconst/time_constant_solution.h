// The formulas of the RC and L/R problems, and the reading of their count.
//
// Each quantity is stored once through `store` (shell/steps.h): a fault makes
// it unknown and runs the installed fault handler, and the table goes on. The
// screens (time_constants.cpp) call them for each line where they show it; the
// batch front end calls them in the same order. None of them draws or waits.
#pragma once

#include <optional>
#include <string_view>

#include "console/arith.h"

namespace voltrix {

// The quantities of one pass of a problem. X is the capacitance (RC) or the
// inductance (L/R); t, Imax and value (the capacitor voltage or the inductor
// current) are those of the line computed last.
struct TimeConstantQuantities {
  double Vs = kUnknown, R = kUnknown, X = kUnknown;
  int n = 0;  // the number of lines
  double t = kUnknown, Imax = kUnknown, value = kUnknown;
};

// RC line i: t <- n*i*C*R / n, then Vc <- (1 - e^(-t / (C*R))) * Vs.
void rc_line_quantities(TimeConstantQuantities& q, int i);

// L/R line i: t <- i*L / R, then Imax <- Vs / R.
void lr_line_time(TimeConstantQuantities& q, int i);

// L/R line: IL <- (1 - e^(-t / (L/R))) * Imax, into value.
void lr_line_current(TimeConstantQuantities& q);

// The L/R picture's label: the same current computed afresh, stored into a
// value of its own, which it returns.
double lr_label_current(const TimeConstantQuantities& q);

// What the count fields read from `text` besides their own refusals: the
// nearest whole number (CINT: halves to even) of a text that begins with a
// digit, when it is 1 to 10 (a count of 0 gives no table); nothing otherwise. Raises RuntimeFault when
// the number does not fit a 16-bit integer.
std::optional<int> read_time_constant_count(std::string_view text);

}  // namespace voltrix
