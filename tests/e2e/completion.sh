#!/usr/bin/env bash
# The bash completion of voltrix (tools/voltrix-completion.bash): what it
# offers after each kind of command line, in a table of cases; and that it
# knows every problem and option that `voltrix solve --help` names, so that
# the two cannot drift apart.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_program

source "${VOLTRIX_SOURCE_DIR:-$(dirname "${BASH_SOURCE[0]}")/../..}/tools/voltrix-completion.bash"
[ "$(complete -p voltrix)" = "complete -F _voltrix voltrix" ] || e2e_fail "the completion is not for voltrix"

# offered LINE: what Tab at the end of LINE offers, sorted, on one line. The
# line is split as bash splits it (an '=' is a word of its own).
offered() {
  local line=$1
  read -r -a COMP_WORDS <<<"${line//=/ = }"
  [[ $line == *" " || $line == *"=" ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _voltrix
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' ' -
}

cases=(
  "voltrix |--files --help --version practice solve"
  "voltrix --f|--files"
  "voltrix solve |- --explain --help --input --json divider led lr ohms parallel rc series series-parallel"
  "voltrix solve - |--explain --json"
  "voltrix solve --json --input problems.txt |--explain"
  "voltrix solve --input=problems.txt --explain |--json"
  "voltrix solve ser|series series-parallel"
  "voltrix solve series |--explain --find --help --json"
  "voltrix solve series --find |I Rx V"
  "voltrix solve series --find R|Rx"
  "voltrix solve series --find=|I Rx V"
  "voltrix solve series --find V |--current --explain --help --json"
  "voltrix solve series --find=I |--explain --help --json --volts"
  "voltrix solve series --find Rx --volts 10 |--current --explain --help --json"
  "voltrix solve --find rx series --current 3m --volts 10 --|--explain --help --json"
  "voltrix solve parallel |--explain --help --json --volts"
  "voltrix solve series-parallel --volts 12 100 |--explain --help --json"
  "voltrix solve rc --json |--count --explain --help --volts"
  "voltrix solve rc --explain |--count --help --json --volts"
  "voltrix solve lr --volts |"
  "voltrix solve rc --count |"
  "voltrix solve o|ohms"
  "voltrix solve ohms |--current --explain --help --json --ohms --volts --watts"
  "voltrix solve ohms --volts 12 |--current --explain --help --json --ohms --watts"
  "voltrix solve ohms --volts 12 --watts=3 |--explain --help --json"
  "voltrix solve ohms --ohms |"
  "voltrix solve led |--current --explain --forward --help --json --volts"
  "voltrix solve led --forward 2 --volts 5 |--current --explain --help --json"
  "voltrix solve divider |--explain --help --json --out --r1 --r2 --volts"
  "voltrix solve divider --r2 10k |--explain --help --json --out --volts"
  "voltrix solve divider --out 3.3 --volts 12 --r1=1k |--explain --help --json"
  "voltrix solve divider --r1 |"
  "voltrix solve unknown |"
  "voltrix --files |"
  "voltrix practice |--help --mark lr mixed parallel rc series series-parallel"
  "voltrix practice se|series series-parallel"
  "voltrix practice mixed |--answers --count --explain --help --json --level --seed"
  "voltrix practice --level |mixed textbook"
  "voltrix practice rc --level=|mixed textbook"
  "voltrix practice rc --level mixed --count 5 --js|--json"
  "voltrix practice --count 5 lr --seed 3 |--answers --explain --help --json --level"
  "voltrix practice --count |"
  "voltrix practice --mark |"
  "voltrix practice --mark series-textbook-5 |"
)
for entry in "${cases[@]}"; do
  line=${entry%%|*}
  want=${entry#*|}
  got=$(offered "$line")
  [ "$got" = "$want" ] || e2e_fail "after '$line' the completion offers '$got', expected '$want'"
done
e2e_pass "the completion offers the problems, their options and the values of --find"

# Every problem and option of voltrix solve --help, and every value of --find.
help=$("$E2E_BINARY_DIR/voltrix" solve --help)
known=" $(offered "voltrix solve ") $(offered "voltrix solve series ") $(offered "voltrix solve series --find Rx ")"
known+=" $(offered "voltrix solve rc ") $(offered "voltrix solve series --find ") "
known+=" $(offered "voltrix solve ohms ") $(offered "voltrix solve led ") $(offered "voltrix solve divider ") "
problems=$(sed -n '/^Problems:/,/^$/s/^  \([a-z-]*\) .*/\1/p' <<<"$help" | sort -u)
options=$(sed -n '/^Options/,/^$/s/^  \(--[a-z0-9]*\) .*/\1/p' <<<"$help" | sort -u)
[ -n "$problems" ] && [ -n "$options" ] || e2e_fail "no problems or options read from voltrix solve --help"
for word in $problems $options V I Rx; do
  [[ $known == *" $word "* ]] || e2e_fail "the completion does not know '$word' of voltrix solve --help"
done
e2e_pass "the completion knows every problem and option of voltrix solve --help"

# Every kind and option of voltrix practice --help, and both levels.
help=$("$E2E_BINARY_DIR/voltrix" practice --help)
known=" $(offered "voltrix practice ") $(offered "voltrix practice mixed ") $(offered "voltrix practice --level ") "
kinds=$(sed -n '/^Kinds:/,/^$/s/^  \([a-z-]*\) .*/\1/p' <<<"$help" | sort -u)
options=$(sed -n '/^Options/,/^$/s/^  \(--[a-z]*\) .*/\1/p' <<<"$help" | sort -u)
[ -n "$kinds" ] && [ -n "$options" ] || e2e_fail "no kinds or options read from voltrix practice --help"
for word in $kinds $options textbook mixed; do
  [[ $known == *" $word "* ]] || e2e_fail "the completion does not know '$word' of voltrix practice --help"
done
e2e_pass "the completion knows every kind, option and level of voltrix practice --help"
