#!/usr/bin/env bash
# End to end: the shell as a user meets it. In a fresh directory with the five
# data files: every menu, every help page and every intro screen, a small
# problem solved behind each intro to get back, and the exit, after which the
# terminal works again. Then a copy of the program alone, started in an empty
# directory: every screen the same from its built-in data, and the directory
# is left empty.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

home="$E2E_TMPDIR/home"
mkdir -p "$home"
for name in "${e2e_data_files[@]}"; do cp "$E2E_BINARY_DIR/$name" "$home/" || e2e_fail "no data file $name"; done

# expect TEXT WHAT: waits for TEXT on the screen.
expect() { e2e_wait_for "$1" || e2e_fail "$2"; }
# help_then_back PAGE-TITLE SCREEN-TEXT: F1, the page, any key, the screen again.
help_then_back() {
  e2e_send F1
  expect "$1" "no help page \"$1\""
  expect "Press any key to continue ..." "no key line on the help page \"$1\""
  e2e_send Space
  expect "$2" "not back from the help page \"$1\""
}

# every_screen: from the main menu just started, every menu, help page and
# intro, with a small problem solved behind each intro, up to the choice bar
# after the L/R problem.
every_screen() {
  expect "DC CIRCUIT SOLUTIONS" "no main menu"
  expect "[3] Return to System" "main menu incomplete"
  help_then_back "HELP  ·  MAIN MENU" "DC CIRCUIT SOLUTIONS"

  # The DC circuits menu, its help, and the three intros with their help pages.
  e2e_type 1
  expect "DC CIRCUITS TO SOLVE" "no DC circuits menu"
  help_then_back "HELP  ·  DC CIRCUITS" "DC CIRCUITS TO SOLVE"

  e2e_type 1
  expect "Press any key to continue ..." "no series intro"
  e2e_send F1
  expect "HELP  ·  SERIES CIRCUITS" "no series help page"
  e2e_send Space
  e2e_answer "Number of Resistors (2 to 5)" 2
  expect "Variable to solve for" "no choice of V, I or Rx"
  e2e_type i
  e2e_answer "Voltage in Volts" 10
  e2e_answer "R1= " 1k
  e2e_answer "R2= " 4k
  expect "[R]epeat" "no choice bar after the series problem"
  e2e_type l

  expect "DC CIRCUITS TO SOLVE" "no DC circuits menu after Last menu"
  e2e_type 2
  expect "Press any key to continue ..." "no parallel intro"
  e2e_send F1
  expect "HELP  ·  PARALLEL CIRCUITS" "no parallel help page"
  e2e_send Space
  e2e_answer "Number of Resistors (5 max)" 2
  e2e_answer "Voltage in Volts (600 max)" 12
  e2e_answer "R1= " 100
  e2e_answer "R2= " 300
  expect "[R]epeat" "no choice bar after the parallel problem"
  e2e_type L

  expect "DC CIRCUITS TO SOLVE" "no DC circuits menu after the parallel problem"
  e2e_type 3
  expect "Press any key to continue ..." "no series-parallel intro"
  e2e_send F1
  expect "HELP  ·  SERIES-PARALLEL CIRCUITS" "no series-parallel help page"
  e2e_send Space
  e2e_answer "Voltage in Volts (600 max)" 12
  e2e_answer "R1 in Ohms =" 100
  e2e_answer "R2 in Ohms =" 200
  e2e_answer "R3 in Ohms =" 200
  expect "[R]epeat" "no choice bar after the series-parallel problem"
  e2e_type m

  # The time-constants menu, its help, and the two intros with their help pages.
  expect "DC CIRCUIT SOLUTIONS" "no main menu after Main menu"
  e2e_type 2
  expect "[2] L/R Time Constants" "no time-constants menu"
  help_then_back "HELP  ·  TIME CONSTANTS" "[2] L/R Time Constants"
  e2e_type 1
  expect "Press any key to continue ..." "no RC intro"
  e2e_send F1
  expect "HELP  ·  RC TIME CONSTANTS" "no RC help page"
  e2e_send Space
  e2e_answer "Voltage (Vs) (600max)" 10
  e2e_answer "Resistance" 1k
  e2e_answer "Capacitance" 1u
  e2e_answer "Time constants (10 max)" 1
  expect "[R]epeat" "no choice bar after the RC problem"
  e2e_type L
  expect "[2] L/R Time Constants" "no time-constants menu after Last menu"
  e2e_type 2
  expect "Press any key to continue ..." "no L/R intro"
  e2e_send F1
  expect "HELP  ·  L/R TIME CONSTANTS" "no L/R help page"
  e2e_send Space
  e2e_answer "Voltage (Vs) (600 max)" 10
  e2e_answer "Resistance" 100
  e2e_answer "Inductance" 10m
  e2e_answer "Time constants (10 max)" 1
  expect "[R]epeat" "no choice bar after the L/R problem"
}

e2e_start_shell
e2e_type "cd $(printf '%q' "$home") && $(printf '%q' "$E2E_BINARY_DIR/voltrix")"
e2e_send Enter

every_screen

# E leaves: the screen is cleared and the shell takes keys again.
e2e_type E
e2e_wait_for_prompt || e2e_fail "no shell prompt after the exit"
e2e_shell_run 'echo restored-$((6 * 7))' || e2e_fail "the shell takes no command after the exit"
e2e_has_line "restored-42" || e2e_fail "the terminal was not restored"
e2e_pass "menus, help pages, intros and the exit"

# No data files anywhere (a copy of the program alone, started in an empty
# directory): every screen as before, from the program's own copies of its
# data, the backdrop's frame on row 1; nothing left behind.
empty="$E2E_TMPDIR/empty"
alone="$E2E_TMPDIR/alone"
mkdir -p "$empty" "$alone"
cp "$E2E_BINARY_DIR/voltrix" "$alone/voltrix"
e2e_start_shell
e2e_type "cd $(printf '%q' "$empty") && $(printf '%q' "$alone/voltrix") 2>$(printf '%q' "$E2E_TMPDIR/alone-stderr")"
e2e_send Enter
e2e_wait_for_row 1 "╔═" || e2e_fail "the program alone has no main backdrop"
every_screen
e2e_type E
e2e_wait_for_prompt || e2e_fail "no shell prompt after the program alone ended"
[ -z "$(ls -A "$empty")" ] || e2e_fail "left behind: $(ls -A "$empty")"
[ "$(ls -A "$alone")" = "voltrix" ] || e2e_fail "left beside the program: $(ls -A "$alone")"
[ ! -s "$E2E_TMPDIR/alone-stderr" ] || e2e_fail "the program alone said: $(cat "$E2E_TMPDIR/alone-stderr")"
e2e_pass "a copy of the program alone shows every screen"
