#!/usr/bin/env bash
# How long the program takes to answer again after a storm of keys, in tmux at
# 80x25 (seconds, measured from the last key sent to the answer on screen):
#   paste     300 characters pasted (bracketed, as a terminal pastes) into the RC
#             voltage field, then Enter: the next prompt (the field keeps what fits
#             of 0.5000..., the rest of the paste is refused)
#   menu      400 refused keys in a menu, then one refused key in the RC voltage field,
#             then a digit: the digit in the field (the refusal tunes queued in between)
#   backspace Backspace held for 2 s (60 repeats) in the empty field, then a digit: the digit
# and how much sound a storm queues (seconds of PCM that reach the sound device, an
# ALSA file device here, within 3 s):
#   tune      200 refused keys in the main menu
#   bench/key_storms.sh [program]
# The program defaults to build/voltrix and runs in its own directory, where
# its data files are.
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
E2E_TIMEOUT=120

program="${1:-$E2E_BINARY_DIR/voltrix}"
program="$(bench_program "$program")" || exit 1

# A fresh program, in its RC voltage field.
open_rc_voltage_field() {
  e2e_start_in "$(dirname "$program")" "$program"
  e2e_open_rc_voltage_field
}

# The row of the voltage prompt shows the digit 7 in its field.
field_shows_seven() { e2e_row_holds "$(voltage_row)" "7"; }
voltage_row() { e2e_capture | grep -nF "Voltage (Vs) (600max)" | head -1 | cut -d: -f1; }

open_rc_voltage_field
e2e_tmux set-buffer -b storm "0.5$(printf '0%.0s' $(seq 297))"
e2e_tmux paste-buffer -p -b storm -t "$E2E_TARGET"
e2e_send Enter
start=$(now)
e2e_wait_for "Resistance......" || e2e_fail "no resistance prompt after the paste"
echo "paste: $(elapsed "$start") s"
e2e_expect_cell 13 8 "Vs=500mV"

e2e_start_in "$(dirname "$program")" "$program"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"
e2e_type 2
e2e_wait_for "[1] RC Time Constants" || e2e_fail "no time-constants menu"
e2e_type "$(printf 'x%.0s' $(seq 400))"
sleep 0.5
e2e_type 1
e2e_wait_for "Press any key to continue" || e2e_fail "no RC intro screen"
e2e_type x
e2e_wait_for "Voltage (Vs) (600max)" || e2e_fail "no voltage field"
e2e_send BSpace
e2e_type 7
start=$(now)
e2e_poll field_shows_seven || e2e_fail "the digit never showed"
echo "menu: $(elapsed "$start") s"

open_rc_voltage_field
for _ in $(seq 60); do
  e2e_send BSpace
  sleep 0.033
done
e2e_type 7
start=$(now)
e2e_poll field_shows_seven || e2e_fail "the digit never showed"
echo "backspace: $(elapsed "$start") s"

home="$E2E_TMPDIR/home"
mkdir -p "$home"
printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$home/sound.raw" >"$home/.asoundrc"
e2e_start HOME="$home" -- bash -c "cd $(printf '%q' "$(dirname "$program")") && exec $(printf '%q' "$program")"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"
e2e_type "$(printf 'x%.0s' $(seq 200))"
sleep 3
e2e_type 3
e2e_wait_for_exit "the program did not end on 3"
bytes=$(stat -c %s "$home/sound.raw" 2>/dev/null || echo 0)
awk -v b="$bytes" 'BEGIN { printf "tune: %.2f s of sound queued\n", b / (44100 * 2) }'
