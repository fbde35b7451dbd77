#!/usr/bin/env bash
# End to end: `voltrix solve` as a script runs it, with no terminal at all
# (standard input from /dev/null, the output into a pipe) and from a directory
# without the data files: the solution table on the standard output, no
# terminal control sequence, and the exit statuses of a solution (0), a
# refused value (2), an impossible problem and one left incomplete (3); the
# technician's jobs (ohms, led, divider) and the resistors' power ratings.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_program
program="$E2E_BINARY_DIR/voltrix"
cd "$E2E_TMPDIR" || e2e_fail "no scratch directory"

# solve ARGS...: runs the program with no terminal; leaves its output in
# $out, its error output in $err and its exit status in $status.
solve() {
  "$program" solve "$@" </dev/null >"$E2E_TMPDIR/out" 2>"$E2E_TMPDIR/err" | cat
  status=${PIPESTATUS[0]}
  out=$(cat "$E2E_TMPDIR/out")
  err=$(cat "$E2E_TMPDIR/err")
}

# expect_line TEXT: the output has a line that is exactly TEXT.
expect_line() { grep -qxF -- "$1" <<<"$out" || e2e_fail "no line \"$1\" in: $out"; }

solve parallel --volts 12 100 300
[ "$status" -eq 0 ] || e2e_fail "parallel: status $status, $err"
[ -z "$err" ] || e2e_fail "parallel: error output $err"
expect_line "Parallel circuit of 2 resistors"
expect_line "rating(R1)        5W  power rating for R1 (at least twice PR1)"
expect_line "Rtotal       75.000Ω  total resistance"
expect_line "Itotal      160.00mA  total current"
expect_line "Ptotal        1.920W  total power"
case "$out" in *$'\e'*) e2e_fail "terminal control sequences in the output" ;; esac
[ -z "$(ls -A "$E2E_TMPDIR" | grep -v -e '^out$' -e '^err$' -e '^tmux.conf$')" ] || e2e_fail "files were left behind"
e2e_pass "a solution without a terminal"

solve series --find Rx --volts 10 --current 3m 1k 1k
[ "$status" -eq 0 ] || e2e_fail "series Rx: status $status, $err"
expect_line "E24            1.3kΩ  nearest E24 part for Rx"
expect_line "change(E24)   +1.01%  its change against the asked current"
solve --json lr --volts 600 1e-307 10m --count 1
[ "$status" -eq 3 ] || e2e_fail "lr --json with unknowns: status $status, $err"
grep -qF "no complete solution: overflow" <<<"$err" || e2e_fail "lr --json: faults not on stderr: $err"
grep -qF '"value": null, "unit": "A", "text": "---"' <<<"$out" || e2e_fail "no unknown current in: $out"
grep -qF '"faults": ["overflow"' <<<"$out" || e2e_fail "no faults in: $out"
e2e_pass "the standard parts and JSON"

solve parallel --volts 12 100 0
[ "$status" -eq 2 ] || e2e_fail "a zero resistance: status $status"
[ -z "$out" ] || e2e_fail "a refusal wrote a solution: $out"
grep -qF 'R2 "0": The resistance must be above zero' <<<"$err" || e2e_fail "the refusal does not name R2: $err"
# The findings of the fields: a meaningless value is refused with the
# screen's reason, µ is micro, the echo keeps every digit.
solve rc --volts 12 1k -1u --count 2
[ "$status" -eq 2 ] || e2e_fail "a negative capacitance: status $status, $out"
grep -qF 'C "-1u": The capacitance must be above zero' <<<"$err" || e2e_fail "negative C: $err"
solve rc --volts 12 1k 2.2µ --count 1
[ "$status" -eq 0 ] || e2e_fail "2.2µ: status $status, $err"
expect_line "C            2.2µF  capacitance, given"
solve parallel --volts 12.6 100 300
expect_line "Vs             12.6V  supply voltage, given"
solve lr --volts 10 10 10m --count 00
[ "$status" -eq 2 ] || e2e_fail "a count of 00: status $status"
solve series --find Rx --volts 10 --current 1m 20k
[ "$status" -eq 3 ] || e2e_fail "an impossible problem: status $status"
solve --help
[ "$status" -eq 0 ] || e2e_fail "--help: status $status"
grep -qF "series --find Rx --volts V --current I R1 [R2 R3 R4]" <<<"$out" || e2e_fail "--help: $out"
e2e_pass "refusals, impossible problems and help"

# The field's unit after a value, another field's refused; a notice on the
# standard error where a letter reads far from a calculator; the limits on the
# decimal as typed, and no more than 12 significant digits.
solve parallel --volts 12V 4.7kohm 4k7Ω
[ "$status" -eq 0 ] || e2e_fail "units: status $status, $err"
expect_line "R1            4.7kΩ  resistor 1, given"
expect_line "R2            4.7kΩ  resistor 2, given"
solve parallel --volts 12A 1k 1k
[ "$status" -eq 2 ] || e2e_fail "another field's unit: status $status"
grep -qF -- '--volts "12A": This field is in volts' <<<"$err" || e2e_fail "12A: $err"
solve series --find V --current .5 100 100
[ "$status" -eq 0 ] || e2e_fail ".5: status $status, $err"
grep -qxF -- 'voltrix solve: --current: .5 is 0.5 µA here: a leading point means micro; type 0.5 for 0.5 A' <<<"$err" ||
  e2e_fail "no notice of .5: $err"
solve series --find Rx --volts 10 --current 20m 1m
[ "$status" -eq 3 ] || e2e_fail "1m: status $status, $err"
grep -qxF -- 'voltrix solve: R1: 1m is 1 MΩ here: m means mega; type 0.001 for 1 mΩ' <<<"$err" ||
  e2e_fail "no notice of 1m: $err"
solve parallel --volts 600.00000000000001 1 1
[ "$status" -eq 2 ] || e2e_fail "above 600 V by a little: status $status"
solve series --find I --volts 1.374999999995 1 1
grep -qF 'voltrix solve takes at most 12 significant digits, not 13' <<<"$err" || e2e_fail "13 digits: $err"
e2e_pass "units, notices and the edges of the values"

# The technician's jobs: one resistor, an LED's series resistor, a divider.
solve ohms --volts 12 --current 20m
[ "$status" -eq 0 ] || e2e_fail "ohms: status $status, $err"
expect_line "R            600.000Ω  resistance"
expect_line "E24              620Ω  nearest E24 part for R"
expect_line "E12              560Ω  nearest E12 part for R"
solve led --volts 12 --forward 2 --current 20m
[ "$status" -eq 0 ] || e2e_fail "led: status $status, $err"
expect_line "R            500.000Ω  series resistor"
expect_line "PR           200.00mW  power in R"
expect_line "rating(R)        1/2W  power rating for R (at least twice PR)"
expect_line "E24              510Ω  nearest E24 part for R"
expect_line "E12              470Ω  nearest E12 part for R"
solve led --volts 3 --forward 3.3 --current 20m
[ "$status" -eq 2 ] || e2e_fail "led with VF above VS: status $status"
[ -z "$out" ] || e2e_fail "a refused LED wrote a solution: $out"
grep -qF -- '--forward "3.3": The forward voltage must be below the supply voltage 3V' <<<"$err" ||
  e2e_fail "the LED's refusal: $err"
solve divider --volts 12 --out 3.3 --r2 10k
[ "$status" -eq 0 ] || e2e_fail "divider: status $status, $err"
expect_line "R1           26.363kΩ  resistor from the input to the output"
e2e_pass "the technician's jobs"

# The typed decimals as they are: 12 V at 2 mA less 4.7 kΩ and 1 kΩ is 300 Ω.
solve series --find Rx --volts 12 --current 2m 4k7 1k
[ "$status" -eq 0 ] || e2e_fail "series Rx 300: status $status, $err"
expect_line "R3               300Ω  resistor 3, Rx"
expect_line "Rx           300.000Ω  the last resistor, in full"
e2e_pass "a round answer shows round"
