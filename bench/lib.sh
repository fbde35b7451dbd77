# What the benchmark scripts share: the e2e helpers (tmux, the program's
# build directory), the program to measure, and a stopwatch.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"

# bench_program PATH: PATH made absolute, or a message and failure when it is
# not a built program.
bench_program() {
  [ -x "$1" ] || { echo "not built: $1" >&2; return 1; }
  echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}

now() { date +%s.%N; }
# elapsed START: seconds since START (a `now`), to the hundredth.
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
