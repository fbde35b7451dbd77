// The solutions tables of the three DC problems, laid out in the data-entry
// panel (rows 4-20, columns 36-78) once every quantity of the circuit is known.
//
// Each table shows the quantities of its problem's solution (solution/),
// each quantity's fault where the table shows it, records the solved problem
// in LastProblem and LastMenu (menu 3, the DC circuits menu) with its
// solution, arms the clock and hands over to the choice bar; none returns
// into its solver's dialogue. The per-resistor rows of the parallel table are
// drawn by its solver (parallel.h) while the resistances are entered; only
// its totals live here.
#pragma once

#include "shell/program_state.h"
#include "shell/screens.h"
#include "solution/parallel_circuit.h"
#include "solution/series_circuit.h"
#include "solution/series_parallel_circuit.h"

namespace voltrix {

// The first column of the series table's values on the left of its column
// rule: the drops, and the current on row 11 above them, so that their units
// end in one column. One right of "VR1 =" (45 glued a full room to the "=").
inline constexpr int kSeriesLeftValue = 46;

// The series table: heading on row 9, "IT"/"PT" on row 11, a row of drop and
// power for each of the N resistors from row 13, framed by rules and a
// column rule at column 57, of a complete solution; rows 11 and 19 already
// hold the current and the total resistance.
// LastProblem 8. Returns the choice bar.
Next SERIESTABLE(ProgramState& state, const SeriesSolution& s);

// The totals of the parallel table from `first_free_row` (7 + 2N): total
// resistance, current and power, and a closing rule unless five resistors
// fill the panel, of a complete solution.
// LastProblem 9. Returns the choice bar.
Next PARTOTALS(ProgramState& state, const ParallelSolution& s, int first_free_row);

// The series-parallel table: heading on row 9, a row of drop, current and
// power for each of R1, R2, R3 (rows 11-13), then the total resistance,
// current and power between rules, of a complete solution.
// LastProblem 10. Returns the choice bar.
Next SPTABLE(ProgramState& state, const SeriesParallelSolution& s);

}  // namespace voltrix
