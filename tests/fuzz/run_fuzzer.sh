#!/usr/bin/env bash
# Fuzzes one target for a bounded time, starting from its kept corpus:
#   run_fuzzer.sh TARGET CORPUS SECONDS
# Inputs found on the way go to a scratch directory, never into the kept
# corpus (`TARGET -merge=1 CORPUS DIR` adds the interesting ones by hand). An
# input that breaks a promise is kept in fuzz-artifacts/ of the working
# directory, and the run fails.
#
# The seed is fixed, so a run on an unchanged tree finds what the last one
# found (a run cut short by a slower machine only finds less); a finding is
# then a change's, not luck's. VOLTRIX_FUZZ_SEED=0 draws a fresh seed, for
# longer hunts (with VOLTRIX_FUZZ_SECONDS at configure time).
set -u
target=$1
corpus=$2
seconds=$3
work="$(mktemp -d "${TMPDIR:-/tmp}/voltrix-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/found"
"$target" -seed="${VOLTRIX_FUZZ_SEED:-20261221}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/found" "$corpus" >"$work/log" 2>&1
status=$?
name="$(basename "$target")"
# The figures: executions, time, speed, and the corpus at the end.
runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")"
speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")"
corpus_line="$(grep -E '^#[0-9]+' "$work/log" | tail -1 | grep -oE 'corp: [0-9]+/[0-9]+[a-zA-Z]*')"
echo "$name: ${runs:-?} executions in ${seconds} s (${speed:-?}/s), ${corpus_line:-corp: ?}" \
  "(kept corpus: $(ls "$corpus" | wc -l) inputs)"
if [ $status -ne 0 ]; then
  tail -n 40 "$work/log"
  mkdir -p fuzz-artifacts
  for artifact in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$artifact" ] || continue
    cp "$artifact" "fuzz-artifacts/$name-$(basename "$artifact")"
    echo "kept: $PWD/fuzz-artifacts/$name-$(basename "$artifact")"
  done
fi
exit $status
