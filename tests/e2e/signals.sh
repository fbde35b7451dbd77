#!/usr/bin/env bash
# End to end: a signal that ends the program, sent while the user types into
# a field, gives the terminal back as it was (the same stty modes, the normal
# screen, keypad mode off, a visible cursor) and ends the program with the
# status a shell expects, 128 + the signal's number. Every such signal of the
# list is tried, the clean ones (SIGTERM, SIGPIPE, SIGUSR1 ...) and the
# core-dumping ones (SIGTRAP, SIGQUIT).

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

# One program for each signal, each in a session of its own named after the
# signal, all walked to the RC voltage field side by side: screen by screen,
# every session's wait comes before its key (one walk's time, not thirteen).
signals=(PIPE USR1 USR2 ALRM XCPU XFSZ VTALRM PROF TERM HUP INT TRAP QUIT)

# A plain sh (not bash, which puts the modes back itself after a job dies by a
# signal) notes the terminal modes, runs the program, notes its status and the
# modes again (in $E2E_TMPDIR/NAME/), and stays so that the pane can be looked at.
start_watched() {
  mkdir -p "$E2E_TMPDIR/$1"
  e2e_start -- sh -c 'cd "$1" && ulimit -c 0; stty -g >"$2/before"; "$1/voltrix"; echo $? >"$2/status"; stty -g >"$2/after"; exec sleep 120' \
    sh "$E2E_BINARY_DIR" "$E2E_TMPDIR/$1"
}
status_written() { [ -s "$E2E_TMPDIR/$1/status" ] && [ -s "$E2E_TMPDIR/$1/after" ]; }
pane_flags() { e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on} #{keypad_flag} #{keypad_cursor_flag} #{cursor_flag}'; }
field_holds_12() { e2e_row_holds 6 "►12 "; }

for name in "${signals[@]}"; do
  E2E_TARGET=$name
  start_watched "$name"
done
walk=("DC CIRCUIT SOLUTIONS" 2 "[1] RC Time Constants" 1 "Press any key to continue" x "Voltage (Vs) (600max)" 12)
for ((step = 0; step < ${#walk[@]}; step += 2)); do
  for name in "${signals[@]}"; do
    E2E_TARGET=$name
    e2e_wait_for "${walk[step]}" || e2e_fail "SIG$name: no \"${walk[step]}\" on the way to the voltage field"
    e2e_type "${walk[step + 1]}"
  done
done

for name in "${signals[@]}"; do
  E2E_TARGET=$name
  e2e_poll field_holds_12 || e2e_fail "SIG$name: the typed digits do not show in the field"
  [ "$(pane_flags)" = "1 0 0 1" ] || e2e_fail "during entry the pane should be in the alternate screen (the keys are decoded by the program: keypad off), not $(pane_flags)"
  program="$(e2e_child_pid "$(e2e_pane_pid)")" || e2e_fail "no program under the shell"
  kill -s "$name" "$program"
  e2e_poll status_written "$name" || e2e_fail "SIG$name did not end the program"
  expected=$((128 + $(kill -l "$name")))
  [ "$(cat "$E2E_TMPDIR/$name/status")" = "$expected" ] ||
    e2e_fail "SIG$name: status $(cat "$E2E_TMPDIR/$name/status"), expected $expected"
  cmp -s "$E2E_TMPDIR/$name/before" "$E2E_TMPDIR/$name/after" ||
    e2e_fail "SIG$name left the terminal modes changed: $(cat "$E2E_TMPDIR/$name/before") -> $(cat "$E2E_TMPDIR/$name/after")"
  [ "$(pane_flags)" = "0 0 0 1" ] ||
    e2e_fail "SIG$name left alternate screen, keypad, cursor keys, cursor as: $(pane_flags) (expected 0 0 0 1)"
  e2e_pass "SIG$name during entry: terminal restored, status $expected"
done
