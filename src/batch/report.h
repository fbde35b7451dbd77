// The solution of one problem as the batch front end reports it: every
// quantity the screen shows, with its number in base units and the text the
// screen shows for it, and the faults met on the way.
//
// Plain data; the solvers of batch_solvers.h fill it, report_output.h writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solution/working.h"

namespace voltrix {

struct ReportedQuantity {
  std::string name;     // "V", "R2", "VR1", "t3" (ASCII)
  double value = 0;      // in base units; unknown is not-a-number
  std::string_view unit;  // the base unit, a literal in ASCII: "V", "A", "W", "ohm", "s", "F", "H", or "" for a ratio
  std::string text;     // what the screen shows, freed of its room's blanks (UTF-8)
  std::string meaning;  // "source voltage", "drop across R1"
  bool given = false;   // typed by the user, not computed
};

struct Report {
  std::string problem;     // "series", "parallel", "series-parallel", "rc", "lr"
  std::string title;       // one line saying what was solved
  std::string find;        // series: "V", "I" or "Rx"; otherwise empty
  int resistors = 0;       // the DC problems' resistor count; 0 for the time constants
  int time_constants = 0;  // the RC and L/R count; 0 for the DC problems
  std::vector<ReportedQuantity> quantities;
  std::vector<std::string> faults;  // what each fault was ("division by zero"), in order
  std::vector<std::string> notes;   // lines for the reader: standard parts out of reach and the like
  Working working;                  // the steps and checks, asked for with --explain; else empty
};

}  // namespace voltrix
