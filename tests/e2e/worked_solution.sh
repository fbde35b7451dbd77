#!/usr/bin/env bash
# End to end: the worked solution on every solution kind, as a student opens
# it. Each of the seven problems (series for V, I and Rx; parallel;
# series-parallel; RC; L/R) is solved from the menus with real keys; on its
# solution W opens the page (the working's steps, for RC and L/R the curve),
# the scroll keys move it, and Esc (or another key) brings back the solution
# exactly as it was, its choice bar still taking R, L, M and E. Run in an
# 80x25 terminal and again in a larger one.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

# The screen with the clock's time masked: it ticks on while the page is up
# and after it.
masked_screen() { e2e_capture | sed -E 's/[ 0-9][0-9]:[0-9][0-9]:[0-9][0-9] +[AP]M/ hh:mm:ss XM/'; }
screen_is_before() { masked_screen | cmp -s - "$E2E_TMPDIR/before"; }
# The clock tab drawn: a solution's first tick comes a second after the table.
clock_shows() { e2e_capture | grep -qE '[0-9]:[0-9][0-9]:[0-9][0-9] +[AP]M'; }

# ask PROMPT VALUE: waits for the prompt, types the value and Enter.
ask() {
  e2e_wait_for "$1" || e2e_fail "no prompt \"$1\""
  e2e_type "$2"
  e2e_send Enter
}

# resistors LABEL VALUE...: each resistance after its numbered prompt
# (LABEL with the number in place of the '#').
resistors() {
  local label="$1" k=1 value
  shift
  for value in "$@"; do
    ask "${label/\#/$k}" "$value"
    k=$((k + 1))
  done
}

# worked_page NAME [LEAVE_KEY] [TEXT...]: on a solution, W opens the page
# showing every TEXT; LEAVE_KEY (tmux key name, default Escape) brings the
# solution back as it was.
worked_page() {
  local name="$1" leave="${2:-Escape}" text
  shift 2
  e2e_wait_for "[R]epeat" || e2e_fail "$name: no choice bar"
  e2e_wait_for "W  worked solution" || e2e_fail "$name: no W tab on the solution"
  e2e_poll clock_shows || e2e_fail "$name: no clock on the solution"
  masked_screen >"$E2E_TMPDIR/before"
  e2e_type w
  e2e_wait_for "WORKED SOLUTION" || e2e_fail "$name: W opened no page"
  e2e_wait_for "Esc  back to the solution" || e2e_fail "$name: the page's last row names no keys"
  e2e_shows "lines  1-20 of" || e2e_shows "lines 1-20 of" || e2e_fail "$name: no marker of how far"
  for text in "$@"; do e2e_shows "$text" || e2e_fail "$name: the page shows no \"$text\""; done
  e2e_shows "[R]epeat" && e2e_fail "$name: the choice bar shows through the page"
  e2e_send "$leave"
  e2e_poll screen_is_before || {
    masked_screen | diff "$E2E_TMPDIR/before" - >&2
    e2e_fail "$name: $leave did not bring the solution back as it was"
  }
  e2e_pass "$name: the worked solution opens and goes back ($leave)"
}

run_all() {
  e2e_start -s "$1" -- bash -c "cd $(printf '%q' "$E2E_BINARY_DIR") && exec ./voltrix"
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"

  # Series for V: 20 mA through 1k, 2k2 and 4k7.
  e2e_type 1
  e2e_wait_for "[1]  Series Circuits" || e2e_fail "no DC circuits menu"
  e2e_type 1
  e2e_wait_for "Press any key to continue" || e2e_fail "no series intro"
  e2e_type x
  ask "Number of Resistors (2 to 5)" 3
  e2e_wait_for "Variable to solve for" || e2e_fail "no choice of the unknown"
  e2e_type V
  ask "Current in A, mA, uA (max=10A)" 20m
  resistors "R#=" 1k 2k2 4k7
  worked_page "series V" Escape "Working:" "Rt = R1 + R2 + R3 = 1kΩ + 2.2kΩ + 4.7kΩ = 7.9kΩ" \
    "V = I ∙ Rt = 20mA ∙ 7.9kΩ = 158.00V"

  # Repeat for I: 12 V; left by another key than Esc.
  e2e_type r
  e2e_wait_for "Variable to solve for" || e2e_fail "no choice of the unknown on Repeat"
  e2e_type I
  ask "Voltage in Volts, mV, uV, nV" 12
  resistors "R#=" 1k 2k2 4k7
  worked_page "series I" q "I = V ÷ Rt = 12V ÷ 7.9kΩ = 1.52mA"

  # Repeat for Rx: 10 V, 1 mA, 4k7 and 2k2.
  e2e_type r
  e2e_wait_for "Variable to solve for" || e2e_fail "no choice of the unknown on Repeat"
  e2e_type R
  ask "Voltage in Volts, mV, uV, nV" 10
  ask "Current in Amps, mA, uA, nA" 1m
  resistors "R#=" 4k7 2k2
  worked_page "series Rx" Escape "Rx = V ÷ I - (R1 + R2)"

  # Parallel, from the last menu: 12 V across 1k, 2k2 and 4k7.
  e2e_type l
  e2e_wait_for "[2]  Parallel Circuits" || e2e_fail "no DC circuits menu from L"
  e2e_type 2
  e2e_wait_for "Press any key to continue" || e2e_fail "no parallel intro"
  e2e_type x
  ask "Number of Resistors (5 max)" 3
  ask "Voltage in Volts (600 max)" 12
  resistors "R#=" 1k 2k2 4k7
  worked_page "parallel" Escape "It = IR1 + IR2 + IR3"

  # Series-parallel: 12 V, 100, 200 and 200 Ω.
  e2e_type l
  e2e_wait_for "[3]  Series-Parallel Circuits" || e2e_fail "no DC circuits menu from L"
  e2e_type 3
  e2e_wait_for "Press any key to continue" || e2e_fail "no series-parallel intro"
  e2e_type x
  ask "Voltage in Volts (600 max)" 12
  resistors "R# in Ohms =" 100 200 200
  worked_page "series-parallel" Escape "Working:"

  # RC from the main menu: 10 V, 1k, 1u, six time constants; the page
  # scrolled to its end and back before it is left.
  e2e_type m
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu from M"
  e2e_type 2
  e2e_wait_for "[1] RC Time Constants" || e2e_fail "no time-constants menu"
  e2e_type 1
  e2e_wait_for "Press any key to continue" || e2e_fail "no RC intro"
  e2e_type x
  ask "Voltage (Vs) (600max)" 10
  ask "Resistance" 1k
  ask "Capacitance" 1u
  ask "Time constants (10 max)" 6
  e2e_wait_for "[R]epeat" || e2e_fail "RC: no choice bar"
  e2e_poll clock_shows || e2e_fail "RC: no clock on the solution"
  masked_screen >"$E2E_TMPDIR/solution"
  e2e_type w
  e2e_wait_for "63 % at 1 τ" || e2e_fail "RC: no curve"
  e2e_shows "Vc = Vs ∙ (1 - e^(-t/τ)) = 10V ∙ (1 - e^(-t/" || e2e_fail "RC: no formula over the curve"
  e2e_shows "6τ" || e2e_fail "RC: the time axis ends before 6 τ"
  e2e_send NPage
  e2e_wait_for "↑ lines 21-40 of" || e2e_fail "RC: PgDn did not scroll"
  e2e_send End
  e2e_wait_for "Vc6 = Vs" || e2e_fail "RC: End did not reach the last steps"
  e2e_send Home
  e2e_wait_for "  lines  1-20 of" || e2e_fail "RC: Home did not go back to the top"
  e2e_send Escape
  cp "$E2E_TMPDIR/solution" "$E2E_TMPDIR/before"
  e2e_poll screen_is_before || e2e_fail "RC: Esc did not bring the solution back"
  e2e_pass "RC: the curve, scrolled, and back"

  # L/R by Last menu: 10 V, 100 Ω, 10 mH, one time constant (the curve
  # still runs from 0 to 1 τ).
  e2e_type l
  e2e_wait_for "[2] L/R Time Constants" || e2e_fail "no time-constants menu from L"
  e2e_type 2
  e2e_wait_for "Press any key to continue" || e2e_fail "no L/R intro"
  e2e_type x
  ask "Voltage (Vs) (600 max)" 10
  ask "Resistance" 100
  ask "Inductance" 10m
  ask "Time constants (10 max)" 1
  worked_page "L/R" Escape "IL = Imax ∙ (1 - e^(-t/τ)) = 100mA ∙ (1 - e^(-t/" "63 % at 1 τ" "1τ" \
    "100µs"

  # The choice bar's own keys after the page: E ends the program.
  e2e_type e
  e2e_wait_for_exit "E after the page did not end the program"
  e2e_pass "E ends the program after the page ($1)"
}

run_all 80x25
run_all 100x32
