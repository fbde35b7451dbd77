// The pieces the three DC solvers and their tables draw alike: the cleared
// hint row, the formula bar and its key formula, the data-entry panel and its
// rules, numbered labels and resistor labels. The help tab that the solvers
// close on row 24 is the shell's (close_help_tab in shell/notices.h).
//
// These are plain drawing calls; the solvers decide where the steps (and so
// the clock) fall. Nothing here computes a quantity, and only the count
// question waits for keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/screen_files.h"
#include "engvalue/entry_rules.h"
#include "shell/colour_scheme.h"
#include "toolkit/text_field.h"

namespace voltrix {

// The library picture at `picture` with the empty panel over it, light green
// on `panel_background`: what a problem shows before its first value, after
// the count question or on a repeat that keeps the count.
void picture_with_empty_panel(const ScreenLibrary& library, int picture, Colour panel_background);

// The panel occupies rows 4-20, columns 36-78 of every DC screen.
inline constexpr int kPanelTop = 4;
inline constexpr int kPanelLeft = 36;
inline constexpr int kPanelBottom = 20;
inline constexpr int kPanelRight = 78;

// Blanks row 25 from column 1 (78 cells, light grey on black) through the
// console: the intro's "press any key" line goes.
void clear_hint_row();

// Draws the empty data-entry panel, "[ Data Entry ]" in its top line, light
// green on `background` (masked to black by the frame). Moves no cursor.
void data_entry_panel(Colour background);

// A double rule across the panel on `row`, joined to its frame. Moves no cursor.
void panel_rule(int row);

// Writes a formula bar (76 characters) at (21, 3), black on BarColor, through
// the console.
void formula_bar(const ColourScheme& colours, Cp437Text bar);

// Writes the key formula over the gap of the bar at (21, column), KeyTextColor
// on KeyColor (black on red; bright on black on a monochrome display), through
// the console.
void key_formula(const ColourScheme& colours, int column, Cp437Text formula);

// Writes a label that names a numbered quantity in light grey on black: the
// label (with a blank where the number goes) at (row, column), then the
// decimal digits of `number` at (row, digit_column). Moves no cursor.
void numbered_label(Cp437Text label, int row, int column, int digit_column, int number);

// Writes the echo of an entered voltage, the value as it was understood in
// scaled units (volt_echo), at (row, column) in bright white on black, blanking
// the rest of its `cells` cells: a repeated problem's shorter echo keeps
// nothing of the last one. Moves no cursor.
void voltage_echo(double volts, int row, int column, int cells);

// The count question of the series and parallel solvers: the one-cell field
// at (5, 74) with `ways`, in a step, asked again (with the reason) until it
// holds 2 to 5.
// Returns the count, or nothing when the user goes back; `text` receives the
// typed text.
std::optional<int> enter_resistor_count(std::string& text, const FieldWays& ways);

// One value field of a DC problem, in a step: enter_quantity by `rule`
// (a refused value says why), with `ways`. True when a value was entered,
// false when the user goes back.
bool enter_dc_value(const EntryRule& rule, std::string& text, const FieldSetup& field, double& value,
                    const FieldWays& ways);

// Writes the six-character label of a resistance (FMTOHMS) at (row, column)
// in bright white on black. Moves no cursor.
void resistor_label(int row, int column, double ohms);

}  // namespace voltrix
