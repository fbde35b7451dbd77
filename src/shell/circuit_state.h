// CircuitState: the variables the three DC solvers and their tables share,
// with the tables' own working values. Quantities are single precision, in
// base units.
#pragma once

#include <array>

namespace voltrix {

struct CircuitState {
  int ResistorCount = 0;  // 0 (not chosen yet) or 2-5; the series and parallel intros reset it
  std::array<float, 11> R{};  // R(0) to R(10), ohms; the solvers use R(1) up
  float Rt = 0;      // total resistance
  float V = 0;       // source voltage of the series problem
  float I = 0;       // current of the series problem, entered or computed
  float It = 0;      // the current the tables compute with
  float Rknown = 0;  // sum of the resistors entered when solving for Rx
  float Vs = 0;      // supply voltage of the parallel and series-parallel problems
  // The drops, currents and powers of resistors (1) to (3) of the series-parallel problem.
  std::array<float, 4> VR{};
  std::array<float, 4> IR{};
  std::array<float, 4> PR{};
  float Rp = 0;  // the series-parallel pair R2 || R3

  // Working values of the tables.
  std::array<float, 6> series_drop{};  // VR(1) to VR(5) of the series table
  float row_current = 0;  // the current and power of the parallel row, or of the series row, being shown
  float row_power = 0;
  float Pt = 0;  // the total power

  // Makes every quantity unknown and keeps the count: what a problem finds at
  // its first step, so that nothing of an earlier problem can show.
  void start_problem() { *this = unknown_quantities(ResistorCount); }

  // True when ResistorCount holds a count the series and parallel solvers keep
  // (2, 3, 4 or 5); the 0 their intros set asks for a new one.
  bool resistor_count_chosen() const { return ResistorCount >= 2 && ResistorCount <= 5; }

 private:
  static CircuitState unknown_quantities(int count);
};

}  // namespace voltrix
