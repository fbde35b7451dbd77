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

# A plain sh (not bash, which puts the modes back itself after a job dies by a
# signal) notes the terminal modes, runs the program, notes its status and the
# modes again, and stays so that the pane can be looked at.
start_watched() {
  rm -f "$E2E_TMPDIR/before" "$E2E_TMPDIR/after" "$E2E_TMPDIR/status"
  e2e_start -- sh -c 'cd "$1" && ulimit -c 0; stty -g >"$2/before"; "$1/voltrix"; echo $? >"$2/status"; stty -g >"$2/after"; exec sleep 120' \
    sh "$E2E_BINARY_DIR" "$E2E_TMPDIR"
}
status_written() { [ -s "$E2E_TMPDIR/status" ] && [ -s "$E2E_TMPDIR/after" ]; }
pane_flags() { e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on} #{keypad_flag} #{keypad_cursor_flag} #{cursor_flag}'; }

for name in PIPE USR1 USR2 ALRM XCPU XFSZ VTALRM PROF TERM HUP INT TRAP QUIT; do
  start_watched
  e2e_open_rc_voltage_field
  e2e_type 12
  e2e_wait_for "12" || e2e_fail "the typed digits do not show"
  [ "$(pane_flags)" = "1 0 0 1" ] || e2e_fail "during entry the pane should be in the alternate screen (the keys are decoded by the program: keypad off), not $(pane_flags)"
  program="$(e2e_child_pid "$(e2e_pane_pid)")" || e2e_fail "no program under the shell"
  kill -s "$name" "$program"
  e2e_poll status_written || e2e_fail "SIG$name did not end the program"
  expected=$((128 + $(kill -l "$name")))
  [ "$(cat "$E2E_TMPDIR/status")" = "$expected" ] ||
    e2e_fail "SIG$name: status $(cat "$E2E_TMPDIR/status"), expected $expected"
  cmp -s "$E2E_TMPDIR/before" "$E2E_TMPDIR/after" ||
    e2e_fail "SIG$name left the terminal modes changed: $(cat "$E2E_TMPDIR/before") -> $(cat "$E2E_TMPDIR/after")"
  [ "$(pane_flags)" = "0 0 0 1" ] ||
    e2e_fail "SIG$name left alternate screen, keypad, cursor keys, cursor as: $(pane_flags) (expected 0 0 0 1)"
  e2e_pass "SIG$name during entry: terminal restored, status $expected"
done
