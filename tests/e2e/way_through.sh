#!/usr/bin/env bash
# End to end: the way through a problem as a student meets it, in a real
# terminal (tmux, 80x25).
#
# Repeat starts from a clean picture and an empty panel: nothing of the last
# problem shows while the new values are typed. F1 in a field shows the
# problem's help page, and any key gives back the field with its text. Esc in
# an empty field, at the V/I/Rx choice, at the count question and on an intro
# goes back to the menu the problem was chosen from. F1 on a solution shows
# the help page and then the solution as it was. Every wait is for the
# program's own output, never for the echo of typed text.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

dc_menu() { e2e_wait_for "DC CIRCUITS TO SOLVE" || e2e_fail "${1:-no DC circuits menu}"; }
choice_bar() { e2e_wait_row 25 "[R]epeat"; }

# expect_blank ROW COLUMN LENGTH WHAT: those cells hold nothing.
expect_blank() {
  local cells
  cells="$(e2e_cell "$1" "$2" "$3")"
  [ -z "${cells// /}" ] || e2e_fail "$4: ($1,$2) reads \"$cells\""
}

e2e_start_in "$E2E_BINARY_DIR" "$E2E_BINARY_DIR/voltrix"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"
e2e_type 1
dc_menu
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no series intro screen"
e2e_type x
e2e_answer_on_row 5 "Number of Resistors (2 to 5)" 3
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
e2e_type V
e2e_answer_on_row 5 "Current in A, mA, uA (max=10A)" 20m
e2e_answer_on_row 7 "R1=" 1k
e2e_answer_on_row 7 "R2=" 2k2
e2e_answer_on_row 7 "R3=" 4k7
choice_bar
e2e_expect_cell 11 40 "IT =   20.00mA"
e2e_expect_cell 8 5 "│ Vs 158.00V"

# Repeat: the picture of three resistors and an empty panel before the first
# question; the old table, labels and source voltage are gone.
e2e_type r
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
for row in $(seq 6 19); do expect_blank "$row" 37 41 "the panel of the repeat is not empty"; done
expect_blank 8 10 9 "the last source voltage shows on the repeat"
expect_blank 6 16 6 "the last R1 shows on the repeat"
# The bottom row names the keys of the choice instead of the bar.
e2e_expect_cell 25 24 "V I R choose · F1 help · Esc back"
expect_blank 25 1 23 "the choice bar stays on the repeat"
expect_blank 25 57 24 "the choice bar stays on the repeat"
e2e_pass "Repeat starts from a clean picture"

# F1 in a field: the series help page; any key gives back the field with its text.
e2e_type R
e2e_answer_on_row 5 "Voltage in Volts, mV, uV, nV" 10
e2e_wait_row 5 "Current in Amps, mA, uA, nA"
e2e_type 5m
e2e_send F1
e2e_wait_for "HELP  ·  SERIES CIRCUITS" || e2e_fail "F1 in a field showed no help page"
e2e_wait_row 25 "                         Press any key to continue ..."
e2e_type x
e2e_wait_row 5 "Current in Amps, mA, uA, nA"
e2e_expect_cell 5 69 "►5m    ◄"
e2e_expect_cell 25 1 "                       F1 help · Esc back · Enter accept" # the field's keys again
e2e_send Enter
e2e_answer_on_row 7 "R1=" 1k
e2e_wait_row 7 "R2="
e2e_expect_cell 5 69 "►5m    ◄"
e2e_pass "F1 in a field shows help and gives the field back with its text"

# Esc in the empty field: back to the DC circuits menu.
e2e_send Escape
dc_menu "Esc in an empty field did not go back to the DC circuits menu"
e2e_pass "Esc in an empty field goes back"

# Esc on an intro, at the count question and at the V/I/Rx choice.
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no series intro screen"
e2e_send Escape
dc_menu "Esc on the intro did not go back"
e2e_type 2
e2e_wait_for "Press any key to continue" || e2e_fail "no parallel intro screen"
e2e_type x
e2e_wait_row 5 "Number of Resistors (5 max)"
e2e_send Escape
dc_menu "Esc at the count question did not go back"
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no series intro screen"
e2e_type x
e2e_answer_on_row 5 "Number of Resistors (2 to 5)" 2
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
e2e_send Escape
dc_menu "Esc at the V/I/Rx choice did not go back"
e2e_pass "Esc on an intro, at the count and at the choice goes back"

# A time-constant problem goes back to the time-constants menu.
e2e_type 4
e2e_wait_for "[2] Time Constants" || e2e_fail "no main menu"
e2e_type 2
e2e_wait_for "[1] RC Time Constants" || e2e_fail "no time-constants menu"
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no RC intro screen"
e2e_type x
e2e_answer_on_row 6 "Voltage (Vs) (600max)" 10
e2e_wait_row 7 "Resistance"
e2e_send Escape
e2e_wait_for "[1] RC Time Constants" || e2e_fail "Esc in the RC field did not go back to the time-constants menu"
e2e_pass "Esc goes back to the time-constants menu"

# F1 on a solution: the help page, then the solution as it was.
e2e_type 2
e2e_wait_for "Press any key to continue" || e2e_fail "no L/R intro screen"
e2e_type x
e2e_answer_on_row 6 "Voltage (Vs) (600 max)" 10
e2e_answer_on_row 7 "Resistance" 100
e2e_answer_on_row 8 "Inductance" 10m
e2e_answer_on_row 9 "Time constants" 2
choice_bar
solution="$E2E_TMPDIR/solution"
e2e_capture >"$solution"
e2e_send F1
e2e_wait_for "HELP  ·  L/R TIME CONSTANTS" || e2e_fail "F1 on a solution showed no help page"
e2e_type x
choice_bar
# The clock on row 22 may have ticked meanwhile.
e2e_capture | sed 22d | cmp -s - <(sed 22d "$solution") || {
  diff <(sed 22d "$solution") <(e2e_capture | sed 22d) >&2
  e2e_fail "the solution did not come back as it was"
}
e2e_pass "F1 on a solution shows help and gives the solution back"

e2e_type E
e2e_wait_for_exit "Exit did not end the program"

# Monochrome: the highlighted key formula stands apart from the reversed bar.
e2e_start NO_COLOR=1 -- bash -c "cd $(printf '%q' "$E2E_BINARY_DIR") && exec ./voltrix"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"
e2e_type 1
dc_menu
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no series intro screen"
e2e_type x
e2e_answer_on_row 5 "Number of Resistors (2 to 5)" 2
e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
e2e_type I
e2e_wait_row 21 "  I=V÷Rt  "
e2e_expect_style 21 3 "fg=default bg=default reverse" "the monochrome formula bar"
e2e_expect_style 21 25 "fg=default bg=default bold" "the monochrome key formula"
e2e_pass "monochrome key formula shows bold"
