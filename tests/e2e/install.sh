#!/usr/bin/env bash
# End to end: an installed Voltrix runs from anywhere. `cmake --install` into a
# temporary prefix, then the `voltrix` command on its bin/ started from an
# unrelated directory finds its data files (the main menu has its backdrop),
# also through a symbolic link (and a chain of relative ones) found on PATH;
# and the manual page is installed and reads without a warning.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
prefix="$E2E_TMPDIR/prefix"
cmake --install "$E2E_BINARY_DIR" --prefix "$prefix" >/dev/null || e2e_fail "cmake --install failed"
for name in bin/voltrix libexec/voltrix/voltrix share/voltrix/SOLVE.BIN share/voltrix/VOLTRIX.BIN \
  share/voltrix/RCSOLVE.BIN share/voltrix/VOLTRIX.PSL share/voltrix/DCHELP.PSL share/man/man1/voltrix.1; do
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
e2e_wait_for_exit "the installed program did not end on 3"
[ -z "$(ls -A "$elsewhere")" ] || e2e_fail "the installed program wrote into the directory it was started from"
e2e_pass "an installed Voltrix runs from anywhere"

# Through symbolic links: one absolute link, and a chain of relative ones, on PATH.
links="$E2E_TMPDIR/links"
mkdir -p "$links/chain"
ln -s "$prefix/bin/voltrix" "$links/voltrix"
ln -s ../voltrix "$links/chain/voltrix-again"
ln -s chain/voltrix-again "$links/voltrix-chained"
for link in voltrix voltrix-chained; do
  PATH="$links:$PATH" "$link" --version | grep -q '^voltrix ' || e2e_fail "$link --version through a symbolic link"
  e2e_start -- env PATH="$links:$PATH" bash -c "cd $(printf '%q' "$elsewhere") && exec $link"
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu through the link $link"
  e2e_wait_for_row 1 "╔═" || e2e_fail "the program started through $link did not find its backdrop"
done
e2e_pass "the launcher works through symbolic links"

if command -v man >/dev/null 2>&1; then
  page="$(MANWIDTH=80 man -l "$prefix/share/man/man1/voltrix.1" 2>&1)" || e2e_fail "man cannot show the page"
  case "$page" in *warning*) e2e_fail "the manual page has warnings: $page" ;; esac
  for needed in VOLTRIX_SOUND NO_COLOR Ctrl+Z "80 columns by 25 rows" UTF-8 --files; do
    case "$page" in *"$needed"*) ;; *) e2e_fail "the manual page does not mention $needed" ;; esac
  done
  e2e_pass "the manual page is installed and reads"
fi
