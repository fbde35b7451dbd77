#!/usr/bin/env bash
# End to end: Voltrix in stock xterm at its default size, as a newcomer
# starts it (`xterm -e voltrix`), under Xvfb. Stock xterm opens at 80x24 and
# does not resize itself when asked (allowWindowOps is off): the program must
# show there, not the notice. A series problem is walked with real key
# presses (xdotool): the intro, the count, F1 at the choice of V, I or Rx,
# the field's keys, the solution, W and F1 on the worked page, Esc and E.
# What the program drew is read from a script(1) log of its output. Skipped
# (status 77) where xterm, Xvfb or xdotool is not installed (Debian: xterm,
# xvfb, xdotool).

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

for tool in xterm Xvfb xdotool script; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
e2e_require_program

xvfb_pid=
xterm_pid=
stop_x() {
  local status=$?
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # e2e_cleanup ends the script with the status it finds.
  (exit "$status")
  e2e_cleanup
}
trap stop_x EXIT

# A display of our own: Xvfb names the first free one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMPDIR/display" >"$E2E_TMPDIR/xvfb.log" 2>&1 &
xvfb_pid=$!
display_named() { [ -s "$E2E_TMPDIR/display" ]; }
e2e_poll display_named || e2e_fail "Xvfb did not start: $(cat "$E2E_TMPDIR/xvfb.log")"
export DISPLAY=":$(head -n 1 "$E2E_TMPDIR/display")"

# xterm as it comes: no resources of the user's (HOME is empty), no options
# but the command, which notes the size xterm gave it and runs the program
# under script(1) in the build folder (beside its data files).
log="$E2E_TMPDIR/voltrix.log"
mkdir -p "$E2E_TMPDIR/home"
inside="stty size >$(printf '%q' "$E2E_TMPDIR/size"); cd $(printf '%q' "$E2E_BINARY_DIR") &&"
inside+=" exec script -q -f -c ./voltrix $(printf '%q' "$log")"
HOME="$E2E_TMPDIR/home" XENVIRONMENT=/dev/null xterm -e sh -c "$inside" >"$E2E_TMPDIR/xterm.log" 2>&1 &
xterm_pid=$!

window=
# xterm may take long to come up on a loaded machine: give it 30 s, unless it
# has already ended (then its own words say why).
window_up() {
  kill -0 "$xterm_pid" 2>/dev/null || return 0
  window="$(xdotool search --class xterm 2>/dev/null | head -n 1)" && [ -n "$window" ]
}
E2E_TIMEOUT=30 e2e_poll window_up && [ -n "$window" ] || e2e_fail "no xterm window: $(cat "$E2E_TMPDIR/xterm.log")"
size_noted() { [ -s "$E2E_TMPDIR/size" ]; }
e2e_poll size_noted || e2e_fail "xterm ran no command"
opened="$(cat "$E2E_TMPDIR/size")"
[ "$opened" = "24 80" ] || e2e_fail "stock xterm opened at $opened (rows columns), not 24 80"
e2e_pass "stock xterm opens at 80x24"

# Keys go to the focused window (xterm ignores sent events).
xdotool windowfocus --sync "$window" 2>/dev/null
press() { xdotool key "$@" 2>/dev/null; }
typed() { xdotool type --delay 50 "$1" 2>/dev/null; }

# log_has TEXT [COUNT]: the program has written TEXT (at least COUNT times).
log_count() { LC_ALL=C grep -aoF -- "$1" "$log" 2>/dev/null | wc -l; }
log_has() { [ "$(log_count "$1")" -ge "${2:-1}" ]; }
# drawn TEXT [COUNT] WHAT: waits for it, or fails with WHAT.
drawn() {
  local text="$1" count=1 what
  if [ $# -eq 3 ]; then count="$2"; what="$3"; else what="$2"; fi
  e2e_poll log_has "$text" "$count" && return 0
  echo "the log:" >&2
  LC_ALL=C tr -c '[:print:]\n' '.' <"$log" | tail -c 3000 >&2
  e2e_fail "$what"
}

drawn "Select Response" "no main menu in stock xterm"
log_has "needs a terminal" && e2e_fail "stock xterm got the size notice"
e2e_pass "the main menu shows in stock xterm at its default size"

typed 1
drawn "Series Circuits" "no DC circuits menu"
typed 1
drawn "Press any key to continue" "no series intro"
typed x
drawn "Number of Resistors" "no count question"
typed 3
press Return
drawn "Variable to solve for" "no choice of V, I or Rx"
drawn "choose" "the choice names no keys"
press F1
drawn "Resistors in series carry one current" "F1 at the choice showed no help page"
typed x
drawn "Variable to solve for" 2 "the choice did not come back after the help page"
typed I
drawn "in Volts, mV" "no voltage field"
drawn "accept" "the field names no keys"
for value in 10 1k 2.2k 4.7k; do
  typed "$value"
  press Return
done
drawn "Rtotal =" "no series solution"
drawn "worked solution" "no W tab on the solution"
e2e_pass "a series problem solved in stock xterm"

typed w
drawn "back to the solution" "W opened no worked page"
press F1
drawn "KEYS OF THIS PAGE" "F1 on the worked page showed no keys"
typed x
press Escape
drawn "Rtotal =" 2 "Esc did not bring the solution back"
typed e
xterm_gone() { ! kill -0 "$xterm_pid" 2>/dev/null; }
e2e_poll xterm_gone || e2e_fail "E did not end the program (xterm is still open)"
xterm_pid=
e2e_pass "the worked page and its keys in stock xterm; E ends the program"
