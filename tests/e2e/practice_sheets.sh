#!/usr/bin/env bash
# End to end, as a teacher uses `voltrix practice`: a sheet of twenty mixed
# problems with its key, with no terminal; the key's answers typed back as a
# student's, one problem a line, all marked right (exit status 0); the same
# answers with one prefix slipped, that one wrong with its diagnosis (3); the
# same sheet again from the same seed, and each problem again from its name.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_program
program="$E2E_BINARY_DIR/voltrix"
cd "$E2E_TMPDIR" || e2e_fail "no scratch directory"

sheet=$("$program" practice mixed --count 20 --seed 41 --answers </dev/null)
[ $? -eq 0 ] || e2e_fail "the sheet: status $?"
[ "$(grep -c '^ *[0-9]*\. [a-z-]*-textbook-[0-9]*$' <<<"$sheet")" -eq 20 ] || e2e_fail "not twenty problems: $sheet"
[ "$sheet" = "$("$program" practice mixed --seed 41 --answers --count 20)" ] || e2e_fail "the same seed, another sheet"
for kind in series parallel series-parallel rc lr; do
  [ "$(grep -c "^ *[0-9]*\. $kind-textbook-[0-9]*$" <<<"$sheet")" -eq 4 ] || e2e_fail "not four $kind problems"
done
e2e_pass "a sheet of twenty mixed problems, four of each kind"

# The key's lines ("12. rc-textbook-41: τ = 2.640 ms, Vc2 = 8.65V") as a
# student's answers ("rc-textbook-41 τ=2.640 ms Vc2=8.65V").
# An answer line may go on in the next ones, up to its voltrix solve command.
answers=$(sed -n '/^Answers$/,$p' <<<"$sheet" | awk '
  /^ *[0-9]+\. / { if (key != "") print key; sub(/^ *[0-9]+\. /, ""); key = $0; open = 1; next }
  /^ *voltrix solve / { open = 0; next }
  open { sub(/^ +/, " "); key = key $0 }
  END { if (key != "") print key }' | sed 's/: / /; s/ = /=/g; s/, / /g')
[ "$(wc -l <<<"$answers")" -eq 20 ] || e2e_fail "not twenty lines of answers: $answers"
marks=$("$program" practice --mark <<<"$answers")
status=$?
[ "$status" -eq 0 ] || e2e_fail "the key marked: status $status: $marks"
total=$(grep -o '[0-9]* of [0-9]* answers right' <<<"$marks")
[ -n "$total" ] && [ "${total%% of*}" = "$(sed 's/^[0-9]* of \([0-9]*\) .*/\1/' <<<"$total")" ] ||
  e2e_fail "not every answer right: $total"
e2e_pass "the key's answers are marked right: $total"

# The first answer with a prefix, on its line, with the prefix taken off
# (1.44mA as 1.44A, 56.000 ms as 56.000 s).
slipped=
while read -r line; do
  slipped=$(sed 's/=\([0-9.]*\)\( \?\)\(n\|µ\|m\)\([A-Za-zΩ]\)/=\1\2\4/' <<<"$line")
  [ "$slipped" != "$line" ] && break
  slipped=
done <<<"$answers"
[ -n "$slipped" ] || e2e_fail "no prefix to slip in: $answers"
marks=$("$program" practice --mark <<<"$slipped")
status=$?
[ "$status" -eq 3 ] || e2e_fail "a slipped prefix: status $status: $marks"
grep -q ': wrong: check the prefix: this is [nµm][A-Za-zΩ]*, not [A-Za-zΩ]*$' <<<"$marks" ||
  e2e_fail "no prefix named: $marks"
e2e_pass "a slipped prefix is named"

# Each problem from its name alone: the same words as on the sheet.
name=$(sed -n 's/^ *3\. \([a-z-]*-textbook-[0-9]*\)$/\1/p' <<<"$sheet")
[ -n "$name" ] || e2e_fail "no third problem"
marked=$("$program" practice --mark "#$name" Rtotal=1 tau=1 IT=1 2>&1)
grep -q "$name" <<<"$marked" || e2e_fail "the name $name is not known again: $marked"
e2e_pass "a problem is known again by its name"
