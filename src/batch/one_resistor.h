// One resistor by Ohm's law: any two of its voltage, current, resistance and
// power give the other two, with the nearest E24 and E12 parts and the
// current each gives across the same voltage (`voltrix solve ohms`).
//
// The problem is plain values; solve_one_resistor is pure: the same problem
// gives the same solution, and nothing here draws, waits or raises a fault
// (each is kept in the quantity it left unknown, solution/found.h).
#pragma once

#include <vector>

#include "batch/part_fit.h"
#include "solution/found.h"
#include "solution/given.h"

namespace voltrix {

// Two of the four given, each above zero; the other two not given.
struct OneResistorProblem {
  Given volts;
  Given amps;
  Given ohms;
  Given watts;
};

// Which two were given, in the order V, I, R, P.
enum class GivenPair { VoltsAmps, VoltsOhms, VoltsWatts, AmpsOhms, AmpsWatts, OhmsWatts };

struct OneResistorSolution {
  OneResistorProblem problem;
  GivenPair given = GivenPair::VoltsAmps;
  Found V, I, R, P;  // the given two as typed, the other two found
  FittedPart e24, e12;
};

// The pair given in `problem`: the first two known of V, I, R and P. A
// problem that gives fewer than two is no problem of this kind (the command
// line refuses it): it reads as V and I, the missing ones unknown.
GivenPair given_pair(const OneResistorProblem& problem);

OneResistorSolution solve_one_resistor(const OneResistorProblem& problem);

// The faults the solution met, in the order its formulas met them.
std::vector<const char*> faults_met(const OneResistorSolution& s);

}  // namespace voltrix
