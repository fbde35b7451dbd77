#!/usr/bin/env bash
# The terminal front end, end to end: voltrix-probe in tmux at 80x25.
# Keys arrive as their DOS codes (under tmux-256color and xterm-256color,
# modified keys, unknown sequences as one refused key, mouse reports as
# nothing), attributes show their colours (256 and 8 colours, and monochrome
# with NO_COLOR), a small pane gets the size notice and the screen comes back
# intact, and Ctrl+C and SIGTERM leave a working shell with its terminal modes
# as they were and the terminal's own cursor shape.
source "$(dirname "$0")/lib.sh"
e2e_require_tmux

PROBE="$E2E_BINARY_DIR/tests/voltrix-probe"
[ -x "$PROBE" ] || { echo "FAIL: $PROBE is not built" >&2; exit 1; }

start_probe() {
  e2e_start "$@" -- "$PROBE"
  e2e_wait_for_row 6 " Keys received: 0" || e2e_fail "the probe did not come up"
}

received=0
# expect_key [-l TEXT | -H HEX... --] KEY CODES: sends a tmux key (or literal
# text, or raw bytes) and checks the probe saw one key of those DOS codes.
expect_key() {
  if [ "$1" = "-l" ]; then
    e2e_type "$2"
    shift
  elif [ "$1" = "-H" ]; then
    shift
    local bytes=()
    while [ "$1" != "--" ]; do bytes+=("$1"); shift; done
    e2e_send -H "${bytes[@]}"
  else
    e2e_send "$1"
  fi
  received=$((received + 1))
  e2e_wait_for_row 6 " Keys received: $received" || e2e_fail "key $1 did not arrive"
  e2e_poll last_key_is "$2" || e2e_fail "key $1 should arrive as \"$2\", not as: $(e2e_row 4)"
}

# last_key_is CODES: row 4 names that key. (Some terminal entries clear the
# rest of a line rather than write blanks, so trailing blanks are not relied on.)
last_key_is() {
  local row
  row="$(e2e_row 4 2>/dev/null)"
  row="${row%"${row##*[! ]}"}"
  [ "$row" = " Last key: $1" ]
}

# Column of the palette cell for foreground f (0-15).
palette_column() { echo $((17 + $1 * 3)); }

# ---- Keys, 256 colours ----
start_probe
expect_key F1 "0 59"
expect_key Home "0 71"
expect_key Left "0 75"
expect_key Right "0 77"
expect_key End "0 79"
expect_key DC "0 83"
expect_key C-Left "0 115"
expect_key C-Right "0 116"
expect_key M-n "0 49"
expect_key M-m "0 50"
expect_key M-, "0 51"
expect_key M-. "0 52"
expect_key Enter "13"
expect_key BSpace "8"
expect_key C-h "8"
expect_key Escape "27"
expect_key a "97"
expect_key 1 "49"
expect_key -l "Ω" "234"
expect_key -l "î" "0 49"  # Alt+N as a default xterm sends it, with the meta bit
e2e_wait_for " Cursor: underline" || e2e_fail "the cursor should start as an underline"
expect_key IC "0 82"
e2e_wait_for " Cursor: block" || e2e_fail "Ins should switch the cursor to a block"
e2e_pass "every key arrives as its DOS code"


# Keys typed while the program sleeps without waiting for keys come afterwards.
e2e_send s
e2e_wait_for "Sleeping for a second" || e2e_fail "the probe should say it sleeps"
e2e_send x y
received=$((received + 3))
e2e_wait_for_row 6 " Keys received: $received" || e2e_fail "keys typed during a sleep were lost"
e2e_wait_for "[0 82] [115] [120] [121] " || e2e_fail "keys typed during a sleep came out of order"
e2e_pass "keys typed during a sleep are kept"

# Modified keys, as tmux sends them, get the PC's codes for them.
expect_key S-F5 "0 88"
expect_key C-Up "0 141"
expect_key M-Left "0 155"
expect_key C-Home "0 119"
expect_key S-Left "0 75"
# A key without a DOS code, and a sequence we do not know, are one key each
# (a screen refuses it), never text.
expect_key -H 1b 5b 32 35 7e -- "0 0"
expect_key -H 1b 5b 31 3b 35 58 -- "0 0"
# A mouse report is no key: the key after it is the next one received.
e2e_send -H 1b 5b 3c 30 3b 31 30 3b 35 4d
expect_key a "97"
e2e_pass "modified keys, unknown sequences and mouse reports"

# ---- Glyphs ----
glyphs="$(e2e_row 19)"
case "$glyphs" in
  *"☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂░▒▓█─═╔╗╚╝Ωµ°é"*"[ ]"*) ;;
  *) e2e_fail "code page 437 glyphs are wrong: $glyphs" ;;
esac
e2e_pass "code page 437 glyphs, code 0 as a blank"

# ---- Colours, 256 ----
e2e_expect_style 9 "$(palette_column 7)" "fg=38;5;248 bg=48;5;16" "07 light grey on black"
e2e_expect_style 9 "$(palette_column 15)" "fg=38;5;231 bg=48;5;16" "0F white on black"
e2e_expect_style 10 "$(palette_column 15)" "fg=38;5;231 bg=48;5;19" "1F white on blue"
e2e_expect_style 13 "$(palette_column 14)" "fg=38;5;227 bg=48;5;124" "4E yellow on red"
e2e_expect_style 12 "$(palette_column 4)" "fg=38;5;124 bg=48;5;37" "34 red on cyan"
e2e_expect_style 16 "$(palette_column 0)" "fg=38;5;16 bg=48;5;248" "70 black on light grey"
e2e_expect_style 17 "$(palette_column 12)" "fg=38;5;203 bg=48;5;16 blink" "8C blinking light red"
e2e_pass "attributes in 256 colours"

# ---- Size notice and redraw ----
before="$E2E_TMPDIR/before.txt"
e2e_capture -e >"$before"
e2e_resize 70 20
e2e_wait_for "Voltrix needs a terminal of at least 80x24." || e2e_fail "no size notice at 70x20"
e2e_wait_for "This one is 70x20." || e2e_fail "the notice should give the size found"
e2e_resize 80 25
e2e_wait_for_screen "$before" -e || e2e_fail "the screen did not come back intact at 80x25"
e2e_pass "size notice at 70x20, the screen intact at 80x25"

# ---- TERM=xterm-256color, whose entry does not know tmux's Home and End ----
start_probe TERM=xterm-256color
received=0
expect_key Home "0 71"
expect_key End "0 79"
expect_key IC "0 82"
expect_key DC "0 83"
expect_key F1 "0 59"
expect_key C-Left "0 115"
expect_key C-Right "0 116"
e2e_pass "Home, End and the rest under TERM=xterm-256color"

# ---- 8 colours (TERM=screen: 64 colour pairs, no kLFT5) ----
start_probe TERM=screen
e2e_wait_for "Mode: 8 colours" || e2e_fail "TERM=screen should give 8 colours"
e2e_expect_style 9 "$(palette_column 7)" "fg=37 bg=40" "07 in 8 colours"
e2e_expect_style 10 "$(palette_column 15)" "fg=37 bg=44 bold" "1F in 8 colours: bright is bold"
e2e_expect_style 13 "$(palette_column 14)" "fg=33 bg=41 bold" "4E in 8 colours"
e2e_expect_style 16 "$(palette_column 0)" "fg=30 bg=47" "70 in 8 colours"
e2e_expect_style 9 "$(palette_column 8)" "fg=37 bg=40" "08 in 8 colours: dark grey is light grey, not bold black"
e2e_expect_style 16 "$(palette_column 8)" "fg=30 bg=47 bold" "78 in 8 colours: bold black on light grey"
received=0
expect_key C-Left "0 115"
expect_key C-Right "0 116"
expect_key Home "0 71"
e2e_pass "8 colours, and Ctrl+arrows where the entry has no kLFT5"

# ---- No sound device: one bell per chirp ----
mkdir -p "$E2E_TMPDIR/home"
echo 'pcm.!default { type hw card 31 }' >"$E2E_TMPDIR/home/.asoundrc"
bells="$E2E_TMPDIR/bells"
: >"$bells"
start_probe HOME="$E2E_TMPDIR/home"
e2e_tmux set-hook -g alert-bell "run-shell 'echo bell >> $bells'"
bell_count() { wc -l <"$bells" | tr -d ' '; }
wait_for_bells() {
  local tries=$((E2E_TIMEOUT * 10))
  until [ "$(bell_count)" -ge "$1" ] || [ $tries -eq 0 ]; do sleep 0.1; tries=$((tries - 1)); done
}
received=0
# A chirp is three tones queued one by one; each chirp must ring once, not thrice.
for chirp in 1 2; do
  expect_key b "98"
  expect_key z "122"  # the probe takes it once the chirp has sounded
  wait_for_bells "$chirp"
  sleep 0.3  # a pause between two chirps, and time for a stray bell to show
done
[ "$(bell_count)" -eq 2 ] || e2e_fail "two chirps without a sound device should ring 2 bells, rang $(bell_count)"
e2e_tmux set-hook -gu alert-bell
e2e_pass "without a sound device, one bell per chirp"

# ---- A terminal without colours ----
start_probe TERM=vt100
e2e_wait_for "Monochrome: yes" || e2e_fail "a terminal without colours should count as monochrome"
codes="$(e2e_colour_codes | sort -u | tr '\n' ' ')"
[ -z "$codes" ] || e2e_fail "colours on vt100: SGR $codes"
e2e_pass "no colours on vt100: monochrome"

# ---- Monochrome ----
start_probe NO_COLOR=1
e2e_wait_for "Monochrome: yes" || e2e_fail "NO_COLOR=1 should make the display monochrome"
codes="$(e2e_colour_codes | sort -u | tr '\n' ' ')"
[ -z "$codes" ] || e2e_fail "colours with NO_COLOR=1: SGR $codes"
e2e_expect_style 9 "$(palette_column 7)" "fg=default bg=default" "07 normal"
e2e_expect_style 9 "$(palette_column 15)" "fg=default bg=default bold" "0F bright"
e2e_expect_style 9 "$(palette_column 1)" "fg=default bg=default underline" "01 underline"
e2e_expect_style 16 "$(palette_column 0)" "fg=default bg=default reverse" "70 reverse"
e2e_expect_style 17 "$(palette_column 7)" "fg=default bg=default blink" "87 blink"
e2e_pass "monochrome without colours"

# ---- Ctrl+C and SIGTERM leave a working shell ----
e2e_start_shell
e2e_shell_run 'ulimit -c 0; before=$(stty -g)' || e2e_fail "the shell does not run commands"

# probe_from_shell WHAT: clears the shell's screen and runs the probe from it
# (its end is waited for by e2e_shell_status); fails with WHAT when it does
# not come up.
probe_from_shell() {
  e2e_shell_type "clear; $(printf '%q' "$PROBE")"
  e2e_wait_for_row 6 " Keys received: 0" || e2e_fail "$1"
}
# probe_ended STATUS WHAT: the probe has ended with STATUS.
probe_ended() {
  e2e_shell_status || e2e_fail "$2: the probe did not end"
  [ "$e2e_status" = "$1" ] || e2e_fail "$2: status $e2e_status, expected $1"
}

# expect_modes_restored WHY: the shell's terminal modes are as they were
# before the probe ran.
expect_modes_restored() {
  e2e_shell_run '[ "$(stty -g)" = "$before" ]' || e2e_fail "$1: the shell did not answer"
  [ "$e2e_status" = 0 ] || e2e_fail "$1"
}

probe_from_shell "the probe did not start from the shell"
e2e_send C-c
probe_ended 130 "Ctrl+C (the status of SIGINT)"
expect_modes_restored "Ctrl+C left the terminal modes changed"
e2e_shell_run 'echo ok-$((1 + 1))' || e2e_fail "the shell does not work after Ctrl+C"
e2e_has_line "ok-2" || e2e_fail "the shell does not work after Ctrl+C"
e2e_pass "Ctrl+C leaves a working shell"

probe_from_shell "the probe did not start again"
probe_pid="$(e2e_child_pid "$(e2e_pane_pid)")" || e2e_fail "cannot find the probe's process"
kill -TERM "$probe_pid"
probe_ended 143 "SIGTERM (128 + 15)"
expect_modes_restored "SIGTERM left the terminal modes changed"
if e2e_capture | grep -q "ALSA"; then e2e_fail "ALSA wrote to the screen"; fi
e2e_pass "SIGTERM restores the terminal and ends with 128 + 15"

# A fatal signal (as an uncaught error's abort) still gives the terminal back.
probe_from_shell "the probe did not start a third time"
probe_pid="$(e2e_child_pid "$(e2e_pane_pid)")" || e2e_fail "cannot find the probe's process"
kill -ABRT "$probe_pid"
probe_ended 134 "SIGABRT (128 + 6)"
expect_modes_restored "SIGABRT left the terminal modes changed"
e2e_pass "a fatal signal restores the terminal"

# ---- What the terminal is left with, read from the bytes the probe sent ----
# The terminal's own cursor shape (DECSCUSR 0, not the steady block of Se),
# and bracketed paste turned on while the probe runs and off at the end, on
# the normal way out and on the emergency one.
# last_match LOG PATTERN: the last text in LOG matching the extended regex.
last_match() { LC_ALL=C grep -aoE "$2" "$1" | tail -n 1; }
for ending in q ABRT; do
  log="$E2E_TMPDIR/probe-$ending.log"
  e2e_start -- script -q -f -c "$PROBE" "$log"
  e2e_wait_for_row 6 " Keys received: 0" || e2e_fail "the probe did not come up under script"
  e2e_send IC
  e2e_wait_for " Cursor: block" || e2e_fail "Ins should switch the cursor to a block"
  if [ "$ending" = q ]; then
    e2e_send q
  else
    # script runs the probe through a shell that may or may not exec it.
    pid="$(e2e_child_pid "$(e2e_pane_pid)")" || e2e_fail "cannot find script's child"
    [ "$(cat "/proc/$pid/comm")" = voltrix-probe ] || pid="$(e2e_child_pid "$pid")" || e2e_fail "no probe"
    kill -ABRT "$pid"
  fi
  e2e_wait_for_exit "the probe under script did not end ($ending)"
  shape="$(last_match "$log" $'\e\\[[0-9] q')"
  [ "$shape" = $'\e[0 q' ] || e2e_fail "the last cursor shape sent ($ending) is $(printf %q "$shape"), not ESC [ 0 SP q"
  paste="$(last_match "$log" $'\e\\[\\?2004[hl]')"
  [ "$paste" = $'\e[?2004l' ] || e2e_fail "bracketed paste is left $(printf %q "$paste") ($ending)"
  LC_ALL=C grep -aq $'\e\\[?2004h' "$log" || e2e_fail "bracketed paste was never turned on ($ending)"
done
e2e_pass "the terminal's own cursor shape and no bracketed paste at the end"
