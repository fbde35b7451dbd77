#!/usr/bin/env bash
# End to end: Voltrix as a job of an interactive bash. Ctrl+Z stops it and
# gives the terminal back; continued in the background (bg) it stops again
# (Stopped (tty output)) without touching the terminal, and fg brings its
# screen back; `kill %1` (SIGTERM and SIGCONT) and a SIGHUP with a SIGCONT
# end it at once while it is stopped, by their signal (a stopped process
# takes no signal but SIGKILL until it is continued). Each time the shell's modes are
# as they were before (stty), the pane is on the normal screen with its
# cursor, and nothing the program sends (bracketed paste, the alternate
# screen, a hidden cursor) reaches the shell after the stop. A typed Ctrl+C
# ends it with status 130.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

# Readline turns bracketed paste on at its prompt; off, whatever turns it on
# in the pane is the program.
echo 'set enable-bracketed-paste off' >"$E2E_TMPDIR/inputrc"
# At 80x24, the size most terminals open at (80x25 is the rest of the suite's).
e2e_start_shell -s 80x24 INPUTRC="$E2E_TMPDIR/inputrc"
log="$E2E_TMPDIR/pane.log"
: >"$log"
e2e_tmux pipe-pane -o -t "$E2E_TARGET" "cat >>$(printf '%q' "$log")"
e2e_shell_run "ulimit -c 0; before=\$(stty -g); cd $(printf '%q' "$E2E_BINARY_DIR")" || e2e_fail "the shell does not run commands"

pane_flags() { e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on} #{keypad_flag} #{keypad_cursor_flag} #{cursor_flag}'; }
# expect_job TEXT WHEN: `jobs -l` (its blanks squeezed) holds TEXT.
expect_job() {
  e2e_shell_run "jobs -l >$(printf '%q' "$E2E_TMPDIR/jobs")" || e2e_fail "$2: the shell did not answer jobs"
  local said
  said="$(sed 's/  */ /g' "$E2E_TMPDIR/jobs")"
  case "$said" in *"$1"*) ;; *) e2e_fail "$2: jobs says \"$said\", not \"$1\"" ;; esac
}
# expect_shell_as_before WHEN: the stty modes, the pane's flags and the
# output since the mark (mark_output) are the shell's own.
expect_shell_as_before() {
  e2e_shell_run '[ "$(stty -g)" = "$before" ]' || e2e_fail "$1: the shell did not answer"
  [ "$e2e_status" = 0 ] || e2e_fail "$1: the terminal modes were changed"
  [ "$(pane_flags)" = "0 0 0 1" ] ||
    e2e_fail "$1: alternate screen, keypad, cursor keys, cursor are $(pane_flags), expected 0 0 0 1"
  local since
  since="$(tail -c +"$((mark + 1))" "$log" | LC_ALL=C grep -aoE $'\e\\[\\?(2004h|1049h|25l|1h)' | head -n 3)"
  [ -z "$since" ] || e2e_fail "$1: the program wrote to the shell's terminal: $(printf %q "$since")"
}
mark=0
mark_output() { mark="$(wc -c <"$log")"; }
program_pid() { e2e_child_pid "$(e2e_pane_pid)"; }
# The process's state letter (T: stopped).
process_state() { awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null; }
is_stopped() { [ "$(process_state "$1")" = T ]; }
# The program from a cleared shell, so that only its own stop shows.
start_program() {
  e2e_type "clear; ./voltrix"
  e2e_send Enter
  e2e_wait_for "Select Response" || e2e_fail "$1: no main menu"
}
# ends_at_once KILL SIGNAL WHAT: runs KILL in the shell, which waits there
# until the program is gone (a program that waits for fg keeps the shell
# waiting, and fails), and says the job ended by SIGNAL ("Terminated",
# "Hangup": 128 + n).
ends_at_once() {
  e2e_shell_run "$1; while kill -0 $pid 2>/dev/null; do sleep 0.1; done" || e2e_fail "$3 did not end the program"
  # (The job's mark is + or -, as the shell's other jobs have it.)
  e2e_has_line "\[1\][-+] +$2 +\./voltrix" || e2e_wait_for_line "\[1\][-+] +$2 +\./voltrix" ||
    e2e_fail "$3: the shell does not say the job ended by \"$2\""
}
stop_program() {
  e2e_send C-z
  e2e_wait_for_line '\[1\][-+] +Stopped +\./voltrix' || e2e_fail "$1: Ctrl+Z did not stop the program"
  e2e_wait_for_prompt || e2e_fail "$1: no prompt after Ctrl+Z"
  mark_output
}

# ---- Ctrl+Z, bg, fg ----
start_program "at first"
pid="$(program_pid)" || e2e_fail "no program under the shell"
stop_program "at first"
expect_job " $pid Stopped ./voltrix" "after Ctrl+Z"
expect_shell_as_before "after Ctrl+Z"
e2e_pass "Ctrl+Z stops the program and gives the terminal back"

e2e_shell_run "bg" || e2e_fail "bg did not answer"
e2e_poll is_stopped "$pid" || e2e_fail "continued in the background, the program does not stop again"
expect_job " $pid Stopped (tty output) ./voltrix" "after bg"
expect_shell_as_before "after bg"
e2e_pass "after bg the program stops again (tty output), touching nothing"

e2e_type fg
e2e_send Enter
e2e_wait_for "Select Response" || e2e_fail "fg did not bring the screen back"
e2e_wait_for_row 1 "╔═" || e2e_fail "fg did not redraw the screen"
[ "$(pane_flags | cut -d' ' -f1)" = 1 ] || e2e_fail "after fg the program is not on the alternate screen"
e2e_pass "fg takes the terminal again and redraws"

# ---- kill %1 while stopped: SIGTERM, then SIGCONT ----
stop_program "before kill %1"
ends_at_once 'kill %1' Terminated "kill %1"
expect_shell_as_before "after kill %1"
e2e_pass "kill %1 ends the stopped program at once (SIGTERM), the terminal as the shell has it"

# ---- SIGHUP and SIGCONT while stopped (what a hang-up sends a stopped job);
# kill %1 after bg ----
start_program "again"
pid="$(program_pid)" || e2e_fail "no program under the shell"
stop_program "before SIGHUP"
ends_at_once "kill -HUP $pid; kill -CONT $pid" Hangup "SIGHUP and SIGCONT"
expect_shell_as_before "after SIGHUP"
e2e_pass "SIGHUP and SIGCONT end the stopped program at once"

start_program "a third time"
pid="$(program_pid)" || e2e_fail "no program under the shell"
stop_program "before bg and kill %1"
e2e_shell_run "bg" || e2e_fail "bg did not answer"
e2e_poll is_stopped "$pid" || e2e_fail "continued in the background, the program does not stop again"
ends_at_once 'kill %1' Terminated "kill %1 after bg"
expect_shell_as_before "after bg and kill %1"
e2e_pass "kill %1 after bg ends the program at once"

# ---- A typed Ctrl+C ----
e2e_shell_type "./voltrix"
e2e_wait_for "Select Response" || e2e_fail "no main menu for Ctrl+C"
mark_output
e2e_send C-c
e2e_shell_status || e2e_fail "Ctrl+C did not end the program"
[ "$e2e_status" = 130 ] || e2e_fail "Ctrl+C: status $e2e_status, expected 130"
e2e_pass "a typed Ctrl+C ends the program with status 130"
