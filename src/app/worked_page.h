// The worked-solution page: W on a solution screen shows the working of the
// problem just solved over the whole screen, and any key it does not use goes
// back to the solution exactly as it was (in practice, to the problem).
//
// The page is drawn in the program's common frame (a red double line with
// its lines on rows 22 and 24), the title in the help pages' blue band
// between them, the steps of the model's working as its
// own layout laid them out (solution/working.h), and for the RC and L/R
// problems the charging curve above them (curve_plot.h). The steps of what a
// practice problem asked stand out: bright, a ► before each, and a line above
// the working names them. It holds the clock
// as a help page does. Longer than the screen, it scrolls with PgUp, PgDn,
// the arrows, Home and End; a tab in its bottom line says which lines show
// and whether more lie above or below, and row 25 names the keys.
#pragma once

#include <vector>

#include "app/curve_plot.h"
#include "app/worked_solution.h"

namespace voltrix {

// The rows the page shows, in cells; each row is 78 cells (columns 2-79).
std::vector<CellRow> worked_page_rows(const WorkedSolution& worked);

// Holds the clock, shows the page and reads keys: the scroll keys move it;
// F1 shows the page's keys in a box over it until the next key; any other
// key (Esc among them) puts the whole screen, the cursor and the console
// colour back as they were and resumes the clock. A paste is not a key here.
void show_worked_page(const WorkedSolution& worked);

}  // namespace voltrix
