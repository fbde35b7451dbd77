// The charging curve drawn in cells, for the worked-solution page.
//
// The curve (timeconst/charging_curve.h) is plotted in code page 437 half and
// full blocks (▀ ▄ █), two points to a cell upright, so it reads on every
// terminal and in monochrome: 16 rows by about 70 cells, the value axis from 0
// to the final value with a dashed line there, the time axis with a tick at
// each time constant and the real time under it (all in one unit), each line
// of the table marked on the curve's own half cell (in red), and the 63 % point
// at 1 τ named, the formula with the values put in above. Nothing here writes
// to the screen, waits or serves the clock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/cell_memory.h"
#include "console/cp437_text.h"
#include "timeconst/charging_curve.h"

namespace voltrix {

// One row of a page: `width` cells, character and attribute.
using CellRow = std::vector<Cell>;

// The plot's size in cells.
inline constexpr int kPlotRows = 16;
inline constexpr int kValueLabelCells = 8;  // the labels left of the value axis

// The rows of the curve's block, each `width` cells (at least
// kValueLabelCells + 12): the formula, the plot, its time axis with the
// multiples of τ at the ticks, and the times under the ticks (on one row, or
// two where they would touch): 19 or 20 rows. A curve that cannot be drawn gives the formula and a line
// saying why.
std::vector<CellRow> curve_rows(const ChargingCurve& curve, int width);

// `utf8` in code page 437 for the page: the minus sign (−) shows as "-" and
// the parallel sign (∥) as "||", which code page 437 lacks; any other
// character outside it as "?".
Cp437String page_text(std::string_view utf8);

// A row of `width` blanks in `attribute`, with `text` written from `column`
// (0-based) in it, cut at the row's end.
CellRow text_row(int width, Cp437Text text, Attribute attribute, int column = 0);

}  // namespace voltrix
