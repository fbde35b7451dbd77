// The solutions tables of the three DC problems, laid out in the data-entry
// panel (rows 4-20, columns 36-78) once every quantity of the circuit is known.
//
// Each table computes the quantities it shows (through its problem's
// formulas, dc/*_solution.h), records the solved problem in
// LastProblem and LastMenu (menu 3, the DC circuits menu) with its worked
// solution (dc_worked_solution.h), arms the clock and
// hands over to the choice bar; none returns into its solver's dialogue. The
// per-resistor rows of the parallel table are drawn by its solver (parallel.h)
// while the resistances are entered; only its totals live here.
#pragma once

#include "dc/dc_working.h"
#include "dc/series_solution.h"
#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

// The series table: heading on row 9, "IT"/"PT" on row 11, a row of drop and
// power for each of the ResistorCount resistors from row 13, framed by rules
// and a column rule at column 57. Takes ResistorCount, R(1..N), It and V;
// rows 11 and 19 already hold the current and the total resistance. `find`
// is what the problem solved for, `e24` and `e12` the parts fitted for a
// solved Rx: the worked solution left for the choice bar tells them.
// LastProblem 8. Returns the choice bar.
Next SERIESTABLE(ProgramState& state, SeriesUnknown find, const StandardPart& e24 = {}, const StandardPart& e12 = {});

// The totals of the parallel table from `first_free_row` (7 + 2N): total
// resistance, current and power (stored into Rt, It and Pt), and a closing
// rule unless five resistors fill the panel. Takes ResistorCount, R(1..N)
// and Vs.
// LastProblem 9. Returns the choice bar.
Next PARTOTALS(ProgramState& state, int first_free_row);

// The series-parallel table: heading on row 9, a row of drop, current and
// power for each of R1, R2, R3 (rows 11-13), then the total resistance,
// current and power between rules. Takes R(1..3), Rt, It, VR, IR and PR.
// LastProblem 10. Returns the choice bar.
Next SPTABLE(ProgramState& state);

}  // namespace voltrix
