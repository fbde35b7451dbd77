// One resistor by Ohm's law: any two of its voltage, current, resistance and
// power give the other two, with the nearest E24 and E12 parts and the
// current each gives across the same voltage (`voltrix solve ohms`).
//
// The problem is plain values; solve_one_resistor is pure: the same problem
// gives the same solution, and it touches no screen, fault handler or global.
#pragma once

#include <string>
#include <vector>

#include "batch/part_fit.h"
#include "batch/solved_quantity.h"

namespace voltrix {

// Two of the four given, each above zero; the other two unknown (not a number).
struct OneResistorProblem {
  double volts = kUnknown;
  double amps = kUnknown;
  double ohms = kUnknown;
  double watts = kUnknown;
};

// Which two were given, in the order V, I, R, P.
enum class GivenPair { VoltsAmps, VoltsOhms, VoltsWatts, AmpsOhms, AmpsWatts, OhmsWatts };

struct OneResistorSolution {
  GivenPair given = GivenPair::VoltsAmps;
  SolvedQuantity V, I, R, P;  // the given two as typed, the other two found
  FittedPart e24, e12;
  std::vector<std::string> faults;  // raised on the way, in order
};

// The pair given in `problem`: the first two known of V, I, R and P. A
// problem that gives fewer than two is no problem of this kind (the command
// line refuses it): it reads as V and I, the missing ones unknown.
GivenPair given_pair(const OneResistorProblem& problem);

OneResistorSolution solve_one_resistor(const OneResistorProblem& problem);

}  // namespace voltrix
