#!/usr/bin/env bash
# End to end: the terminal never stays wrong. On terminals without an
# alternate screen (vt100, linux; at 80x25 and 80x24) every way out leaves a
# clean shell: the screen cleared, the prompt on the bottom row; a typed
# Ctrl+C ends with status 130. A paste whose end marker never comes is over
# by the clock, so an F1 half a second later is F1. (Trickles finer than tmux
# can time, and terminals that refuse writes, are the terminal platform's
# unit tests.)

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

# ---- No alternate screen: a clean shell after the exit and after Ctrl+C ----
# frame_left: any of the frame's characters still on the screen.
frame_left() { e2e_capture | grep -q '[║═╔╚]'; }
for setting in vt100:25 linux:25 vt100:24; do
  term="${setting%:*}"
  rows="${setting#*:}"
  e2e_start_shell -s "80x$rows" TERM="$term"
  e2e_shell_run "cd $(printf '%q' "$E2E_BINARY_DIR")" || e2e_fail "the shell does not run commands"
  for way in 3 C-c; do
    e2e_shell_type "clear; ./voltrix"
    e2e_wait_for "Select Response" || e2e_fail "TERM=$term: no main menu"
    e2e_send "$way"
    e2e_shell_status || e2e_fail "TERM=$term: $way did not end the program"
    expected=0
    [ "$way" = C-c ] && expected=130
    [ "$e2e_status" = "$expected" ] || e2e_fail "TERM=$term at 80x$rows, $way: status $e2e_status, expected $expected"
    frame_left && e2e_fail "TERM=$term at 80x$rows, $way: the last picture stays on the shell's screen"
    # The status line, then the prompt, stand at the bottom.
    e2e_row_starts "$((rows - 1))" "status=$expected" ||
      e2e_fail "TERM=$term at 80x$rows, $way: the shell did not go on at the bottom-left"
    e2e_pass "TERM=$term at 80x$rows, $way: the screen cleared, the prompt at the bottom-left, status $expected"
  done
done

# ---- A paste without its end marker ----
e2e_start_in "$E2E_BINARY_DIR" "$E2E_BINARY_DIR/voltrix"
e2e_wait_for "Press <F1> for Help" || e2e_fail "no main menu"
e2e_send -H 1b 5b 32 30 30 7e
e2e_type "hello"
sleep 0.5
e2e_send F1
e2e_wait_for "HELP  ·  MAIN MENU" || e2e_fail "F1 half a second after a paste without its end marker was swallowed"
e2e_send Space
e2e_wait_for "Press <F1> for Help" || e2e_fail "not back from the help page"
e2e_pass "a paste that lost its end marker is over by the clock: F1 half a second later is F1"

