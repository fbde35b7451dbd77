// The screen pieces the RC and the L/R solvers share.
//
// The two time-constant problems use one layout: a data-entry window over rows
// 5-20, columns 40-77 beside the circuit picture, and after the entry two framed
// columns of n lines there (the voltage or current column at 46-59, the time
// column at 63-76). What both draw the same way lives here; what their fields
// take and the rooms of their echoes are time_constant_entry.h's; the
// prompts, echoes, count rules and formulas,
// where the two differ, are the problems' descriptions in time_constants.cpp.
// Nothing here serves the clock or catches a fault: the solvers run these inside
// their own steps.
#pragma once

#include "shell/resources.h"

namespace voltrix {

// Restores rows 5-20, columns 40-77 from the start of `blank` (BlankRC or
// BlankLR). Direct cell writes: moves no cursor, changes no colour.
void blank_work_area(const BlankScreen& blank);

// Closes the row-24 F1 tab with 25 "═" (red on black, from column 28) and blanks
// row 25 from column 1 to 79 (light grey on black). Leaves colour 7 on 0 set.
void close_hint_and_clear_row25();

// The data-entry window: rows 5-10, columns 40-76, style 2, light green on
// black, titled "[ Data Entry ]". Moves no cursor.
void draw_data_entry_box();

// The two result columns sized to n lines: boxes of style 1 from row 5 to row
// n + 9 over columns 46-59 and 63-76, each with a divider on row 7, light green
// (background 8, which the frames mask to black). Moves no cursor.
void draw_result_columns(int n);

// The line-count headings: "#", the counter as a number with its blanks, and
// a line end, at (8, 68) and at (8, 51), bright white on black.
void print_count_headings(int counter);

// The number of line i (1-10) of the table on `table_row`, left of the value
// column: "1τ" to "10τ", right-aligned in columns 42-44, a blank short of the
// column's frame, light grey on black. Moves no cursor.
void print_line_number(int table_row, int i);

// Puts the cursor on the time cell of `table_row` (column 65) and sets the
// table's colour, light red on black, for DISPRCTIME or DISPLRTIME.
void place_time_cell(int table_row);

}  // namespace voltrix
