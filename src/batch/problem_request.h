// The command line of `voltrix solve`: which problem, and its values read by
// the rules of the fields they stand for.
//
// Values are read by the rules of their fields (engvalue/entry_rules.h), as
// the screens read them, and refused with the same reasons: series V at most
// 9999 V and I at most 10 A and above zero, every other source at most 600 V,
// resistances, capacitances and inductances above zero, 2 to 5 resistors, a
// count of time constants a whole number from 1 to 10. µ (either character, or
// code page 437's) is micro, and each value may carry its field's unit (12V,
// 4.7kohm). The widths of the fields do not apply: a command line has room for
// any value, but not for more than 12 significant digits (kGuardDigits), as
// the results keep no more. A value taken in a meaning the user may not have
// meant leaves its notice (engvalue/entry_notice.h) in the request. The
// technician's jobs (ohms, led, divider) have no field on a screen: each of
// their values is above zero, with no upper limit, and an LED's forward
// voltage and a divider's output below the supply. Pure: it prints nothing.
#pragma once

#include <string>
#include <vector>

#include "batch/led_resistor.h"
#include "batch/one_resistor.h"
#include "batch/voltage_divider.h"
#include "console/arith.h"
#include "solution/series_circuit.h"

namespace voltrix {

// The screen's five problems, and the technician's jobs of the batch alone:
// one resistor (ohms), an LED's series resistor (led), a voltage divider.
enum class BatchProblem { Series, Parallel, SeriesParallel, RC, LR, Ohms, Led, Divider };

struct ProblemRequest {
  BatchProblem problem = BatchProblem::Series;
  SeriesUnknown find = SeriesUnknown::V;
  double volts = kUnknown;            // --volts: V or Vs
  double current = kUnknown;          // --current: the series I
  std::vector<double> resistances;    // R1, R2 ... (for rc and lr, R alone)
  double reactance = kUnknown;        // rc: C, lr: L
  int count = 0;                     // --count: time constants
  OneResistorProblem one_resistor;   // ohms
  LedProblem led;                    // led
  DividerProblem divider;            // divider
  bool json = false;                 // --json
  bool explain = false;              // --explain: the working too
  std::vector<std::string> notices;  // UTF-8, each "NAME: notice" ("R1: 1m is 1 MΩ here: ...")
};

// The outcome of reading a command line.
struct ParsedCommand {
  enum class Kind { Solve, Help, Refused };
  Kind kind = Kind::Refused;
  ProblemRequest request;  // Solve
  std::string message;     // Refused: what is wrong, naming the value or the option
};

// Reads the arguments after "solve": the problem, then options and values in
// any order ("--volts 12" or "--volts=12"; the word after an option is its
// value, "-5" included; "--" ends the options). --help anywhere asks for help.
ParsedCommand parse_solve_command(const std::vector<std::string>& arguments);

}  // namespace voltrix
