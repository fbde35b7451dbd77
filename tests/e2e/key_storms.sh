#!/usr/bin/env bash
# End to end: a paste of 300 characters into a field. The keyboard buffer
# keeps 15 keys and drops the rest, the refused ones share their chirps, so
# the program answers at once: the Enter typed after the paste brings the next
# prompt within a second (it used to take most of a minute), with the field
# holding what fitted of the paste (0.5000 V).

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

e2e_start_in "$E2E_BINARY_DIR" "$E2E_BINARY_DIR/voltrix"
e2e_open_rc_voltage_field

e2e_type "0.5$(printf '0%.0s' $(seq 297))"
e2e_send Enter
start=$(date +%s%N)
e2e_wait_for "Resistance......" || e2e_fail "no resistance prompt after the paste"
took_ms=$((($(date +%s%N) - start) / 1000000))
[ "$took_ms" -le 1000 ] || e2e_fail "the next prompt came $took_ms ms after the paste (more than a second)"
e2e_expect_cell 13 8 "Vs=500mV"
e2e_pass "a 300-character paste into a field: the next prompt after $took_ms ms"
