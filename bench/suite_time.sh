#!/usr/bin/env bash
# How long `./build.sh test` takes from a fresh clone, on a chosen set of cores:
#   bench/suite_time.sh [CPUS [REVISION]]   e.g. bench/suite_time.sh 0,1
# (CPUS "" for all cores). Clones the committed tree (HEAD, or REVISION) into
# a scratch directory, runs the test command there under taskset, and prints
# the time of each step (build, ctest, sanitizer build, sanitizer ctest, fuzz
# build, fuzzing) with the processor time it used, the total, and the
# machine's load before and after. On a machine shared with others the
# figures are only as steady as the load: to compare two revisions, run both
# at once on separate cores (bench/suite_time.sh 0,1 & bench/suite_time.sh 2,3 main).
# The clone is removed afterwards.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
cpus="${1:-}"
revision="${2:-HEAD}"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/voltrix-suite.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
git clone -q "$source_dir" "$scratch/voltrix"
git -C "$scratch/voltrix" checkout -q "$(git -C "$source_dir" rev-parse "$revision")"
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
echo "revision: $(git -C "$scratch/voltrix" log -1 --format='%h %s' | cut -c1-70)"
echo "cores: ${cpus:-all} ($("${pin[@]}" nproc) for the build); load before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s.%N)
status=0
# ccache, where installed, starts empty too, as on a machine that compiled nothing yet.
(cd "$scratch/voltrix" && CCACHE_DIR="$scratch/ccache" "${pin[@]}" ./build.sh test) >"$scratch/log" 2>&1 || status=$?
took=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }')
grep -E '^build.sh: .*: [0-9]+ s, [0-9]+ s of CPU$' "$scratch/log" | sed 's/^build.sh: /  /' || true
grep -h ' executions in ' "$scratch/log" | sed 's/^/  /' || true
echo "total: $took s (status $status); load after: $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$status" -eq 0 ] || tail -n 40 "$scratch/log"
exit "$status"
