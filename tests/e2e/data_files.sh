#!/usr/bin/env bash
# End to end: the data files are only ever read, and nothing about them can
# hang the program or make it write. A copy of the program alone (so that
# nothing is found beside it, and what no directory holds comes from its own
# copies) runs in directories made for each case:
#   - a FIFO, or a link to /dev/tty, in place of a data file: the program
#     starts at once (that file is passed over for the built-in copy), and
#     Ctrl+C or SIGTERM ends it cleanly;
#   - a dangling link and a link to a data file outside the directory: no
#     file is created, none is opened for writing (strace where it works, the
#     files' times always), and the linked file is read;
#   - an empty directory: nothing is left behind, nothing is said;
#   - --files: where each file was taken from ("built in" for the program's
#     own copies), and each file passed over and why: a directory, and a file
#     the user may not read (as another user where the test runs as root);
#   - files by the data files' names that are not ours (a 100-byte SOLVE.BIN,
#     an empty VOLTRIX.PSL): passed over for the built-in copies, shown as
#     such, and named with why by --files; 4000 random bytes are a screen.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export LC_ALL=C.UTF-8

e2e_require_tmux
e2e_require_program

alone="$E2E_TMPDIR/alone"
mkdir -p "$alone"
cp "$E2E_BINARY_DIR/voltrix" "$alone/voltrix"

# start_watched DIR [COMMAND PREFIX...]: in a plain sh, notes the terminal
# modes, runs the lone program in DIR (stderr to a file), notes its status
# and the modes again, and stays.
start_watched() {
  local dir=$1
  shift
  rm -f "$E2E_TMPDIR/before" "$E2E_TMPDIR/after" "$E2E_TMPDIR/status" "$E2E_TMPDIR/stderr"
  e2e_start -- sh -c 'cd "$1" && shift && stty -g >"$0/before"; "$@" 2>"$0/stderr"; echo $? >"$0/status"; stty -g >"$0/after"; exec sleep 120' \
    "$E2E_TMPDIR" "$dir" "$@" "$alone/voltrix"
}
status_written() { [ -s "$E2E_TMPDIR/status" ] && [ -s "$E2E_TMPDIR/after" ]; }
expect_ended() { # expect_ended STATUS WHAT
  e2e_poll status_written || e2e_fail "$2: the program did not end"
  [ "$(cat "$E2E_TMPDIR/status")" = "$1" ] || e2e_fail "$2: status $(cat "$E2E_TMPDIR/status"), expected $1"
  cmp -s "$E2E_TMPDIR/before" "$E2E_TMPDIR/after" || e2e_fail "$2: the terminal modes were not restored"
}
# A directory with every data file but `$1`, which the caller puts in.
directory_without() {
  local dir="$E2E_TMPDIR/case-$RANDOM$RANDOM" name
  mkdir -p "$dir"
  for name in "${e2e_data_files[@]}"; do
    [ "$name" = "$1" ] || cp "$E2E_BINARY_DIR/$name" "$dir/"
  done
  echo "$dir"
}

# ---- A FIFO, a link to the terminal: missing, and no hang ----
for how in "C-c 130" "TERM 143"; do
  set -- $how
  dir="$(directory_without SOLVE.BIN)"
  mkfifo "$dir/SOLVE.BIN"
  start_watched "$dir"
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu with a FIFO for SOLVE.BIN: the start-up hangs"
  e2e_wait_for_row 1 "╔═" || e2e_fail "the built-in backdrop was not taken in place of the FIFO"
  if [ "$1" = C-c ]; then
    e2e_send C-c
  else
    kill -s TERM "$(e2e_child_pid "$(e2e_pane_pid)")"
  fi
  expect_ended "$2" "$1 with a FIFO for SOLVE.BIN"
  e2e_pass "a FIFO for SOLVE.BIN is passed over; $1 ends the program (status $2)"
done
dir="$(directory_without SOLVE.BIN)"
ln -s /dev/tty "$dir/SOLVE.BIN"
start_watched "$dir"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu with SOLVE.BIN a link to /dev/tty"
e2e_wait_for_row 1 "╔═" || e2e_fail "the built-in backdrop was not taken in place of the link to /dev/tty"
e2e_type 3
expect_ended 0 "a link to /dev/tty"
e2e_pass "a link to the terminal for SOLVE.BIN is passed over"

# ---- Links: nothing created, nothing opened for writing ----
dir="$(directory_without SOLVE.BIN)"
outside="$E2E_TMPDIR/outside"
mkdir -p "$outside"
# A backdrop of its own (every cell an X), told apart from the built-in one.
rm "$dir/VOLTRIX.BIN"
for ((cell = 0; cell < 2000; cell++)); do printf 'X\007'; done >"$outside/VOLTRIX.BIN"
ln -s "$outside/VOLTRIX.BIN" "$dir/VOLTRIX.BIN"
ln -s "$outside/created-by-the-program" "$dir/SOLVE.BIN"
touch -d '2001-02-03 04:05:06' "$outside/VOLTRIX.BIN"
times_before="$(stat -c '%Y %Z %s' "$outside/VOLTRIX.BIN")"
listing_before="$(ls -A "$dir" "$outside")"
tracer=()
if command -v strace >/dev/null 2>&1 && strace -f -qq -o /dev/null true 2>/dev/null; then
  # (LeakSanitizer, in the sanitizer build, cannot run under a tracer.)
  tracer=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    strace -f -qq -e trace=open,openat,openat2,creat -o "$E2E_TMPDIR/opens")
fi
start_watched "$dir" "${tracer[@]}"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu with the links"
e2e_type 1
e2e_wait_for "DC CIRCUITS TO SOLVE" || e2e_fail "no DC circuits menu"
e2e_wait_for_row 1 "XXXXXXXXXX" || e2e_fail "the DC backdrop was not read through the link"
e2e_type 4
e2e_wait_for "[3] Return to System" || e2e_fail "no main menu after 4"
e2e_type 3
expect_ended 0 "the links"
[ ! -e "$outside/created-by-the-program" ] || e2e_fail "the dangling link's target was created"
[ "$(ls -A "$dir" "$outside")" = "$listing_before" ] || e2e_fail "files were created: $(ls -A "$dir" "$outside")"
[ "$(stat -c '%Y %Z %s' "$outside/VOLTRIX.BIN")" = "$times_before" ] ||
  e2e_fail "the linked file was changed (modified, changed, size: $(stat -c '%Y %Z %s' "$outside/VOLTRIX.BIN"))"
if [ ${#tracer[@]} -gt 0 ]; then
  grep -qE 'VOLTRIX\.BIN.*O_RDONLY' "$E2E_TMPDIR/opens" || e2e_fail "strace saw no read-only open of VOLTRIX.BIN"
  writes="$(grep -E '\.(BIN|PSL)"' "$E2E_TMPDIR/opens" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(')" &&
    e2e_fail "a data file was opened for writing: $writes"
  e2e_pass "the links: nothing created or changed, every data file opened read-only (strace)"
else
  e2e_pass "the links: nothing created or changed (strace cannot trace here: checked by the files' times)"
fi

# ---- An empty directory ----
empty="$E2E_TMPDIR/empty"
mkdir -p "$empty"
start_watched "$empty"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu in an empty directory"
e2e_wait_for_row 1 "╔═" || e2e_fail "no built-in backdrop in an empty directory"
e2e_type 3
expect_ended 0 "an empty directory"
[ -z "$(ls -A "$empty")" ] || e2e_fail "left behind: $(ls -A "$empty")"
[ "$(ls -A "$alone")" = voltrix ] || e2e_fail "left beside the program: $(ls -A "$alone")"
[ ! -s "$E2E_TMPDIR/stderr" ] || e2e_fail "the program said: $(cat "$E2E_TMPDIR/stderr")"
e2e_pass "an empty directory: the built-in copies, nothing left behind or said"

# ---- --files ----
table="$(cd "$empty" && "$alone/voltrix" --files)" || e2e_fail "--files of the program alone: status $?"
[ "$(grep -c '  built in$' <<<"$table")" = 5 ] || e2e_fail "--files should show five files built in: $table"
grep -qx "  the program's own copies" <<<"$table" || e2e_fail "--files does not say the built-in copies come last: $table"
table="$(cd "$empty" && "$E2E_BINARY_DIR/voltrix" --files)" || e2e_fail "--files beside the built data: status $?"
for name in "${e2e_data_files[@]}"; do
  line="$(grep "^$name " <<<"$table")" || e2e_fail "--files has no line for $name: $table"
  size="$(stat -c %s "$E2E_BINARY_DIR/$name")"
  case "$line" in
    *" $size "*"-rw"*" $E2E_BINARY_DIR/$name") ;;
    *) e2e_fail "--files line of $name lacks its size $size, permissions or place: $line" ;;
  esac
done
e2e_pass "--files: where each data file was found, with its size and permissions, or built in"

# A directory by the name of a data file is passed over, and said so.
dir="$(directory_without SOLVE.BIN)"
mkdir "$dir/SOLVE.BIN"
table="$(cd "$dir" && "$alone/voltrix" --files)" || e2e_fail "--files with a directory for SOLVE.BIN: status $?"
grep -q '^SOLVE.BIN .*  built in$' <<<"$table" || e2e_fail "SOLVE.BIN should be built in: $table"
grep -qx "  $dir/SOLVE.BIN: not a regular file" <<<"$table" || e2e_fail "the directory is not named as passed over: $table"
grep -q "^VOLTRIX.BIN .*  $dir/VOLTRIX.BIN\$" <<<"$table" || e2e_fail "VOLTRIX.BIN should be found in $dir: $table"
e2e_pass "--files: a directory by a data file's name is passed over"

# A file the user may not read is not found, whatever stat says of it: as a
# user other than root (root reads anything), where the test runs as root.
dir="$(directory_without SOLVE.BIN)"
cp "$E2E_BINARY_DIR/SOLVE.BIN" "$dir/SOLVE.BIN"
chmod 000 "$dir/SOLVE.BIN"
as_user=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null 2>&1 || e2e_fail "running as root, and no setpriv to give it up"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod o+rx "$E2E_TMPDIR" "$alone" "$dir"
fi
table="$(cd "$dir" && "${as_user[@]}" "$alone/voltrix" --files)" || e2e_fail "--files with SOLVE.BIN unreadable: status $?"
grep -q '^SOLVE.BIN .*  built in$' <<<"$table" || e2e_fail "an unreadable SOLVE.BIN was taken: $table"
grep -qx "  $dir/SOLVE.BIN: no permission" <<<"$table" || e2e_fail "the unreadable file is not named as passed over: $table"
e2e_pass "--files: a file the user may not read is passed over for no permission"

# ---- Files that are not ours ----
dir="$(directory_without SOLVE.BIN)"
head -c 100 /dev/urandom >"$dir/SOLVE.BIN"
: >"$dir/VOLTRIX.PSL"
table="$(cd "$dir" && "$alone/voltrix" --files)" || e2e_fail "--files with stray files: status $?"
grep -q '^SOLVE.BIN .*  built in$' <<<"$table" || e2e_fail "the 100-byte SOLVE.BIN was taken: $table"
grep -q '^VOLTRIX.PSL .*  built in$' <<<"$table" || e2e_fail "the empty VOLTRIX.PSL was taken: $table"
grep -qx "  $dir/SOLVE.BIN: 100 bytes, where a screen image has 4000" <<<"$table" ||
  e2e_fail "--files does not say why the 100-byte SOLVE.BIN was passed over: $table"
grep -qx "  $dir/VOLTRIX.PSL: 0 bytes, shorter than the 3735-byte header of a screen library" <<<"$table" ||
  e2e_fail "--files does not say why the empty VOLTRIX.PSL was passed over: $table"
start_watched "$dir"
e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu with stray data files"
e2e_wait_for_row 1 "╔═" || e2e_fail "the built-in backdrop was not taken in place of the 100-byte SOLVE.BIN"
e2e_type 1
e2e_wait_for "[1]  Series Circuits" || e2e_fail "no DC circuits menu with stray data files"
e2e_type 1
e2e_wait_for "SERIES CIRCUIT  ·  5 RESISTORS" ||
  e2e_fail "the built-in library was not taken in place of the empty VOLTRIX.PSL: no series intro"
e2e_send Escape
e2e_wait_for "[1]  Series Circuits" || e2e_fail "no way back to the DC circuits menu"
e2e_type 4
e2e_wait_for "[3] Return to System" || e2e_fail "no main menu after 4"
e2e_type 3
expect_ended 0 "stray data files"
e2e_pass "a 100-byte SOLVE.BIN and an empty VOLTRIX.PSL are passed over for the built-in copies, and said why"

head -c 4000 /dev/urandom >"$dir/SOLVE.BIN"
table="$(cd "$dir" && "$alone/voltrix" --files)" || e2e_fail "--files with 4000 random bytes: status $?"
grep -q "^SOLVE.BIN .*  $dir/SOLVE.BIN\$" <<<"$table" || e2e_fail "4000 random bytes were not taken as SOLVE.BIN: $table"
e2e_pass "4000 random bytes are a screen image, and taken"
