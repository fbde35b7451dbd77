// The series-parallel problem: R1 in series with the pair R2 || R3, across
// one source.
//
// solve_series_parallel is pure. Once the three resistors are given it
// evaluates, in this order: the pair Rp, Rt, IR1, VR1, VR2, IR2, IR3, PR1 to
// PR3, takes VR3 and It over from VR2 and IR1, and last the total power, from
// the drops in volts; each formula once.
#pragma once

#include <array>
#include <vector>

#include "solution/found.h"
#include "solution/given.h"

namespace voltrix {

struct SeriesParallelProblem {
  Given volts;                     // the supply voltage Vs
  std::vector<Given> resistances;  // R1, R2, R3, as they are entered
};

struct SeriesParallelSolution {
  SeriesParallelProblem problem;
  Found Rp;  // R2 || R3, the reciprocal of the sum of their reciprocals
  Found Rt, It;
  // The drop, current and power of R1, R2, R3 at 0, 1, 2.
  std::array<Found, 3> VR, IR, PR;
  Found Pt;

  bool complete() const { return problem.resistances.size() == 3 && problem.volts.known(); }
};

SeriesParallelSolution solve_series_parallel(const SeriesParallelProblem& problem);

// The faults the solution met, in the order its formulas met them.
std::vector<const char*> faults_met(const SeriesParallelSolution& s);

}  // namespace voltrix
