#!/usr/bin/env bash
# build.sh's command line: a usage with a line for every command on --help
# (status 0), and on no command, a wrong word or a word too many (status 2,
# naming what was wrong, before anything is built or installed).

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build_sh="${VOLTRIX_SOURCE_DIR:-$(dirname "${BASH_SOURCE[0]}")/../..}/build.sh"

# usage_complete TEXT: every command has its line.
usage_complete() {
  local command
  for command in run test package --help; do
    grep -qE "^  $command +[a-z]" <<<"$1" || e2e_fail "the usage has no line for $command: $1"
  done
}

out=$("$build_sh" --help 2>"$E2E_TMPDIR/err") || e2e_fail "build.sh --help: status $?"
usage_complete "$out"
[ ! -s "$E2E_TMPDIR/err" ] || e2e_fail "build.sh --help wrote to stderr: $(cat "$E2E_TMPDIR/err")"
e2e_pass "build.sh --help"

cases=(
  "|no command given"
  "frob|unknown command 'frob'"
  "run extra|run takes no arguments (got 'extra')"
  "test --fast|test takes no arguments (got '--fast')"
  "package a b|package takes no arguments (got 'a b')"
)
for entry in "${cases[@]}"; do
  read -r -a words <<<"${entry%%|*}"
  message=${entry#*|}
  status=0
  out=$("$build_sh" "${words[@]}" 2>&1) || status=$?
  [ "$status" = 2 ] || e2e_fail "build.sh ${words[*]}: status $status, expected 2: $out"
  [ "$(head -n 1 <<<"$out")" = "build.sh: $message" ] || e2e_fail "build.sh ${words[*]} does not say '$message': $out"
  usage_complete "$out"
done
e2e_pass "build.sh refuses no command, a wrong word and a word too many, with the usage"
