#!/usr/bin/env bash
# How soon the program answers the key after a large paste, in tmux at 80x25.
# A paste of SIZE bytes (lines of 79 characters, default 1 MB) goes in with
# tmux's bracketed paste (paste-buffer -p), and the next key straight after:
#   menu F1      the paste into the main menu, then F1: its help page shows
#   menu Ctrl+C  the paste into the main menu, then Ctrl+C: the program has ended
#   field        the paste ("12", a line end, the rest) into the RC voltage field:
#                its first line shows in the field; then Enter: the next prompt
# Seconds from the paste command to the answer (tmux hands the key over only
# after the whole paste, so this is the paste's transfer plus the answer).
#   bench/paste_response.sh [program [size]]
# The program defaults to build/voltrix and runs in its own directory, where
# its data files are. Target: each answer within a second of the paste's end.
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
E2E_TIMEOUT=60

program="${1:-$E2E_BINARY_DIR/voltrix}"
size="${2:-1048576}"
program="$(bench_program "$program")" || exit 1

# paste_file FIRST-LINE: FIRST-LINE, a line end, then lines of 79 characters
# up to $size bytes in all.
paste_file() {
  local file="$E2E_TMPDIR/paste"
  { printf '%s\n' "$1"; yes 'the quick brown fox jumps over the lazy dog 0123456789 abcdefghijklmnopqrstuvw'; } |
    head -c "$size" >"$file"
  echo "$file"
}
paste() {
  e2e_tmux load-buffer -b big "$(paste_file "$1")"
  e2e_tmux paste-buffer -p -b big -t "$E2E_TARGET"
}
start_program() {
  e2e_start_in "$(dirname "$program")" "$program"
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"
  e2e_wait_for "Press <F1> for Help" || e2e_fail "no help hint"
}
voltage_row() { e2e_capture | grep -nF "Voltage (Vs) (600max)" | head -1 | cut -d: -f1; }
field_shows_twelve() { e2e_row_holds "$(voltage_row)" "12"; }

echo "paste of $size bytes"
start_program
start=$(now)
paste "hello"
e2e_send F1
e2e_wait_for "HELP  ·  MAIN MENU" || e2e_fail "no help page after the paste"
echo "menu F1:     $(elapsed "$start") s"

start_program
start=$(now)
paste "hello"
e2e_send C-c
e2e_wait_for_exit "the program did not end on Ctrl+C after the paste"
echo "menu Ctrl+C: $(elapsed "$start") s"

e2e_start_in "$(dirname "$program")" "$program"
e2e_open_rc_voltage_field
start=$(now)
paste "12"
e2e_poll field_shows_twelve || e2e_fail "the paste never showed in the field"
echo "field shows: $(elapsed "$start") s"
e2e_send Enter
e2e_wait_for "Resistance......" || e2e_fail "no resistance prompt after the paste"
echo "field Enter: $(elapsed "$start") s"
