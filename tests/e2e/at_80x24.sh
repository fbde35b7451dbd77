#!/usr/bin/env bash
# End to end: Voltrix in a terminal of 80x24, the size most terminals open
# at. A problem of each kind is walked from the menus with real keys (series
# for I, then Rx on Repeat, parallel, series-parallel, RC, L/R), with the
# help pages, F1 at the choice of V, I or Rx, a refused value, a refused key
# with the sound off, and the worked page with its keys on F1. The same walk
# runs at 80x25, and at every stop the 80x24 terminal shows exactly the 80x25
# screen without its row 23 (the banner, or the worked page's title): every
# screen whole, the choice bar, the reasons and the hints on its last row.
# A resize between the two sizes redraws the screen for the new one.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

# The screen as text, the clock's tab masked as the frame line it stands in
# (it ticks, and shows a second after a screen is drawn).
masked() { e2e_capture | sed -E 's/╡ ?[ 0-9][0-9]:[0-9][0-9]:[0-9][0-9] +[AP]M ╞/═══════════════/'; }

# stop NAME: once the screen has settled (two looks a moment apart agree),
# keeps it as $E2E_TMPDIR/<size>/NAME.
settled() {
  masked >"$E2E_TMPDIR/look" 2>/dev/null || return 1
  sleep 0.1
  masked 2>/dev/null | cmp -s - "$E2E_TMPDIR/look"
}
stop() {
  e2e_poll settled || e2e_fail "$1: the screen does not settle"
  cp "$E2E_TMPDIR/look" "$E2E_TMPDIR/$size/$1.txt"
}


choice_bar() { e2e_wait_row "$last" "[R]epeat"; }

# resistors PROMPT VALUE...: each resistance after its numbered prompt on
# row 7 (PROMPT with the number in place of the '#').
resistors() {
  local prompt="$1" k=1 value
  shift
  for value in "$@"; do
    e2e_answer_on_row 7 "${prompt/\#/$k}" "$value"
    k=$((k + 1))
  done
}

# walk WxH: the whole walk in a terminal of that size, VOLTRIX_SOUND=off.
walk() {
  size="$1"
  last="${1#*x}"
  mkdir -p "$E2E_TMPDIR/$size"
  e2e_start -s "$size" VOLTRIX_SOUND=off -- bash -c "cd $(printf '%q' "$E2E_BINARY_DIR") && exec ./voltrix"
  e2e_wait_for "Select Response" || e2e_fail "$size: no main menu"
  e2e_wait_for "Press <F1> for Help" || e2e_fail "$size: the main menu has no help tab"
  stop main_menu
  # A refused key with the sound off says which keys to press, on the last row.
  e2e_type 9
  e2e_wait_row "$last" "Press 1, 2 or 3 to choose, or F1 for help"
  e2e_send F1
  e2e_wait_for "HELP  ·  MAIN MENU" || e2e_fail "$size: no help page"
  e2e_wait_row "$last" "Press any key to continue ..."
  e2e_shows "W worked solution" || e2e_fail "$size: the main menu's help names no W"
  stop main_menu_help
  e2e_type x
  e2e_wait_for "Select Response" || e2e_fail "$size: not back from the help page"

  # Series: the current of 10 V across 1k, 2k2 and 4k7.
  e2e_type 1
  e2e_wait_for "[1]  Series Circuits" || e2e_fail "$size: no DC circuits menu"
  e2e_type 1
  e2e_wait_row "$last" "Press any key to continue"
  stop series_intro
  e2e_type x
  e2e_answer_on_row 5 "Number of Resistors (2 to 5)" 3
  e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
  e2e_wait_row "$last" "V I R choose · F1 help · Esc back"
  stop series_choice
  e2e_send F1
  e2e_wait_for "HELP  ·  SERIES CIRCUITS" || e2e_fail "$size: F1 at the choice of V, I or Rx showed no help"
  stop series_help
  e2e_type x
  e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
  e2e_type q
  e2e_wait_row "$last" "Press V, I or R to choose what to solve for"
  e2e_type I
  e2e_wait_row 5 "Voltage in Volts, mV, uV, nV"
  e2e_wait_row "$last" "F1 help · Esc back · Enter accept"
  stop series_field
  # A refused value: its reason on the last row until the next key.
  e2e_type 10000
  e2e_send Enter
  e2e_wait_row "$last" "The voltage must be at most 9999 V"
  # The reason may show a moment before the field opens again (the chirp
  # sounds between): the screen is whole once the field is empty too.
  e2e_wait_row 5 "Voltage in Volts, mV, uV, nV  ►      ◄"
  stop series_refused
  e2e_answer_on_row 5 "Voltage in Volts, mV, uV, nV" 10
  resistors "R#=" 1k 2.2k 4.7k
  choice_bar
  e2e_wait_for "W  worked solution" || e2e_fail "$size: no W tab"
  stop series_i
  # A refused key at the choice bar: the bar stays, the reason stands above it.
  e2e_type z
  e2e_wait_row "$((last - 1))" "Press R, L, M or E, W for the worked solution, or F1 for help"
  e2e_wait_row "$last" "[R]epeat"
  stop series_i_refused
  e2e_type w
  e2e_wait_for "Esc  back to the solution" || e2e_fail "$size: W opened no page"
  stop series_i_worked
  e2e_send F1
  e2e_wait_for "KEYS OF THIS PAGE" || e2e_fail "$size: F1 on the worked page showed no keys"
  stop series_i_worked_keys
  e2e_type x
  e2e_poll e2e_shows "1. Resistances in series add up." || e2e_fail "$size: the keys did not go"
  e2e_send PageDown
  e2e_wait_for "Checks:" || e2e_fail "$size: PgDn did not scroll the page"
  e2e_send Escape
  choice_bar
  e2e_poll e2e_shows "Rtotal =" || e2e_fail "$size: Esc did not bring the solution back"

  # Repeat for Rx: 10 V, 1 mA, 4k7 and 2k2.
  e2e_type r
  e2e_wait_row 5 "Variable to solve for [ V, I, Rx ]"
  e2e_type r
  e2e_answer_on_row 5 "Voltage in Volts, mV, uV, nV" 10
  e2e_answer_on_row 5 "Current in Amps, mA, uA, nA" 1m
  resistors "R#=" 4.7k 2.2k
  choice_bar
  e2e_wait_for "E24" || e2e_fail "$size: no standard parts for Rx"
  stop series_rx

  # Parallel: 12 V across 100, 200 and 300 Ω.
  e2e_type l
  e2e_wait_for "[2]  Parallel Circuits" || e2e_fail "$size: no DC circuits menu from L"
  stop dc_menu
  e2e_type 2
  e2e_wait_row "$last" "Press any key to continue"
  e2e_type x
  e2e_answer_on_row 5 "Number of Resistors (5 max)" 3
  e2e_answer_on_row 5 "Voltage in Volts (600 max)" 12
  e2e_answer_on_row 7 "R1=" 100
  e2e_answer_on_row 9 "R2=" 200
  e2e_answer_on_row 11 "R3=" 300
  choice_bar
  stop parallel

  # Series-parallel: 12 V with 100, 200 and 200 Ω.
  e2e_type l
  e2e_wait_for "[3]  Series-Parallel Circuits" || e2e_fail "$size: no DC circuits menu"
  e2e_type 3
  e2e_wait_row "$last" "Press any key to continue"
  e2e_type x
  e2e_answer_on_row 5 "Voltage in Volts (600 max)" 12
  resistors "R# in Ohms =" 100 200 200
  choice_bar
  stop series_parallel

  # RC: 10 V through 1 kΩ into 1 µF, five time constants, and its worked page.
  e2e_type m
  e2e_wait_for "Select Response" || e2e_fail "$size: no main menu from M"
  e2e_type 2
  e2e_wait_for "[1] RC Time Constants" || e2e_fail "$size: no time-constants menu"
  stop tc_menu
  e2e_type 1
  e2e_wait_row "$last" "Press any key to continue"
  stop rc_intro
  e2e_type x
  e2e_answer_on_row 6 "Voltage (Vs) (600max)" 10
  e2e_answer_on_row 7 "Resistance" 1k
  e2e_answer_on_row 8 "Capacitance" 1u
  e2e_answer_on_row 9 "Time constants (10 max)" 5
  choice_bar
  stop rc
  e2e_type w
  e2e_wait_for "Esc  back to the solution" || e2e_fail "$size: W opened no RC page"
  stop rc_worked
  e2e_send Escape
  choice_bar

  # L/R: 10 V through 100 Ω into 10 mH, three time constants.
  e2e_type l
  e2e_wait_for "[2] L/R Time Constants" || e2e_fail "$size: no time-constants menu from L"
  e2e_type 2
  e2e_wait_row "$last" "Press any key to continue"
  e2e_type x
  e2e_answer_on_row 6 "Voltage (Vs) (600 max)" 10
  e2e_answer_on_row 7 "Resistance" 100
  e2e_answer_on_row 8 "Inductance" 10m
  e2e_answer_on_row 9 "Time constants (10 max)" 3
  choice_bar
  stop lr

  e2e_type e
  e2e_wait_for_exit "$size: E did not end the program"
  e2e_pass "walked at $size"
}

walk 80x25
walk 80x24

# Every stop at 80x24 is the 80x25 screen without its row 23, in order.
for whole in "$E2E_TMPDIR"/80x25/*.txt; do
  name="$(basename "$whole" .txt)"
  sed 23d "$whole" >"$E2E_TMPDIR/expected"
  cmp -s "$E2E_TMPDIR/expected" "$E2E_TMPDIR/80x24/$name.txt" || {
    diff "$E2E_TMPDIR/expected" "$E2E_TMPDIR/80x24/$name.txt" >&2
    e2e_fail "$name: the 80x24 screen is not the 80x25 one without its row 23"
  }
  [ "$(wc -l <"$E2E_TMPDIR/80x24/$name.txt")" -eq 24 ] || e2e_fail "$name: not 24 rows at 80x24"
done
e2e_pass "at 80x24 every screen of the walk shows whole but for its banner row"

# From 80x25 to 80x24 and back while the program runs: each time the screen
# of that size, nothing lost.
e2e_start -s 80x25 VOLTRIX_SOUND=off -- bash -c "cd $(printf '%q' "$E2E_BINARY_DIR") && exec ./voltrix"
e2e_wait_for "Press <F1> for Help" || e2e_fail "no main menu for the resize"
shows_stop() { masked 2>/dev/null | cmp -s - "$E2E_TMPDIR/$1/main_menu.txt"; }
for size in 80x24 80x25 80x24; do
  e2e_resize "${size%x*}" "${size#*x}"
  e2e_poll shows_stop "$size" || {
    masked | diff "$E2E_TMPDIR/$size/main_menu.txt" - >&2
    e2e_fail "after a resize to $size the main menu is not as that size shows it"
  }
done
e2e_pass "a resize between 80x25 and 80x24 redraws the screen for the new size"
