// The DC circuit pictures with a problem's given values on them, drawn as
// the solvers draw each value as it is entered: the resistor labels in their
// places (label_places.h) and the source voltage beside the source. For a
// problem set rather than asked (a practice problem); what the problem asks
// stays off the picture. Plain drawing calls: nothing here waits, serves the
// clock or computes a quantity; the panel beside the picture is the caller's.
#pragma once

#include "console/screen_files.h"
#include "solution/parallel_circuit.h"
#include "solution/series_circuit.h"
#include "solution/series_parallel_circuit.h"

namespace voltrix {

// The series picture of the problem's count: a label for each resistance
// given (all but Rx, when it is asked) and the source voltage (DISPVSRC)
// where it is given.
void series_picture_with_givens(const ScreenLibrary& library, const SeriesProblem& problem);

// The parallel picture of the problem's count: each resistor's label, the
// supply voltage echoed in its box.
void parallel_picture_with_givens(const ScreenLibrary& library, const ParallelProblem& problem);

// The series-parallel picture: the labels of R1, R2 and R3, the supply
// voltage echoed right of the source.
void series_parallel_picture_with_givens(const ScreenLibrary& library, const SeriesParallelProblem& problem);

}  // namespace voltrix
