#!/usr/bin/env bash
# The tree's lint and format:
#   tools/lint.sh            check both: fails on unformatted code, or on a
#                            clang-tidy finding in src/ not in the baseline
#   tools/lint.sh --tidy     the clang-tidy check alone (what .ci/run runs
#                            until the tree is formatted)
#   tools/lint.sh --format   formats every tracked C++ file in place
#   tools/lint.sh --baseline writes the findings there are now as the baseline
# The style is .clang-format's, the checks .clang-tidy's. The baseline
# (tools/tidy_baseline.txt) holds the findings the tree had when a check came
# in, a line each ("file: check", once for each finding), so a new finding
# fails while the old ones are worked off; a finding fixed is taken off with
# --baseline. clang-tidy reads the program's files as CMake compiles them, in
# build-lint/.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "lint: $*" >&2; }
mode=${1:-check}
case "$mode" in
  check | --tidy | --format | --baseline) ;;
  *) say "unknown option '$mode' (--tidy, --format or --baseline)"; exit 2 ;;
esac

mapfile -t sources < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/corpus/')
for tool in clang-format clang-tidy run-clang-tidy; do
  command -v "$tool" >/dev/null 2>&1 || { say "$tool not found (Debian: clang-format, clang-tidy)"; exit 1; }
done
if [ "$mode" = --format ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
if [ "$mode" = check ] && ! clang-format --dry-run --Werror "${sources[@]}" 2>build-lint.format; then
  head -n 40 build-lint.format >&2
  say "unformatted code: tools/lint.sh --format formats it"
  exit 1
fi
rm -f build-lint.format

# By clang where installed, so that its own warnings are those of a clang build.
tree=build-lint
compiler=()
command -v clang++ >/dev/null 2>&1 && compiler=(-DCMAKE_CXX_COMPILER=clang++)
cmake -S . -B "$tree" "${compiler[@]}" -DVOLTRIX_TESTS=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
findings=$(run-clang-tidy -quiet -j "$(nproc)" -p "$tree" "$PWD/src/" 2>/dev/null |
  sed 's/\x1b\[[0-9;]*m//g' | sed -n "s|^$PWD/\(src/[^:]*:[0-9]*\):[0-9]*: warning: .*\[\([a-z.-]*\)\]$|\1: \2|p" |
  sort -u | sed 's/:[0-9]*: /: /' | sort)
if [ "$mode" = --baseline ]; then
  printf '%s\n' "$findings" | sed '/^$/d' >tools/tidy_baseline.txt
  say "$(wc -l <tools/tidy_baseline.txt) findings kept as the baseline"
  exit 0
fi
new=$(comm -23 <(printf '%s\n' "$findings" | sed '/^$/d') <(sort tools/tidy_baseline.txt))
if [ -n "$new" ]; then
  printf '%s\n' "$new" >&2
  say "clang-tidy finds the above in src/ beyond the baseline (run-clang-tidy -p $tree src/ shows where)"
  exit 1
fi
say "no clang-tidy finding in src/ beyond the baseline$([ "$mode" = check ] && echo ", and formatted")"
