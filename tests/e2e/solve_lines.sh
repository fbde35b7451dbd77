#!/usr/bin/env bash
# End to end: `voltrix solve -` and `--input FILE`, many problems in one run.
# A pipe from a slow producer gets each answer before the next line is sent
# (a bounded wait for the answer, then the next line); a file of 10 000 mixed
# problems with bad lines, blanks and comments is answered line for line; an
# output that cannot be written is status 1 with a message.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_program
program="$E2E_BINARY_DIR/voltrix"
cd "$E2E_TMPDIR" || e2e_fail "no scratch directory"

# A slow producer: each line is sent only once the answer to the one before
# has come back through the pipe.
coproc SOLVE { "$program" solve --json - 2>"$E2E_TMPDIR/stream-err"; }
# Bash drops SOLVE and SOLVE_PID once the coprocess ends: our own copies.
solve_pid=$SOLVE_PID
exec {to_solve}>&"${SOLVE[1]}" {from_solve}<&"${SOLVE[0]}"
exec {SOLVE[1]}>&-
for problem in "parallel --volts 12 100 300" "# a comment, not answered" "rc --volts 10 1k 1u --count 2" \
  "parallel --volts 12x 100 300" "lr --volts 10 10 10m --count 5"; do
  echo "$problem" >&"$to_solve"
  case "$problem" in "#"*) continue ;; esac
  IFS= read -r -t "$E2E_TIMEOUT" answer <&"$from_solve" ||
    e2e_fail "no answer to \"$problem\" while the pipe stays open (stderr: $(cat "$E2E_TMPDIR/stream-err"))"
  case "$answer" in
    '{"line": '*', "status": '*) ;;
    *) e2e_fail "the answer to \"$problem\" is not a line of JSON: $answer" ;;
  esac
done
exec {to_solve}>&-
IFS= read -r -t "$E2E_TIMEOUT" rest <&"$from_solve" && e2e_fail "more after the last answer: $rest"
exec {from_solve}<&-
wait "$solve_pid"
status=$?
[ "$status" -eq 2 ] || e2e_fail "the stream: status $status, expected 2 (a refused line)"
grep -qF 'voltrix solve: line 4: --volts "12x"' "$E2E_TMPDIR/stream-err" ||
  e2e_fail "line 4 not named: $(cat "$E2E_TMPDIR/stream-err")"
e2e_pass "a pipe gets each answer as its line arrives"

# 10 000 lines: the problems of the template in turn, the status each gives.
template=(
  "0|series --find V --current 20m 1k 2.2k 4.7k"
  "0|series --find I --volts 12 1k 2k2 4k7"
  "0|series --find Rx --volts 10 --current 3m 1k 1k"
  "0|parallel --volts 12 100 300 470 1k"
  "0|series-parallel --volts 12 100 200 200"
  "0|rc --volts 10 1k 1u --count 6"
  "0|lr --volts 10 10 10m --count 10"
  "-|"
  "-|# a comment between the problems"
  "2|parallel --volts 12x 100 300"
  "2|series --find Q --volts 12 1k 1k"
  "3|series --find Rx --volts 10 --current 1m 20k"
  "3|series --find I --volts 1 1e308 1e308"
  "2|rc --volts 10 1k 2.2u --count 11   # eleven time constants"
)
: >problems.txt
: >expected.txt
for ((n = 1; n <= 10000; n++)); do
  entry=${template[$(((n - 1) % ${#template[@]}))]}
  echo "${entry#*|}" >>problems.txt
  [ "${entry%%|*}" = - ] || echo "{\"line\": $n, \"status\": ${entry%%|*}" >>expected.txt
done
"$program" solve --json --input problems.txt >answers.jsonl 2>errors.txt
status=$?
[ "$status" -eq 3 ] || e2e_fail "10 000 lines: status $status, expected 3"
sed 's/^\({"line": [0-9]*, "status": [0-9]\).*/\1/' answers.jsonl >got.txt
cmp -s expected.txt got.txt ||
  e2e_fail "10 000 lines: the answers are not one a problem, in order: $(diff expected.txt got.txt | head -5)"
count() { grep -c "\"status\": $1\$" expected.txt; }
tally="of $(wc -l <expected.txt) problems in 10000 lines, $(count 0) solved, $(count 2) refused, $(count 3) without"
grep -qF "voltrix solve: $tally a complete solution" errors.txt ||
  e2e_fail "10 000 lines: not \"$tally\": $(tail -1 errors.txt)"
# From the standard input, as text: the same problems, each table naming its line.
"$program" solve - <problems.txt >answers.txt 2>/dev/null
[ "$(grep -c '^line [0-9]*: ' answers.txt)" -eq "$(wc -l <expected.txt)" ] ||
  e2e_fail "the text run does not name every problem's line"
grep -qxF "line 7: L/R circuit: the current rising in an inductor through a resistor, 10 time constants" answers.txt ||
  e2e_fail "no heading of line 7 in the text run"
e2e_pass "10 000 mixed problems in one run, every line accounted for"

# An output that cannot be written: status 1 and what was written, for a
# full disk and a closed standard output.
for target in full closed; do
  if [ "$target" = full ]; then
    message="$("$program" solve --json --input problems.txt 2>&1 >/dev/full)"
  else
    message="$("$program" solve --json --input problems.txt 2>&1 >&-)"
  fi
  status=$?
  [ "$status" = 1 ] || e2e_fail "into a $target output: status $status, expected 1"
  grep -qF "voltrix solve: cannot write the output: " <<<"$message" ||
    e2e_fail "into a $target output: no message (got \"$(tail -2 <<<"$message")\")"
done
e2e_pass "an output that cannot be written is status 1 with a message"
