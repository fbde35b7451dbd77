// CircuitState: the variables the three DC solvers and their tables share,
// with the tables' own working values. Quantities are doubles, in
// base units, and unknown (console/arith.h) until a problem computes them.
#pragma once

#include <array>
#include <cstddef>

#include "console/arith.h"

namespace voltrix {

// N unknown quantities.
template <std::size_t N>
constexpr std::array<double, N> unknowns() {
  std::array<double, N> values{};
  values.fill(kUnknown);
  return values;
}

struct CircuitState {
  int ResistorCount = 0;  // 0 (not chosen yet) or 2-5; the series and parallel intros reset it
  std::array<double, 11> R = unknowns<11>();  // R(0) to R(10), ohms; the solvers use R(1) up
  double Rt = kUnknown;      // total resistance
  double V = kUnknown;       // source voltage of the series problem
  double I = kUnknown;       // current of the series problem, entered or computed
  double It = kUnknown;      // the current the tables compute with
  double Rknown = kUnknown;  // sum of the resistors entered when solving for Rx
  double Vs = kUnknown;      // supply voltage of the parallel and series-parallel problems
  // The drops, currents and powers of resistors (1) to (3) of the series-parallel problem.
  std::array<double, 4> VR = unknowns<4>();
  std::array<double, 4> IR = unknowns<4>();
  std::array<double, 4> PR = unknowns<4>();
  double Rp = kUnknown;  // the series-parallel pair R2 || R3

  // Working values of the tables.
  std::array<double, 6> series_drop = unknowns<6>();  // VR(1) to VR(5) of the series table
  double row_current = kUnknown;  // the current and power of the parallel row, or of the series row, being shown
  double row_power = kUnknown;
  double Pt = kUnknown;  // the total power

  // Makes every quantity unknown and keeps the count: what a problem finds at
  // its first step, so that nothing of an earlier problem can show.
  void start_problem() { *this = CircuitState{.ResistorCount = ResistorCount}; }

  // True when ResistorCount holds a count the series and parallel solvers keep
  // (2, 3, 4 or 5); the 0 their intros set asks for a new one.
  bool resistor_count_chosen() const { return ResistorCount >= 2 && ResistorCount <= 5; }
};

}  // namespace voltrix
