#!/usr/bin/env bash
# End to end: a process loads no library it does not use. `voltrix solve`
# loads neither ALSA nor (where the build linked them in from their static
# libraries) ncursesw and tinfo; the full-screen program loads ALSA when its
# sound starts, and not at all with VOLTRIX_SOUND=off. The dynamic loader says
# what it loaded (LD_DEBUG=files).

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program
program="$E2E_BINARY_DIR/voltrix"

# loaded FILE...: the libraries a loader's report names as loaded, one a line.
loaded() { sed -n 's/.*file=\([^ ]*\) .*\(needed\|loaded\) by.*/\1/p' "$@" | sed 's/\.so.*//' | sort -u; }

LD_DEBUG=files "$program" solve --json parallel --volts 12 100 300 2>"$E2E_TMPDIR/solve.ld" >/dev/null ||
  e2e_fail "voltrix solve: status $?"
solve_loaded=$(loaded "$E2E_TMPDIR/solve.ld")
[ -n "$solve_loaded" ] || e2e_fail "no loader report from voltrix solve: $(head -3 "$E2E_TMPDIR/solve.ld")"
grep -qx 'libasound' <<<"$solve_loaded" && e2e_fail "voltrix solve loads ALSA: $solve_loaded"
if ldd "$program" | grep -q 'libncursesw\|libtinfo'; then
  echo "note: this build takes ncursesw and tinfo shared (no static libraries): not checked"
else
  grep -qx 'libncursesw\|libtinfo' <<<"$solve_loaded" && e2e_fail "voltrix solve loads curses: $solve_loaded"
fi
e2e_pass "voltrix solve loads $(paste -sd' ' - <<<"$solve_loaded")"

# The full-screen program, its sound on and off: the report of each process
# (LD_DEBUG_OUTPUT adds the pid), read once the main menu is up.
for sound in alsa off; do
  mkdir -p "$E2E_TMPDIR/$sound"
  e2e_start VOLTRIX_SOUND="$sound" LD_DEBUG=files LD_DEBUG_OUTPUT="$E2E_TMPDIR/$sound/ld" -- \
    bash -c "cd $(printf '%q' "$E2E_BINARY_DIR") && exec ./voltrix"
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "VOLTRIX_SOUND=$sound: no main menu"
  # The sound thread loads the library as it starts, beside the first screen.
  if [ "$sound" = alsa ]; then
    e2e_poll grep -qs 'file=libasound' "$E2E_TMPDIR/$sound"/ld.* || e2e_fail "the sound did not load ALSA"
  else
    grep -qs 'file=libasound' "$E2E_TMPDIR/$sound"/ld.* && e2e_fail "VOLTRIX_SOUND=off loaded ALSA"
  fi
  e2e_tmux kill-session -t "$E2E_TARGET"
done
e2e_pass "the full-screen program loads ALSA when its sound starts, and not with VOLTRIX_SOUND=off"
