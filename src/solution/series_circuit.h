// The series problem: two to five resistors in a chain across one source,
// solved for the source voltage, the current or the last resistor (Rx), and
// for a solved Rx the nearest standard parts with what each would change.
//
// solve_series is pure: the same problem gives the same solution, and
// nothing here draws, waits, reads a key or raises a fault. It evaluates the
// formulas in the order the screen's dialogue and table show them (the
// total as each resistor comes, then the unknown, the parts, the rows, the
// total power), each once. A problem whose values are not all given yet is
// solved as far as they go: the total of the resistors entered so far keeps
// a fault met on the way, everything after it waits.
#pragma once

#include <vector>

#include "solution/found.h"
#include "solution/given.h"
#include "solution/standard_resistors.h"

namespace voltrix {

// What a series problem solves for: the source voltage, the current or the
// last resistor.
enum class SeriesUnknown { V, I, Rx };

struct SeriesProblem {
  SeriesUnknown find = SeriesUnknown::V;
  int resistors = 2;  // N, 2 to 5; solving for Rx, the last of them is Rx
  Given volts;        // given when solving for I or Rx
  Given current;      // given when solving for V or Rx
  std::vector<Given> resistances;  // R1 up, as they are entered

  // The resistors the user gives: N, or N - 1 when solving for Rx.
  int resistances_asked() const { return find == SeriesUnknown::Rx ? resistors - 1 : resistors; }
};

// A standard part in place of a solved Rx, and what it would change.
struct StandardPart {
  ESeries series = ESeries::E24;
  NearestStandard nearest;  // the part, when Rx lies within the series
  // With the part in place: the current V / (the entered resistors + part),
  // and its change against the asked current, (current - I) / I (0.01 is
  // 1 %), computed as (Rx - part) / (the entered resistors + part). Not found
  // when the series offers no part for Rx.
  Found current;
  Found change;
};

// The drop across a resistor of the chain and the power in it.
struct SeriesRow {
  Found drop;
  Found power;
};

struct SeriesSolution {
  SeriesProblem problem;
  // The total resistance: the sum of the resistors (solving for V or I), or
  // V / I (solving for Rx).
  Found Rt;
  // Solving for Rx: the sum of the entered resistors.
  Found Rknown;
  Found V;   // the source voltage, given or found
  Found I;   // the current the table computes with, given or found
  Found Rx;  // solving for Rx: V / I less the entered resistors
  // Solving for Rx: the entered resistors already reach or pass V / I, so no
  // positive Rx is left (an Rx unknown by a fault is not impossible). Nothing
  // after Rx is found then.
  bool impossible = false;
  StandardPart e24{ESeries::E24, {}, {}, {}}, e12{ESeries::E12, {}, {}, {}};  // solving for Rx
  std::vector<SeriesRow> rows;  // R1 to RN at 0 to N - 1, once the table is reached
  Found Pt;                     // the total power, It times V

  // R(k), 1 to N: as entered, or Rx for the last when solving for it;
  // unknown when not entered yet.
  double resistance(int k) const;
  // Every value given and the table solved (or the problem found impossible).
  bool complete() const { return impossible || static_cast<int>(rows.size()) == problem.resistors; }
};

SeriesSolution solve_series(const SeriesProblem& problem);

// The faults the solution met, in the order its formulas met them.
std::vector<const char*> faults_met(const SeriesSolution& s);

}  // namespace voltrix
