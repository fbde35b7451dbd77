// An unloaded voltage divider: R1 from the input Vin to the output, R2 from
// the output to 0 V, so the output is Vin ∙ R2 / (R1 + R2). From Vin, the
// output Vout wanted and one of the resistors, the other; then the pair of
// E24 parts, and the pair of E12 parts, that comes nearest Vout
// (`voltrix solve divider`).
//
// The pair: of all pairs of the series' values from 1 Ω to 10 MΩ, the one
// whose output lies nearest Vout; of pairs equally near (the same ratio a
// decade apart), the one whose part on the given resistor's side is nearest
// it, on the series' scale of ratios; then the larger parts. Compared
// exactly, on the decimals as typed.
//
// The problem is plain values; solve_voltage_divider is pure: the same
// problem gives the same solution, and nothing here draws, waits or raises a
// fault (each is kept in the quantity it left unknown, solution/found.h).
#pragma once

#include <vector>

#include "solution/found.h"
#include "solution/given.h"
#include "solution/standard_resistors.h"

namespace voltrix {

// Vin and Vout above zero, Vout below Vin, and one of R1 and R2 given (the
// command line refuses the rest); the other not given.
struct DividerProblem {
  Given input;   // Vin
  Given output;  // Vout
  Given r1;
  Given r2;
};

// A pair of standard parts, and the output it gives.
struct DividerPair {
  ESeries series = ESeries::E24;
  double r1 = 0, r2 = 0;   // the parts, ohms
  Found output;            // Vin ∙ r2 / (r1 + r2)
  Found change;            // (output − Vout) / Vout, 0.01 for 1 %
};

struct DividerSolution {
  DividerProblem problem;
  bool r1_given = false;  // R1 given and R2 found, or the other way round
  Found R1, R2;           // the given one as typed, the other found
  DividerPair e24, e12;
};

DividerSolution solve_voltage_divider(const DividerProblem& problem);

// The faults the solution met, in the order its formulas met them.
std::vector<const char*> faults_met(const DividerSolution& s);

}  // namespace voltrix
