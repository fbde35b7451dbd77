#!/usr/bin/env bash
# End to end: the 80x25 screen in a larger terminal stands centred, an odd
# margin's extra column or row on the right and bottom, the margin in the
# terminal's own colours; after a resize it is centred anew, and from a
# terminal too small back to a large one.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

PROGRAM="$E2E_BINARY_DIR/voltrix"
start_voltrix() { e2e_start -s "$1" -- bash -c "cd $(printf '%q' "$E2E_BINARY_DIR") && exec $(printf '%q' "$PROGRAM")"; }
hint_up() { e2e_wait_for "Press <F1> for Help" || e2e_fail "$1"; }

# The text of the screen, the clock masked (it ticks).
text_now() { e2e_capture | sed 's/[ 0-9][0-9]:[0-9][0-9]:[0-9][0-9]/CLOCK/'; }

# The 80x25 screen as a reference, once the wipe has drawn the backdrop and
# the clock has ticked (the menu is complete).
start_voltrix 80x25
hint_up "no main menu at 80x25"
clock_shown() { text_now 2>/dev/null | grep -q "CLOCK"; }
e2e_poll clock_shown || e2e_fail "no clock at 80x25"
reference="$E2E_TMPDIR/reference.txt"
text_now >"$reference"
frame_style="$(e2e_style_at 1 1)"
title_style="$(e2e_style_at 6 28)"

# centred_as WIDTH HEIGHT: the terminal shows the reference's text with a
# margin of (WIDTH-80)/2 columns on the left and (HEIGHT-25)/2 rows on top,
# the rest of the margin, on the right and bottom, blank.
centred_as() {
  local left=$((($1 - 80) / 2)) top=$((($2 - 25) / 2))
  local -a got want
  mapfile -t got < <(text_now)
  mapfile -t want <"$reference"
  [ "${#got[@]}" -eq "$2" ] || return 1
  local row line margin
  for ((row = 0; row < $2; row++)); do
    # (A row the program never wrote to comes without its blanks.)
    line="${got[row]}"
    ((${#line} <= $1)) || return 1
    if ((row < top || row >= top + 25)); then
      [ -z "${line// /}" ] || return 1
    else
      margin="${line:0:left}${line:left+80}"
      [ -z "${margin// /}" ] || return 1
      [ "${line:left:80}" = "${want[row - top]}" ] || return 1
    fi
  done
}

# expect_margin ROW COLUMN: the cell shows the terminal's own colours (a
# cell never written is left out of the capture).
expect_margin() {
  local style
  style="$(e2e_style_at "$1" "$2")"
  case "$style" in
    none | "fg=default bg=default") ;;
    *) e2e_fail "the margin at ($1,$2) is \"$style\"" ;;
  esac
}

# ---- 101x30: 10 columns left, 11 right; 2 rows on top, 3 below ----
start_voltrix 101x30
hint_up "no main menu at 101x30"
e2e_poll centred_as 101 30 || e2e_fail "the screen is not centred at 101x30"
e2e_expect_style 3 11 "$frame_style" "the frame's corner at 101x30"
e2e_expect_style 8 38 "$title_style" "the title at 101x30"
for cell in "1 1" "2 50" "3 10" "3 91" "15 101" "27 5" "28 50" "30 101"; do
  # shellcheck disable=SC2086 # row and column
  expect_margin $cell
done
e2e_pass "centred at 101x30, the margin in the terminal's colours"

# ---- A resize centres it again ----
e2e_resize 90 27
e2e_poll centred_as 90 27 || e2e_fail "not centred again at 90x27"
e2e_expect_style 2 6 "$frame_style" "the frame's corner at 90x27"
expect_margin 1 1
expect_margin 10 3
expect_margin 10 86
e2e_resize 80 25
e2e_poll centred_as 80 25 || e2e_fail "not back in place at 80x25"
e2e_pass "centred again after a resize"

# ---- Too small, then large again ----
e2e_resize 70 20
e2e_wait_for "This one is 70x20." || e2e_fail "no notice at 70x20"
e2e_resize 120 40
e2e_poll centred_as 120 40 || e2e_fail "not centred at 120x40 after the notice"
e2e_expect_style 8 21 "$frame_style" "the frame's corner at 120x40"
e2e_pass "centred after a terminal too small"
