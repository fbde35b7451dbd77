#!/usr/bin/env bash
# Many problems in one run: `voltrix solve --json --input FILE` beside a plain
# Python loop that computes the same quantities in floats and prints JSON
# Lines for the same problems (bench/python_loop.py), on one core.
#   bench/solve_lines.sh [program [count]]
# The program defaults to build/voltrix, the count to 100 000 mixed problems
# (bench/problems.py: every kind, with bad lines, blanks and comments). Prints
# problems a second for JSON and for the text tables, Python's, the ratio, and
# the peak memory of a run of 10 000 lines and of 1 000 000.
# Goals: at least 250 000 problems a second with JSON, and 3 times Python's.
source "$(dirname "$0")/lib.sh"

program="$(bench_program "${1:-$E2E_BINARY_DIR/voltrix}")" || exit 1
count="${2:-100000}"
here="$(cd "$(dirname "$0")" && pwd)"
command -v python3 >/dev/null || { echo "python3 is needed for the problems and the Python loop" >&2; exit 1; }

# One core, where taskset can pin us to the first one we may use.
one_core=()
if command -v taskset >/dev/null; then
  first_cpu=$(taskset -cp $$ | sed 's/.*: //; s/[-,].*//')
  one_core=(taskset -c "$first_cpu")
fi

problems="$E2E_TMPDIR/problems.txt"
python3 "$here/problems.py" "$count" >"$problems"
lines=$(grep -cv -e '^$' -e '^#' "$problems")

# best_seconds COMMAND...: the least wall time of three runs, to the millisecond.
best_seconds() {
  local best="" run start seconds
  for run in 1 2 3; do
    start=$(now)
    "${one_core[@]}" "$@" >"$E2E_TMPDIR/out" 2>/dev/null
    seconds=$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "$best" ] || awk -v s="$seconds" -v b="$best" 'BEGIN { exit !(s < b) }'; then best=$seconds; fi
  done
  echo "$best"
}
rate() { awk -v n="$lines" -v s="$1" 'BEGIN { printf "%.0f", n / s }'; }

json=$(best_seconds "$program" solve --json --input "$problems")
statuses_voltrix=$(grep -o '"status": [0-9]' "$E2E_TMPDIR/out" | sort | uniq -c | tr -s ' ' | tr '\n' ',')
text=$(best_seconds "$program" solve --input "$problems")
python=$(best_seconds python3 "$here/python_loop.py" --input "$problems")
statuses_python=$(grep -o '"status": [0-9]' "$E2E_TMPDIR/out" | sort | uniq -c | tr -s ' ' | tr '\n' ',')

echo "problems: $lines lines to answer (of $(wc -l <"$problems")), ${one_core[*]:-no pinning}"
echo "voltrix solve --json: $json s, $(rate "$json") problems/s"
echo "voltrix solve (text): $text s, $(rate "$text") problems/s"
echo "python3 loop (JSON):  $python s, $(rate "$python") problems/s"
ratio=$(awk -v p="$python" -v v="$json" 'BEGIN { printf "%.2f", p / v }')
echo "voltrix --json against the Python loop: $ratio times as fast"
[ "$statuses_voltrix" = "$statuses_python" ] ||
  echo "note: the statuses differ: voltrix$statuses_voltrix python$statuses_python"

# Memory over 10 000 lines and over 1 000 000: the peak resident set.
if [ -x /usr/bin/time ]; then
  for many in 10000 1000000; do
    python3 "$here/problems.py" "$many" >"$E2E_TMPDIR/many.txt"
    peak=$(/usr/bin/time -f %M "$program" solve --json --input "$E2E_TMPDIR/many.txt" 2>&1 >/dev/null | tail -1)
    echo "peak memory over $many lines: $peak KiB"
  done
fi
