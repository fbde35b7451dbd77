#!/usr/bin/env bash
# What the program sends to the terminal while it rests in the main menu, where
# only the clock changes: bytes a second and write() calls a second (one clock
# tick a second), read from /proc/PID/io, and its wake-ups a second (the times
# a thread of it went to sleep and was woken: voluntary context switches, from
# /proc/PID/task/*/status), for each terminal type given (run in tmux at
# 80x25, which shows any of them); then the same on the main menu's help page,
# which holds the clock (no wake-up at all). With strace installed, also the
# polls a second.
#   bench/rest_bytes.sh [-p program] [-s seconds] [TERM[:NO_COLOR] ...]
# The program defaults to build/voltrix and runs in its own directory, where
# its data files are. The terminal types default to xterm-256color,
# tmux-256color, rxvt-unicode (88 colours: the 16-colour look), xterm and
# screen (8 colours), vt100 (monochrome) and xterm-256color with NO_COLOR=1.
# Target: at most 22 bytes a second, one write and one wake-up a tick; on the
# help page none.
source "$(dirname "$0")/lib.sh"
e2e_require_tmux

program="$E2E_BINARY_DIR/voltrix"
seconds=10
while getopts p:s: option; do
  case $option in
    p) program="$OPTARG" ;;
    s) seconds="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
program="$(bench_program "$program")" || exit 1
terms=("$@")
[ ${#terms[@]} -eq 0 ] && terms=(xterm-256color tmux-256color rxvt-unicode xterm screen vt100 xterm-256color:NO_COLOR)

io_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/io"; }
# Voluntary context switches of every thread of a process.
wake_ups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '$1 == "voluntary_ctxt_switches:" { n += $2 } END { print n + 0 }'; }

tracing=no
command -v strace >/dev/null 2>&1 && tracing=yes

printf '%-34s %10s %10s %10s %10s\n' "terminal" "bytes/s" "writes/s" "wake-ups/s" "polls/s"
# measure NAME PID: the figures of the program PID over the next $seconds,
# then its polls over as long again (strace stops the program at each call,
# which would count as wake-ups).
measure() {
  local pid=$2 polls="-"
  local bytes_before writes_before wakes_before bytes_after writes_after wakes_after
  bytes_before=$(io_field "$pid" wchar)
  writes_before=$(io_field "$pid" syscw)
  wakes_before=$(wake_ups "$pid")
  sleep "$seconds"
  bytes_after=$(io_field "$pid" wchar)
  writes_after=$(io_field "$pid" syscw)
  wakes_after=$(wake_ups "$pid")
  if [ $tracing = yes ]; then
    trace="$E2E_TMPDIR/trace"
    timeout "$seconds" strace -qq -f -p "$pid" -e trace=poll,ppoll -o "$trace" 2>/dev/null
    polls=$(awk -v s="$seconds" 'END { printf "%.1f", NR / s }' "$trace")
  fi
  awk -v t="$1" -v b=$((bytes_after - bytes_before)) -v w=$((writes_after - writes_before)) \
    -v k=$((wakes_after - wakes_before)) -v s="$seconds" -v p="$polls" \
    'BEGIN { printf "%-34s %10.1f %10.1f %10.1f %10s\n", t, b / s, w / s, k / s, p }'
}
for entry in "${terms[@]}"; do
  term="${entry%%:*}"
  settings=(TERM="$term")
  [ "$entry" != "$term" ] && settings+=(NO_COLOR=1)
  e2e_start "${settings[@]}" -- bash -c "cd $(printf '%q' "$(dirname "$program")") && exec $(printf '%q' "$program")"
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu under $entry"
  # The start's wipes and tune are over once the hint row is up.
  e2e_wait_for "Press <F1> for Help" || e2e_fail "no help hint under $entry"
  sleep 1.5
  measure "$entry" "$(e2e_pane_pid)"
done
# The help page holds the clock: the program sleeps until a key.
e2e_send F1
e2e_wait_for "HELP  ·  MAIN MENU" || e2e_fail "no help page under ${terms[-1]}"
sleep 1
measure "${terms[-1]}, help page" "$(e2e_pane_pid)"
