#!/usr/bin/env bash
# End to end: an installed Voltrix runs from anywhere. `cmake --install` into a
# temporary prefix, then the `voltrix` command on its bin/ started from an
# unrelated directory finds its data files (the main menu has its backdrop).

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
prefix="$E2E_TMPDIR/prefix"
cmake --install "$E2E_BINARY_DIR" --prefix "$prefix" >/dev/null || e2e_fail "cmake --install failed"
for name in bin/voltrix libexec/voltrix/voltrix share/voltrix/SOLVE.BIN share/voltrix/VOLTRIX.BIN \
  share/voltrix/RCSOLVE.BIN share/voltrix/VOLTRIX.PSL share/voltrix/DCHELP.PSL; do
  [ -e "$prefix/$name" ] || e2e_fail "the install has no $name"
done
"$prefix/bin/voltrix" --version | grep -q '^voltrix ' || e2e_fail "voltrix --version through the launcher"

elsewhere="$E2E_TMPDIR/elsewhere"
mkdir -p "$elsewhere"
e2e_start_in "$elsewhere" "$prefix/bin/voltrix"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu from the installed program"
# The backdrop's frame on row 1 comes from SOLVE.BIN in the data directory.
e2e_wait_for_row 1 "╔═" || e2e_fail "the installed program did not find its backdrop"
e2e_type 3
[ -z "$(ls -A "$elsewhere")" ] || e2e_fail "the installed program wrote into the directory it was started from"
e2e_pass "an installed Voltrix runs from anywhere"
