// The parallel problem: two to five resistors across one source.
//
// solve_parallel is pure. It evaluates each branch as its resistor comes (its
// current, then its power), and the totals once every resistor is given, each
// once; a problem whose resistors are not all given yet has the branches
// entered so far and no totals.
#pragma once

#include <vector>

#include "solution/found.h"
#include "solution/given.h"

namespace voltrix {

struct ParallelProblem {
  int resistors = 2;  // N, 2 to 5
  Given volts;        // the supply voltage Vs
  std::vector<Given> resistances;  // R1 up, as they are entered
};

// A branch: the current in its resistor and the power, from the whole
// supply voltage across it.
struct ParallelBranch {
  Found current;
  Found power;
};

struct ParallelSolution {
  ParallelProblem problem;
  std::vector<ParallelBranch> branches;  // R1 up at 0 up, one for each resistor given
  // The totals, from the sum of the branches' conductances, each in one
  // formula: the resistance is the circuit's whatever the voltage (0 V too).
  Found Rt, It, Pt;

  bool complete() const { return static_cast<int>(branches.size()) == problem.resistors; }
};

ParallelSolution solve_parallel(const ParallelProblem& problem);

// The faults the solution met, in the order its formulas met them.
std::vector<const char*> faults_met(const ParallelSolution& s);

}  // namespace voltrix
