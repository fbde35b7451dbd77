#!/usr/bin/env bash
# End to end: Voltrix on the set-ups a new user has. A locale that is not
# UTF-8 shows the same cells as C.UTF-8; Home and End work under
# TERM=xterm-256color, where escape sequences once typed text; a paste is
# ignored by a menu and typed into a field; Ctrl+Z suspends and fg goes on;
# Ctrl+L repaints what something else wrote over; a terminal of 80x24 shows
# the program without asking anything of it, and one of 80x23 is asked to
# grow and says how to quit; TERM=dumb is refused; VOLTRIX_SOUND
# chooses the bell or silence; and the command line answers -h and -V.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

PROGRAM="$E2E_BINARY_DIR/voltrix"
home="$E2E_TMPDIR/home"
mkdir -p "$home"
for name in SOLVE.BIN VOLTRIX.BIN RCSOLVE.BIN VOLTRIX.PSL DCHELP.PSL; do
  cp "$E2E_BINARY_DIR/$name" "$home/" || e2e_fail "no data file $name"
done
in_home="cd $(printf '%q' "$home") && exec $(printf '%q' "$PROGRAM")"

# start_voltrix [-s WxH] [VAR=value ...]: the program in its data directory.
start_voltrix() {
  local size_args=()
  if [ "${1:-}" = "-s" ]; then size_args=(-s "$2"); shift 2; fi
  e2e_start "${size_args[@]}" "$@" -- bash -c "$in_home"
}

# The screen with its colours, the clock's digits masked (they tick).
screen_now() { e2e_capture -e | sed 's/[ 0-9][0-9]:[0-9][0-9]:[0-9][0-9]/CLOCK/'; }
screen_is() { [ "$(screen_now 2>/dev/null)" = "$(cat "$1")" ]; }
# wait_for_screen FILE WHAT: waits until the screen equals FILE (clock masked).
wait_for_screen() {
  e2e_poll screen_is "$1" && return 0
  screen_now | diff "$1" - >&2
  e2e_fail "$2"
}
main_menu_up() { e2e_wait_for "Select Response" || e2e_fail "$1"; }
# complete_menu_to FILE WHAT: once the wipe has drawn the backdrop and the
# clock has ticked (the menu is complete), the screen into FILE.
clock_shown() { screen_now 2>/dev/null | grep -q "CLOCK"; }
complete_menu_to() {
  e2e_poll clock_shown || e2e_fail "$2"
  screen_now >"$1"
}

# ---- A locale that is not UTF-8 shows the same cells ----
start_voltrix
main_menu_up "no main menu in C.UTF-8"
reference="$E2E_TMPDIR/main-menu.txt"
complete_menu_to "$reference" "no clock in the C.UTF-8 main menu"
grep -q "╔═" "$reference" || e2e_fail "the C.UTF-8 main menu has no frame"
for locale in LC_ALL=C LC_ALL=POSIX "LC_ALL= LANG=fr_FR.ISO-8859-1"; do
  # shellcheck disable=SC2086 # the settings are separate words
  start_voltrix $locale
  main_menu_up "no main menu with $locale"
  wait_for_screen "$reference" "with $locale the screen differs from C.UTF-8"
done
e2e_pass "LC_ALL=C, POSIX and an ISO-8859-1 LANG show the cells of C.UTF-8"

# ---- Keys under TERM=xterm-256color, and a paste into a menu ----
start_voltrix TERM=xterm-256color
main_menu_up "no main menu under xterm-256color"
# Alt+Ins, as xterm sends it: once read as Alt+[ and the text "2;9~", which
# chose the time-constants menu. Now one refused key; F1 then shows the main
# menu's own help page.
e2e_send -H 1b 5b 32 3b 39 7e
# A paste of a menu line: ignored, not "3" (the exit). Shorter than the
# keyboard buffer's 15 keys: a longer one fills it, and an F1 that tmux sends
# in the same read as the paste is then dropped, as a full buffer drops keys.
e2e_tmux set-buffer -b line "[3] Return"
e2e_tmux paste-buffer -p -b line -t "$E2E_TARGET"
e2e_send F1
e2e_wait_for "HELP  ·  MAIN MENU" || e2e_fail "a sequence or a paste chose in the main menu"
e2e_send Space
main_menu_up "not back from the main menu's help"
e2e_pass "the main menu ignores a paste and refuses a modified key"

e2e_type 2
e2e_wait_for "[1] RC Time Constants" || e2e_fail "no time-constants menu"
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no RC intro screen"
e2e_tmux paste-buffer -p -b line -t "$E2E_TARGET"
# F1 after the paste: the intro's help page. Had the paste passed the intro,
# it would have typed into the voltage field, which the field checks below
# would find.
e2e_send F1
e2e_wait_for "HELP  ·  RC TIME CONSTANTS" || e2e_fail "a paste passed the intro screen"
e2e_send Space
e2e_wait_for "Voltage (Vs) (600max)" || e2e_fail "no voltage field"
field() { e2e_poll e2e_row_holds 6 "Voltage (Vs) (600max)...►$1◄" || e2e_fail "$2: $(e2e_row 6)"; }
e2e_type 12
e2e_send Home
e2e_type 3
field "312   " "Home under xterm-256color"
e2e_send End BSpace
field "31    " "End under xterm-256color"
# A stray mouse report and an unknown key type nothing.
e2e_send -H 1b 5b 3c 30 3b 31 30 3b 35 4d 1b 5b 32 35 7e
e2e_send Escape
field "      " "Esc should empty the field"
# A paste types its first line; its line end is not Enter, and the next line
# is not run on into it ("4", "2" once read 42).
e2e_tmux set-buffer -b value $'4\n2'
e2e_tmux paste-buffer -p -b value -t "$E2E_TARGET"
field "4     " "a paste into the field"
e2e_send Enter
e2e_wait_for "Resistance......" || e2e_fail "Enter did not accept the pasted value"
e2e_expect_cell 13 8 "Vs=4V "
e2e_pass "Home and End under xterm-256color; a paste types its first line into a field"

# ---- Ctrl+Z and fg; Ctrl+L after something wrote over the screen ----
e2e_start_shell
e2e_type "cd $(printf '%q' "$home") && $(printf '%q' "$PROGRAM")"
e2e_send Enter
main_menu_up "no main menu from the shell"
complete_menu_to "$reference" "no clock in the main menu from the shell"
e2e_send C-z
e2e_wait_for "Stopped" || e2e_fail "Ctrl+Z did not stop the program"
e2e_wait_for_prompt || e2e_fail "no shell prompt after Ctrl+Z"
e2e_type fg
e2e_send Enter
wait_for_screen "$reference" "fg did not bring the screen back"
e2e_pass "Ctrl+Z suspends, fg redraws and goes on"

pane_tty="$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{pane_tty}')"
printf '\033[5;5H\033[41mGARBAGE\033[0m\033[20;1Hmore garbage' >"$pane_tty"
e2e_wait_for "GARBAGE" || e2e_fail "the garbage did not reach the pane"
e2e_send C-l
wait_for_screen "$reference" "Ctrl+L did not repaint the screen"
e2e_type 2
e2e_wait_for "[1] RC Time Constants" || e2e_fail "the program does not go on after Ctrl+L"
e2e_pass "Ctrl+L repaints the whole screen"
e2e_send C-c
e2e_wait_for_prompt || e2e_fail "Ctrl+C did not end the program"

# ---- Terminals of 80x24 and 80x23 ----
# At 80x24 the program shows at once (without its banner row; e2e
# at_80x24.sh walks it) and asks the terminal for nothing. At 80x23 tmux does
# not honour the window-size request: the notice says how to quit. What the
# program sent is read from script's log.
log="$E2E_TMPDIR/small.log"
e2e_start -s 80x24 -- script -q -f -c "$in_home" "$log"
main_menu_up "no main menu at 80x24"
e2e_send C-c
e2e_wait_for_exit "Ctrl+C did not end the program at 80x24"
LC_ALL=C grep -aqE $'\e''\[8;[0-9]+;[0-9]+t' "$log" && e2e_fail "the terminal of 80x24 was asked to change its size"
log="$E2E_TMPDIR/smaller.log"
e2e_start -s 80x23 -- script -q -f -c "$in_home" "$log"
e2e_wait_for "Voltrix needs a terminal of at least 80x24." || e2e_fail "no size notice at 80x23"
e2e_wait_for "press Ctrl+C to quit" || e2e_fail "the notice does not say how to quit"
LC_ALL=C grep -aqF $'\e[8;25;80t' "$log" || e2e_fail "the terminal was not asked to become 80x25"
e2e_resize 80 24
main_menu_up "no main menu once the terminal is 80x24"
# As a terminal that honours the request would: it is given back its size at the end.
e2e_resize 80 25
e2e_send C-c
e2e_wait_for_exit "Ctrl+C did not end the program"
LC_ALL=C grep -aqF $'\e[8;23;80t' "$log" || e2e_fail "the terminal was not asked back to 80x23 at the end"
e2e_pass "at 80x24 the program shows; at 80x23 the terminal is asked to grow, the notice says how to quit"

# ---- The sound choice: the bell, or silence, where ALSA would play ----
alsa_home="$E2E_TMPDIR/alsa"
mkdir -p "$alsa_home"
echo 'pcm.!default { type file slave.pcm "null" file "/dev/null" format "raw" }' >"$alsa_home/.asoundrc"
bells="$E2E_TMPDIR/bells"
rang() { [ -s "$1" ]; }
for choice in alsa bell off; do
  : >"$bells"
  start_voltrix HOME="$alsa_home" VOLTRIX_SOUND="$choice"
  main_menu_up "no main menu with VOLTRIX_SOUND=$choice"
  e2e_tmux set-hook -g alert-bell "run-shell 'echo bell >> $bells'"
  e2e_type 5  # refused: the tune
  e2e_send F1
  e2e_wait_for "HELP  ·  MAIN MENU" || e2e_fail "no help page with VOLTRIX_SOUND=$choice"
  # The bell reaches the hook a moment later (a loaded machine: later still);
  # a bell that should not ring, or a second one, is given half a second.
  [ "$choice" = bell ] && e2e_poll rang "$bells"
  sleep 0.5
  e2e_tmux set-hook -gu alert-bell
  count="$(wc -l <"$bells" | tr -d ' ')"
  case "$choice" in
    bell) [ "$count" -eq 1 ] || e2e_fail "VOLTRIX_SOUND=bell should ring once for the tune, rang $count" ;;
    *) [ "$count" -eq 0 ] || e2e_fail "VOLTRIX_SOUND=$choice should ring no bell, rang $count" ;;
  esac
done
e2e_pass "VOLTRIX_SOUND=alsa plays on the device, bell rings the bell, off is silent"

# ---- Refusals and the command line ----
e2e_start_shell
for run in "TERM=dumb $(printf '%q' "$PROGRAM")" "VOLTRIX_SOUND=loud $(printf '%q' "$PROGRAM")" \
  "$(printf '%q' "$PROGRAM") --bogus"; do
  e2e_shell_run "clear; $run" || e2e_fail "no status from: $run"
  [ "$e2e_status" = 2 ] || e2e_fail "$run should end with status 2, not $e2e_status"
  case "$run" in
    TERM=dumb*) e2e_shows "voltrix: this terminal (TERM=dumb) cannot place the cursor" || e2e_fail "no message for TERM=dumb" ;;
  esac
done
e2e_pass "TERM=dumb, a bad VOLTRIX_SOUND and an unknown option end with status 2"

help="$("$PROGRAM" -h)" || e2e_fail "voltrix -h failed"
[ "$help" = "$("$PROGRAM" --help)" ] || e2e_fail "-h and --help differ"
# Short: the usage, the options, the keys in a few lines, and the manual for
# the rest, all of it on one screen of the smallest terminal it needs.
for needed in "Usage: voltrix" "voltrix solve" "--version" "--files" "F1" "Esc" "Ctrl+Z" "Ctrl+C" \
  "80 columns by 24 rows" "NO_COLOR" "VOLTRIX_SOUND" "voltrix(1)"; do
  case "$help" in *"$needed"*) ;; *) e2e_fail "--help does not mention $needed" ;; esac
done
[ "$(echo "$help" | awk 'length > 80' | wc -l)" -eq 0 ] || e2e_fail "--help has lines wider than 80 columns"
[ "$(echo "$help" | wc -l)" -le 24 ] || e2e_fail "--help does not fit on one screen: $(echo "$help" | wc -l) lines"
"$PROGRAM" -V | grep -qx 'voltrix [0-9.]*' || e2e_fail "voltrix -V"
e2e_pass "-h, --help and -V"
