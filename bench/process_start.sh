#!/usr/bin/env bash
# What a process for one problem costs: `voltrix solve` for one problem,
# beside /bin/true (the cost of starting any process) and `voltrix
# --version`, each run many times from a shell loop; and which libraries the
# program loads with it.
#   bench/process_start.sh [program [runs]]
# The program defaults to build/voltrix, the runs to 2000. Prints
# milliseconds a process for each (the shell's fork and exec included, the
# same for all three), and the difference against /bin/true.
source "$(dirname "$0")/lib.sh"

program="$(bench_program "${1:-$E2E_BINARY_DIR/voltrix}")" || exit 1
runs="${2:-2000}"

# per_run COMMAND...: milliseconds a run, the least of three loops of $runs.
per_run() {
  local best="" loop start i ms
  for loop in 1 2 3; do
    start=$(now)
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done
    ms=$(awk -v a="$start" -v b="$(now)" -v n="$runs" 'BEGIN { printf "%.3f", (b - a) * 1000 / n }')
    if [ -z "$best" ] || awk -v s="$ms" -v b="$best" 'BEGIN { exit !(s < b) }'; then best=$ms; fi
  done
  echo "$best"
}

true_ms=$(per_run /bin/true)
version_ms=$(per_run "$program" --version)
solve_ms=$(per_run "$program" solve parallel --volts 12 100 300)
json_ms=$(per_run "$program" solve --json series --find I --volts 12 1k 2k2 4k7)
above() { awk -v a="$1" -v b="$true_ms" 'BEGIN { printf "%+.3f", a - b }'; }
echo "ms a process, $runs runs from a shell loop (the least of three loops):"
echo "  /bin/true                             $true_ms"
echo "  voltrix --version                     $version_ms  ($(above "$version_ms") against /bin/true)"
echo "  voltrix solve parallel ...            $solve_ms  ($(above "$solve_ms"))"
echo "  voltrix solve --json series ...       $json_ms  ($(above "$json_ms"))"
if command -v ldd >/dev/null; then
  libraries=$(ldd "$program" | awk '$1 !~ /vdso/ { sub(/\.so.*/, "", $1); print $1 }' | sed 's|.*/||' | paste -sd' ' -)
  echo "libraries loaded with the program: $libraries"
fi
