#!/usr/bin/env bash
# End to end, the helpers themselves: a command typed into the shell is
# waited for until it has ended, however slowly the shell gets to it. The
# shell here sleeps before each command it runs, as a loaded machine makes it
# late: a wait for text of the typed command line (such as "status=") passed
# while the command had not even started, and read the screen before it ended.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_start_shell
e2e_shell_run "trap 'sleep 0.2' DEBUG" || e2e_fail "the shell does not run commands"
for status in 3 0 7; do
  e2e_shell_run "clear; (exit $status)" || e2e_fail "no end of (exit $status)"
  [ "$e2e_status" = "$status" ] || e2e_fail "(exit $status) read as status $e2e_status"
done
e2e_shell_run "clear; echo the-output" || e2e_fail "no end of echo"
e2e_has_line "the-output" || e2e_fail "the command's output was not there at its end"
e2e_pass "a slow shell's commands are waited for to their end"
