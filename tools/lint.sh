#!/usr/bin/env bash
# The tree's format and lint, as .ci/run checks them:
#   tools/lint.sh            check: fails on unformatted code, or on a
#                            clang-tidy finding in src/ not in the baseline
#   tools/lint.sh --format   formats every tracked C++ file in place
#   tools/lint.sh --baseline writes the findings there are now as the baseline
# The style is .clang-format's, the checks .clang-tidy's. The baseline
# (tools/tidy_baseline.txt) holds the findings the tree had when a check came
# in, a line each ("file: check", once for each finding), so a new finding
# fails while the old ones are worked off; a finding fixed is taken off with
# --baseline.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "lint: $*" >&2; }

mapfile -t sources < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/corpus/')
for tool in clang-format clang-tidy run-clang-tidy; do
  command -v "$tool" >/dev/null 2>&1 || { say "$tool not found (Debian: clang-format, clang-tidy)"; exit 1; }
done

if [ "${1:-}" = --format ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi

if [ "${1:-}" != --baseline ] && ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/voltrix-format.$$; then
  head -n 40 /tmp/voltrix-format.$$ >&2
  rm -f /tmp/voltrix-format.$$
  say "unformatted code: tools/lint.sh --format formats it"
  exit 1
fi
rm -f /tmp/voltrix-format.$$

# The program's files as CMake compiles them, file by file.
tree=build-lint
cmake -S . -B "$tree" -DVOLTRIX_TESTS=OFF -DVOLTRIX_UNITY_BUILD=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
findings=$(run-clang-tidy -quiet -j "$(nproc)" -p "$tree" "$PWD/src/" 2>/dev/null |
  sed 's/\x1b\[[0-9;]*m//g' | sed -n "s|^$PWD/\(src/[^:]*:[0-9]*\):[0-9]*: warning: .*\[\([a-z.-]*\)\]$|\1: \2|p" |
  sort -u | sed 's/:[0-9]*: /: /' | sort)
if [ "${1:-}" = --baseline ]; then
  printf '%s\n' "$findings" | sed '/^$/d' >tools/tidy_baseline.txt
  say "$(wc -l <tools/tidy_baseline.txt) findings kept as the baseline"
  exit 0
fi
new=$(comm -23 <(printf '%s\n' "$findings" | sed '/^$/d') <(sort tools/tidy_baseline.txt))
if [ -n "$new" ]; then
  printf '%s\n' "$new" >&2
  say "clang-tidy finds the above in src/ (run-clang-tidy -p $tree src/ shows where)"
  exit 1
fi
say "formatted, and no clang-tidy finding beyond the baseline"
