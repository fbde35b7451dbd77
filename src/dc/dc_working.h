// The working of the three DC problems (engvalue/working.h), built over the
// quantities their tables computed.
//
// Every step takes its result from the state of the solved problem and shows
// it through the display the table shows it with (DISPOHMS, DISPAMPS,
// DISPVOLT, DISPWATT, DISPVSRC, FMTOHMS, the change of a standard part), so a
// step reads digit for digit what the table reads; the given values are put
// in as their echoes in full. Nothing here computes a quantity, raises a
// fault, draws or waits. Steps come in the order the tables compute them,
// named as the batch front end names the quantities ("Rtotal", "IT", "VR2").
#pragma once

#include <string>
#include <vector>

#include "dc/series_solution.h"
#include "engvalue/working.h"
#include "shell/circuit_state.h"

namespace voltrix {

// What a series problem solved for: the source voltage, the current or the
// last resistor.
enum class SeriesUnknown { V, I, Rx };

// A solved series problem as its table leaves it. The table overwrites each
// row's power with the next; `powers` holds PR(1) to PR(N) at 1 to N as each
// row computed it. The parts are those fitted for a solved Rx.
struct SolvedSeries {
  SeriesUnknown find = SeriesUnknown::V;
  const CircuitState& circuit;
  std::vector<double> powers;
  StandardPart e24, e12;
};

// A solved parallel problem: the totals in the state, each branch's current
// and power (overwritten on the screen as the next branch is entered) at 1 to N.
struct SolvedParallel {
  const CircuitState& circuit;
  std::vector<double> currents, powers;
};

// The workings, the checks included. `faults_met` names the faults the
// solution met ("overflow"), for the steps whose own formula faulted.
Working series_working(const SolvedSeries& solved, const std::vector<std::string>& faults_met);
Working parallel_working(const SolvedParallel& solved, const std::vector<std::string>& faults_met);
Working series_parallel_working(const CircuitState& c, const std::vector<std::string>& faults_met);

}  // namespace voltrix
