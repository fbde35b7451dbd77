// The working of the three DC problems (solution/working.h), built over their
// solutions.
//
// Every step takes its result from the solution and shows it through the
// display the table shows it with (DISPOHMS, DISPAMPS, DISPVOLT, DISPWATT,
// DISPVSRC, FMTOHMS, the change of a standard part), so a step reads digit
// for digit what the table reads; the given values are put in as their echoes
// in full. Nothing here computes a quantity, raises a fault, draws or waits.
// Steps come in the order the tables compute them, named as the batch front
// end names the quantities ("Rtotal", "IT", "VR2").
#pragma once

#include "solution/parallel_circuit.h"
#include "solution/series_circuit.h"
#include "solution/series_parallel_circuit.h"
#include "solution/working.h"

namespace voltrix {

// The workings of complete solutions, the checks included.
Working series_working(const SeriesSolution& s);
Working parallel_working(const ParallelSolution& s);
Working series_parallel_working(const SeriesParallelSolution& s);

}  // namespace voltrix
