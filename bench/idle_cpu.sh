#!/usr/bin/env bash
# CPU time of a program resting on a key wait for 10 seconds, in tmux at 80x25.
#   bench/idle_cpu.sh [program [seconds]]
# The program defaults to build/voltrix (run from its build directory, where
# its data files are); build/tests/voltrix-probe works as well.
# Target: at most 0.5 % of one core.
source "$(dirname "$0")/lib.sh"
e2e_require_tmux

program="${1:-$E2E_BINARY_DIR/voltrix}"
seconds="${2:-10}"
program="$(bench_program "$program")" || exit 1

# CPU nanoseconds of every thread of a process (schedstat: time on the CPU).
cpu_ns() {
  local total=0 on_cpu rest
  for stat in /proc/"$1"/task/*/schedstat; do
    read -r on_cpu rest <"$stat" || continue
    total=$((total + on_cpu))
  done
  echo "$total"
}

e2e_start_in "$(dirname "$program")" "$program"
pid="$(e2e_pane_pid)"
# Let it draw its first screen and settle in the wait.
tries=50
until [ -n "$(e2e_capture | tr -d ' \n')" ] || [ $tries -eq 0 ]; do sleep 0.1; tries=$((tries - 1)); done
sleep 1
before="$(cpu_ns "$pid")"
sleep "$seconds"
after="$(cpu_ns "$pid")"
used_ns=$((after - before))
awk -v ns="$used_ns" -v s="$seconds" -v p="$(basename "$program")" 'BEGIN {
  printf "%s resting %d s: %.2f ms of CPU, %.4f %% of one core (target <= 0.5 %%)\n", p, s, ns / 1e6, ns / (s * 1e9) * 100
  exit (ns / (s * 1e9) * 100 <= 0.5) ? 0 : 1
}'
