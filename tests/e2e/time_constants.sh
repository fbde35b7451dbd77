#!/usr/bin/env bash
# End to end: both time-constant problems solved from the main menu with real
# keys in a real terminal (tmux, 80x25), the tables read off the screen.
#
# RC: 10 V, 1 kΩ, 1 µF, five time constants; L/R: 10 V, 100 Ω, 10 mH, three;
# then Repeat of the L/R problem with L = 1 H and R = 1 Ω, and Exit.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

# expect_table ROW... : pairs of "value|time" for the lines from row 9 down.
expect_table() {
  local row=9 line
  for line in "$@"; do
    e2e_expect_cell "$row" 49 "${line%|*}"
    e2e_expect_cell "$row" 65 "${line#*|}"
    row=$((row + 1))
  done
}

e2e_start_in "$E2E_BINARY_DIR" "$E2E_BINARY_DIR/voltrix"

# Main menu -> time-constants menu -> RC intro -> the solver.
e2e_open_rc_voltage_field
e2e_answer "Voltage (Vs) (600max)" 10
e2e_answer "Resistance......" 1k
e2e_answer "Capacitance......" 1u
# The four fields in one column, each ◄ a blank short of the window's frame.
e2e_wait_for "Time constants (10 max)" || e2e_fail "no count prompt"
e2e_expect_cell 6 43 "Voltage (Vs) (600max)...►10    ◄ │"
e2e_expect_cell 8 43 "Capacitance.............►1u    ◄ │"
e2e_expect_cell 9 43 "Time constants (10 max).►  ◄     │"
e2e_answer "Time constants (10 max)" 5
e2e_wait_for "[R]epeat" || e2e_fail "no choice bar after the RC table"
e2e_expect_cell 6 52 "Vc="
e2e_expect_cell 6 67 "T= R*C"
e2e_expect_cell 8 68 "# 5 "
expect_table "   6.32V|  1.000 ms" "   8.65V|  2.000 ms" "   9.50V|  3.000 ms" \
  "   9.82V|  4.000 ms" "   9.93V|  5.000 ms"
for line in 1 2 3 4 5; do e2e_expect_cell $((8 + line)) 42 " ${line}τ ║"; done
e2e_expect_cell 14 63 "╚════════════╝"
e2e_expect_cell 10 22 "   9.93V"
e2e_expect_cell 13 8 "Vs=10V"
e2e_expect_cell 8 15 "R=1kΩ"
e2e_expect_cell 14 24 "C=1µF"
e2e_pass "RC problem solved"

# Last menu -> L/R intro -> the solver.
e2e_type L
e2e_wait_for "[2] L/R Time Constants" || e2e_fail "no time-constants menu after Last menu"
e2e_type 2
e2e_wait_for "Press any key to continue" || e2e_fail "no L/R intro screen"
e2e_type x
e2e_answer "Voltage (Vs) (600 max)" 10
e2e_answer "Resistance......" 100
e2e_answer "Inductance......" 10m
e2e_answer "Time constants (10 max)" 3
e2e_wait_for "[R]epeat" || e2e_fail "no choice bar after the L/R table"
e2e_expect_cell 6 52 "IL="
e2e_expect_cell 6 67 "T= L/R"
e2e_expect_cell 8 68 "# 3 "
expect_table " 63.21mA|100.000 µs" " 86.47mA|200.000 µs" " 95.02mA|300.000 µs"
e2e_expect_cell 12 46 "╚════════════╝"
e2e_expect_cell 17 14 "IL="
e2e_expect_cell 17 18 " 95.02mA"
e2e_expect_cell 13 23 "L=10mH"
e2e_pass "L/R problem solved"

# Repeat goes straight back to the data entry, without the intro.
e2e_type r
e2e_wait_for "[ Data Entry ]" || e2e_fail "Repeat did not reopen the data entry"
e2e_answer "Voltage (Vs) (600 max)" 10
e2e_answer "Resistance......" 1
e2e_answer "Inductance......" 1
e2e_answer "Time constants (10 max)" 1
e2e_wait_for "[R]epeat" || e2e_fail "no choice bar after the repeated L/R table"
expect_table "  6.321A|  1.000 s"
e2e_expect_cell 10 46 "╚════════════╝"
e2e_pass "L/R problem repeated"

e2e_type E
e2e_wait_for_exit "Exit did not end the program"
e2e_pass "exit"
