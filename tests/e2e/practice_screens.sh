#!/usr/bin/env bash
# End to end: practice on the screen, tried as a student would. For each
# level a worksheet of ten mixed problems is printed with its key by
# `voltrix practice mixed --answers`. The student goes into practice from the
# main menu (4, mixed, the level), leaves the problem drawn there, and types
# each problem of the sheet by its name: the screen sets the sheet's problem
# (its name, the quantities it asks, a current it gives), and the sheet's
# answers are marked right on it. One problem in three is answered right at
# once; one has its first answer a thousand off, the slip named on the
# bottom row, then right; one has its first answer wrong twice, which shows
# the working with the asked steps marked. The panel's score at the end is
# the student's own count. Last, P after a solution sets one like it.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

voltrix="$E2E_BINARY_DIR/voltrix"

# typed TEXT: an answer as the key writes it ("470.000 µs", "1.930kΩ",
# "15.00mW") as a student types it into a field of eight: the blanks, the
# unit's symbol and the zeros at the end of the decimals dropped, µ as u;
# minutes keep their "min".
typed() {
  local t="${1// /}" number suffix
  t="${t//µ/u}"
  case "$t" in
    *min) ;;
    *Ω) t="${t%Ω}" ;;
    *V | *A | *W | *s) t="${t%[VAWs]}" ;;
  esac
  number="${t%%[!0-9.-]*}"
  suffix="${t#"$number"}"
  if [[ "$number" == *.* ]]; then
    number="${number%"${number##*[!0]}"}"
    number="${number%.}"
  fi
  printf '%s%s' "$number" "$suffix"
}

# slipped TYPED OHMS: the same answer a thousand off, by its prefix letter
# (k and M for ohms, p n u m for the rest); nothing for minutes.
slipped() {
  local t="$1"
  case "$t" in
    *min) return 1 ;;
    *p) printf '%sn' "${t%p}" ;;
    *n) printf '%su' "${t%n}" ;;
    *u) printf '%sm' "${t%u}" ;;
    *m) printf '%s' "${t%m}" ;;
    *k) printf '%sM' "${t%k}" ;;
    *M) printf '%sk' "${t%M}" ;;
    *) if [ "$2" = ohms ]; then printf '%sk' "$t"; else printf '%sm' "$t"; fi ;;
  esac
}

# field_says QUANTITY TEXT: the panel's field of QUANTITY shows TEXT beside it.
field_says() { e2e_capture | grep -F -- " $1 = ►" | grep -qF -- "$2"; }
wait_mark() { e2e_poll field_says "$1" "$2" || e2e_fail "$name: $1 never showed \"$2\""; }
bottom_says() { e2e_row_holds 25 "$1"; }

# answer QUANTITY TEXT MARK: types TEXT into QUANTITY's field and waits for MARK.
answer() {
  e2e_poll field_says "$1" "◄" || e2e_fail "$name: no field for $1"
  e2e_type "$2"
  e2e_send Enter
  wait_mark "$1" "$3"
}

# type_name NAME: N and the name in pieces, each waited for in the field.
type_name() {
  local rest="$1" shown=""
  e2e_type N
  e2e_wait_for "Name ►" || e2e_fail "N asked no name"
  while [ -n "$rest" ]; do
    e2e_type "${rest:0:10}"
    shown="$shown${rest:0:10}"
    rest="${rest:10}"
    e2e_wait_for "►$shown" || e2e_fail "the name field never showed $shown"
  done
  e2e_send Enter
}

# level KEY WORD: a session of the sheet of ten mixed problems at the level
# WORD, chosen by KEY in the level menu.
level() {
  local key="$1" word="$2" sheet line i=0 right=0 answered=0 streak=0
  sheet="$("$voltrix" practice mixed --level "$word" --count 10 --seed 39 --answers)" ||
    e2e_fail "voltrix practice printed no sheet"
  e2e_type 4
  e2e_wait_for "PRACTICE PROBLEMS" || e2e_fail "no practice menu"
  e2e_type 9
  e2e_wait_for "MIXED: EACH KIND IN TURN" || e2e_fail "no level menu for mixed"
  e2e_type "$key"
  e2e_wait_row 4 "[ Practice ]"
  e2e_wait_row 25 "F1 help · Esc back · Enter accept"
  # The problem drawn is left: Esc in its empty field, its answers open.
  e2e_send Escape
  e2e_wait_row 25 "R next · W working · N name · F1 help · Esc back"
  local keyed=()
  # Each problem's answers on one line: a long one goes on under it.
  mapfile -t keyed < <(printf '%s\n' "$sheet" | sed -n '/^Answers$/,$p' | awk '
    /^ *[0-9]+\. / { if (entry != "") print entry; entry = $0; next }
    /^ +voltrix solve/ { next }
    /^ +/ { sub(/^ +/, " "); entry = entry $0 }
    END { if (entry != "") print entry }')
  for line in "${keyed[@]}"; do
    [[ "$line" =~ ^\ *([0-9]+)\.\ ([a-z-]+-[0-9]+):\ (.*)$ ]] || continue
    i=$((i + 1))
    name="${BASH_REMATCH[2]}"
    local answers="${BASH_REMATCH[3]}" items=() item q text way first=1
    IFS=$'\n' read -r -d '' -a items < <(printf '%s' "$answers" | sed 's/, /\n/g' && printf '\0')
    type_name "$name"
    e2e_wait_row 5 "$name"
    # The sheet's problem: what it asks, and a current given that the picture lacks.
    for item in "${items[@]}"; do
      e2e_poll field_says "${item%% = *}" "◄" || e2e_fail "$name: the panel asks no ${item%% = *}"
    done
    if printf '%s\n' "$sheet" | grep -A3 -E "^ *$i\. $name\$" | grep -q "drives\|A current of"; then
      local current
      current="$(printf '%s\n' "$sheet" | grep -A3 -E "^ *$i\. $name\$" | grep -oE '(drives|current of) [0-9.]+[pnµm]?A' | head -1)"
      e2e_shows "Given  IT = ${current##* }" || e2e_fail "$name: the panel gives no current ${current##* }"
    fi
    way=$((i % 3))
    for item in "${items[@]}"; do
      q="${item%% = *}"
      text="$(typed "${item#* = }")"
      local kind=value
      [[ "$item" == *Ω* ]] && kind=ohms
      if [ "$first" = 1 ] && [ "$way" = 2 ] && slip="$(slipped "$text" "$kind")"; then
        answer "$q" "$slip" "X wrong, again"
        e2e_poll bottom_says "check the prefix" || e2e_fail "$name: the slip of $q was not named"
        answer "$q" "$text" "√ right"
        right=$((right + 1)) answered=$((answered + 1)) streak=1
      elif [ "$first" = 1 ] && [ "$way" = 0 ] && slip="$(slipped "$text" "$kind")"; then
        answer "$q" "1234" "X wrong, again"
        e2e_type "$slip"
        e2e_send Enter
        e2e_wait_row 25 "Press any key to continue"
        e2e_wait_row 24 "check the prefix"
        e2e_type x
        e2e_wait_for "► The steps of what was asked" || e2e_fail "$name: no working after two wrong tries"
        e2e_send Escape
        answered=$((answered + 1)) streak=0
        break
      else
        answer "$q" "$text" "√ right"
        right=$((right + 1)) answered=$((answered + 1)) streak=$((streak + 1))
      fi
      first=0
    done
    e2e_wait_row 25 "R next · W working · N name · F1 help · Esc back"
    e2e_wait_row 18 "Score: $right of $answered right   Streak: $streak"
  done
  [ "$i" = 10 ] || e2e_fail "the $word sheet held $i problems, not 10"
  e2e_pass "ten mixed problems at the $word level typed by name: right, slips named, wrong twice; score $right of $answered"
  e2e_send Escape
  e2e_wait_for "PRACTICE PROBLEMS" || e2e_fail "Esc did not go back to the practice menu"
  e2e_type 0
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "0 did not go back to the main menu"
}

E2E_TIMEOUT=15
e2e_start VOLTRIX_SOUND=off -- bash -c "cd $(printf '%q' "$E2E_BINARY_DIR") && exec ./voltrix"
e2e_wait_for "[4] Practice Problems" || e2e_fail "no practice item in the main menu"
name="textbook"
level 1 textbook
name="mixed"
level 2 mixed

# P after a solution: one like it, a series problem solved for I.
name="P"
e2e_type 1
e2e_wait_for "[1]  Series Circuits" || e2e_fail "no DC circuits menu"
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no series intro"
e2e_type x
e2e_answer "Number of Resistors (2 to 5)" 2
e2e_wait_for "Variable to solve for" || e2e_fail "no choice of V, I or Rx"
e2e_type I
e2e_answer "Voltage in Volts, mV, uV, nV" 10
e2e_answer "R1=" 1k
e2e_answer "R2=" 4k
e2e_wait_for "P  practise one like this" || e2e_fail "no P tab beside W"
e2e_type p
e2e_wait_row 4 "[ Practice ]"
e2e_wait_row 5 "series-textbook-"
e2e_poll field_says IT "◄" || e2e_fail "P set no series problem asking the current"
e2e_pass "P after a series solution for I sets a series problem for I"
