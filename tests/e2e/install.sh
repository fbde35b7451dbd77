#!/usr/bin/env bash
# End to end: an installed Voltrix runs from anywhere. `cmake --install` into a
# temporary prefix (any prefix: the program finds share/voltrix from its own
# place), then the `voltrix` on its bin/, started from an unrelated directory,
# takes its data files from the installed data directory (not its built-in
# copies), also through a symbolic link (and a chain of relative ones) found
# on PATH; a data file in the user's own directory comes first; the manual
# page reads without a warning, and the bash completion is there.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
prefix="$E2E_TMPDIR/prefix"
cmake --install "$E2E_BINARY_DIR" --prefix "$prefix" >/dev/null || e2e_fail "cmake --install failed"
for name in bin/voltrix share/voltrix/SOLVE.BIN share/voltrix/VOLTRIX.BIN share/voltrix/RCSOLVE.BIN \
  share/voltrix/VOLTRIX.PSL share/voltrix/DCHELP.PSL share/man/man1/voltrix.1.gz \
  share/bash-completion/completions/voltrix share/doc/voltrix/copyright share/doc/voltrix/changelog.gz; do
  [ -e "$prefix/$name" ] || e2e_fail "the install has no $name"
done
[ "$(ls -A "$prefix/bin")" = voltrix ] || e2e_fail "bin/ holds more than the program: $(ls -A "$prefix/bin")"
"$prefix/bin/voltrix" --version | grep -q '^voltrix ' || e2e_fail "voltrix --version of the installed program"

# files_from DIRECTORY TABLE: every data file of the --files TABLE was found in DIRECTORY.
files_from() {
  local name
  for name in "${e2e_data_files[@]}"; do
    grep -q "^$name .*  $1/$name\$" <<<"$2" || e2e_fail "$name was not taken from $1: $2"
  done
}

elsewhere="$E2E_TMPDIR/elsewhere"
mkdir -p "$elsewhere"
files_from "$prefix/share/voltrix" "$(cd / && "$prefix/bin/voltrix" --files)"
e2e_start_in "$elsewhere" "$prefix/bin/voltrix"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu from the installed program"
e2e_wait_for_row 1 "╔═" || e2e_fail "the installed program shows no backdrop"
e2e_type 3
e2e_wait_for_exit "the installed program did not end on 3"
[ -z "$(ls -A "$elsewhere")" ] || e2e_fail "the installed program wrote into the directory it was started from"
e2e_pass "an installed Voltrix takes its data from share/voltrix from anywhere"

# The user's own SOLVE.BIN (every cell an X) comes before the installed one.
own="$E2E_TMPDIR/own"
mkdir -p "$own"
for ((cell = 0; cell < 2000; cell++)); do printf 'X\007'; done >"$own/SOLVE.BIN"
table="$(cd "$own" && "$prefix/bin/voltrix" --files)"
grep -q "^SOLVE.BIN .*  $own/SOLVE.BIN\$" <<<"$table" || e2e_fail "the user's SOLVE.BIN was not taken first: $table"
e2e_start_in "$own" "$prefix/bin/voltrix"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu with the user's own SOLVE.BIN"
e2e_wait_for_row 1 "XXXXXXXXXX" || e2e_fail "the user's own SOLVE.BIN is not the backdrop"
e2e_type 3
e2e_pass "a data file in the user's directory comes first"

# Through symbolic links: one absolute link, and a chain of relative ones, on PATH.
links="$E2E_TMPDIR/links"
mkdir -p "$links/chain"
ln -s "$prefix/bin/voltrix" "$links/voltrix"
ln -s ../voltrix "$links/chain/voltrix-again"
ln -s chain/voltrix-again "$links/voltrix-chained"
for link in voltrix voltrix-chained; do
  files_from "$prefix/share/voltrix" "$(cd "$elsewhere" && PATH="$links:$PATH" "$link" --files)"
  e2e_start -- env PATH="$links:$PATH" bash -c "cd $(printf '%q' "$elsewhere") && exec $link"
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu through the link $link"
  e2e_wait_for_row 1 "╔═" || e2e_fail "the program started through $link shows no backdrop"
done
e2e_pass "the installed program finds its data through symbolic links"

if command -v man >/dev/null 2>&1; then
  page="$(MANWIDTH=80 man -l "$prefix/share/man/man1/voltrix.1.gz" 2>&1)" || e2e_fail "man cannot show the page"
  case "$page" in *warning*) e2e_fail "the manual page has warnings: $page" ;; esac
  for needed in VOLTRIX_SOUND NO_COLOR Ctrl+Z "80 columns by 24 rows" UTF-8 --files "built in"; do
    case "$page" in *"$needed"*) ;; *) e2e_fail "the manual page does not mention $needed" ;; esac
  done
  e2e_pass "the manual page is installed and reads"
fi

completion="$(bash -c 'source "$1" && complete -p voltrix' _ "$prefix/share/bash-completion/completions/voltrix")" ||
  e2e_fail "the installed completion does not load"
[ "$completion" = "complete -F _voltrix voltrix" ] || e2e_fail "the installed completion is not for voltrix: $completion"
e2e_pass "the bash completion is installed"
