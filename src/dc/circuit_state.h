// CircuitState: the variables the three DC solvers, their tables and the
// choice bar share. Quantities are single precision, in base units.
#pragma once

#include <array>

namespace voltrix {

struct CircuitState {
  float ResistorCount = 0;  // 0 (not chosen yet) or 2-5; the series and parallel intros reset it
  std::array<float, 11> R{};  // R(0) to R(10), ohms; the solvers use R(1) up
  float Rt = 0;      // total resistance
  float V = 0;       // source voltage of the series problem
  float I = 0;       // current of the series problem, entered or computed
  float It = 0;      // the current the tables compute with
  float Rknown = 0;  // sum of the resistors entered when solving for Rx
  float Vs = 0;      // supply voltage of the parallel and series-parallel problems
  std::array<float, 4> VR{};  // series-parallel drops, currents and powers, (1) to (3)
  std::array<float, 4> IR{};
  std::array<float, 4> PR{};
};

// The one circuit of the program.
inline CircuitState Circuit;

// ResistorCount as the whole number of resistors it holds.
inline int resistor_count() { return static_cast<int>(Circuit.ResistorCount); }

// True when ResistorCount holds a count the series and parallel solvers keep
// (2, 3, 4 or 5); the 0 their intros set asks for a new one.
inline bool resistor_count_chosen() {
  const float n = Circuit.ResistorCount;
  return n == 2 || n == 3 || n == 4 || n == 5;
}

}  // namespace voltrix
