// The parallel problem's formulas, each evaluated once in the dialogue's order.
#include "solution/parallel_circuit.h"

namespace voltrix {
namespace {

// The sum of the branches' conductances; raises on a sum beyond a double,
// which 0 V times it would otherwise turn into a silent not-a-number.
double conductance(const ParallelProblem& p) {
  double sum = 0;
  for (const Given& r : p.resistances) sum += divide(1.0, r.value);
  return checked(sum);
}

}  // namespace

ParallelSolution solve_parallel(const ParallelProblem& problem) {
  ParallelSolution s;
  s.problem = problem;
  const ParallelProblem& p = s.problem;
  if (!p.volts.known()) return s;
  const double vs = p.volts.value;
  for (const Given& r : p.resistances) {
    ParallelBranch branch;
    branch.current = evaluate([&] { return divide(vs, r.value); });
    branch.power = evaluate([&] { return divide(multiply(vs, vs), r.value); });
    s.branches.push_back(branch);
  }
  if (!s.complete()) return s;
  s.Rt = evaluate([&] { return divide(1.0, conductance(p)); });
  s.It = evaluate([&] { return multiply(vs, conductance(p)); });
  s.Pt = evaluate([&] { return multiply(multiply(vs, vs), conductance(p)); });
  return s;
}

std::vector<const char*> faults_met(const ParallelSolution& s) {
  std::vector<const char*> faults;
  for (const ParallelBranch& branch : s.branches) {
    for (const char* fault : faults_of({&branch.current, &branch.power})) faults.push_back(fault);
  }
  for (const char* fault : faults_of({&s.Rt, &s.It, &s.Pt})) faults.push_back(fault);
  return faults;
}

}  // namespace voltrix
