# Shared helpers of the end-to-end tests: a program in a detached tmux session
# of its own, keys sent with send-keys, the screen read with capture-pane.
#
# Each test script sources this file. Every script gets a private tmux server
# (its own socket), so scripts can run side by side with other tests; the
# server is killed when the script ends, however it ends. Waits are bounded
# polls (every 0.1 s, up to E2E_TIMEOUT seconds), never fixed long sleeps;
# a failure prints what was expected and the screen that was there.

set -u

E2E_SOCKET="voltrix-e2e-$$"
E2E_TARGET="e2e"
E2E_TIMEOUT="${E2E_TIMEOUT:-10}"
E2E_TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/voltrix-e2e.XXXXXX")"
E2E_BINARY_DIR="${VOLTRIX_BINARY_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../build" 2>/dev/null && pwd)}"

# No status line: the pane is the whole window, 80x25. The server stays up
# between sessions (a server that exits with its last session races the next
# new-session).
cat >"$E2E_TMPDIR/tmux.conf" <<'CONF'
set -s exit-empty off
set -g default-terminal tmux-256color
set -g status off
set -g history-limit 200
set -g remain-on-exit off
CONF

e2e_tmux() { tmux -u -L "$E2E_SOCKET" -f "$E2E_TMPDIR/tmux.conf" "$@"; }

e2e_cleanup() {
  local status=$?
  e2e_tmux kill-server >/dev/null 2>&1
  # tmux leaves the socket file behind.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  [ -e "$E2E_TMPDIR/unknown-command" ] && status=1
  rm -rf "$E2E_TMPDIR"
  exit "$status"
}
trap e2e_cleanup EXIT

# A script goes on past a command that does not exist, so a helper lost in a
# refactoring would silently skip its checks: bash runs this for such a
# command (in a child shell, which cannot end the script), and the mark it
# leaves fails the script at its end.
command_not_found_handle() {
  echo "FAIL: no such command: $1" >&2
  : >"$E2E_TMPDIR/unknown-command"
  return 127
}

# e2e_require_tmux: ends the script with a clear message when tmux is missing.
e2e_require_tmux() {
  command -v tmux >/dev/null 2>&1 || { echo "FAIL: tmux is not installed" >&2; exit 1; }
}

# e2e_start [-s WxH] [VAR=value ...] -- command [args...]
# Starts the command in a fresh session (killing any earlier one), with
# TERM=tmux-256color and LC_ALL=C.UTF-8 unless overridden by VAR=value.
e2e_start() {
  local size="80x25"
  if [ "${1:-}" = "-s" ]; then size="$2"; shift 2; fi
  local settings=(TERM=tmux-256color LC_ALL=C.UTF-8)
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do settings+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  local command
  command="$(printf '%q ' env "${settings[@]}" "$@")"
  e2e_tmux kill-session -t "$E2E_TARGET" >/dev/null 2>&1
  e2e_tmux new-session -d -s "$E2E_TARGET" -x "${size%x*}" -y "${size#*x}" "$command" ||
    e2e_fail "could not start: $*"
}

# The program's five data files, as the build leaves them beside it.
e2e_data_files=(SOLVE.BIN VOLTRIX.BIN RCSOLVE.BIN VOLTRIX.PSL DCHELP.PSL)

# e2e_require_program: ends the script unless the built voltrix is there.
e2e_require_program() {
  [ -x "$E2E_BINARY_DIR/voltrix" ] || e2e_fail "no program at $E2E_BINARY_DIR/voltrix"
}

# e2e_start_in DIR PROGRAM: starts PROGRAM in a fresh session with DIR as its
# working directory (Voltrix reads its data files from there).
e2e_start_in() { e2e_start -- bash -c "cd $(printf '%q' "$1") && exec $(printf '%q' "$2")"; }

# e2e_start_shell [-s WxH] [VAR=value ...]: an interactive bash with the prompt "e2e$ ".
e2e_start_shell() {
  local size_args=()
  if [ "${1:-}" = "-s" ]; then size_args=(-s "$2"); shift 2; fi
  e2e_start "${size_args[@]}" "$@" PS1='e2e$ ' -- bash --norc --noprofile -i
  e2e_wait_for 'e2e$ ' || e2e_fail "the shell did not start"
}

# Commands typed into that shell. Each one, typed by e2e_shell_type, ends by
# printing "status=N run K" on a line of its own, K counting the commands: the
# typed line shows "$?" where the status goes and an earlier command's line
# has another K, so only the end of this very command satisfies
# e2e_shell_status (a wait for text the command line itself holds passed at
# once, before the command had even started).
e2e_shell_runs=0
# e2e_shell_type COMMAND: types COMMAND and Enter into the shell; no wait.
e2e_shell_type() {
  e2e_shell_runs=$((e2e_shell_runs + 1))
  e2e_type "$1; echo \"status=\$? run $e2e_shell_runs\""
  e2e_send Enter
}
# e2e_shell_status: waits until the command last typed has ended and sets
# e2e_status to its exit status; status 1 when it does not end. (Not to be run
# in $(...), where the count of commands would be lost.)
e2e_status=
e2e_shell_status() {
  e2e_wait_for_line "status=[0-9]+ run $e2e_shell_runs" || return 1
  e2e_status="$(e2e_capture | sed -n "s/^status=\([0-9]*\) run $e2e_shell_runs *\$/\1/p" | tail -n 1)"
}
# e2e_shell_run COMMAND: types COMMAND and waits for its end (e2e_status).
e2e_shell_run() {
  e2e_shell_type "$1"
  e2e_shell_status
}
# e2e_wait_for_prompt: waits for a fresh prompt, alone on its line (a prompt
# with a command typed after it is an old one).
e2e_wait_for_prompt() { e2e_wait_for_line 'e2e\$'; }

# e2e_send KEY...: tmux key names (F1, C-Left, M-n, Enter ...).
e2e_send() { e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }
# e2e_type TEXT: literal text.
e2e_type() { e2e_tmux send-keys -t "$E2E_TARGET" -l "$1"; }

# e2e_capture [capture-pane options]: the screen as text, trailing blanks kept.
e2e_capture() { e2e_tmux capture-pane -p -N -t "$E2E_TARGET" "$@"; }
# e2e_row N: screen row N (1-based) as text.
e2e_row() { e2e_capture -S "$(($1 - 1))" -E "$(($1 - 1))"; }

# e2e_cell ROW COLUMN LENGTH: the text of LENGTH cells from (ROW, COLUMN).
e2e_cell() {
  local line
  line="$(e2e_row "$1")"
  printf '%s' "${line:$(($2 - 1)):$3}"
}

# e2e_expect_cell ROW COLUMN TEXT: fails unless the screen shows TEXT there.
e2e_expect_cell() {
  local actual
  actual="$(e2e_cell "$1" "$2" "${#3}")"
  [ "$actual" = "$3" ] || e2e_fail "($1,$2) reads \"$actual\", expected \"$3\""
}

# e2e_open_rc_voltage_field: from the main menu through the time-constants
# menu and the RC intro screen to the RC solver's first field, the voltage.
e2e_open_rc_voltage_field() {
  e2e_wait_for "DC CIRCUIT SOLUTIONS" || e2e_fail "no main menu"
  e2e_type 2
  e2e_wait_for "[1] RC Time Constants" || e2e_fail "no time-constants menu"
  e2e_type 1
  e2e_wait_for "Press any key to continue" || e2e_fail "no RC intro screen"
  e2e_type x
  e2e_wait_for "Voltage (Vs) (600max)" || e2e_fail "no voltage field"
}

# e2e_answer PROMPT VALUE: waits for the prompt, types the value and Enter.
e2e_answer() {
  e2e_wait_for "$1" || e2e_fail "no prompt \"$1\""
  e2e_type "$2"
  e2e_send Enter
}

# e2e_poll COMMAND...: runs COMMAND every 0.1 s until it succeeds, for up to
# E2E_TIMEOUT seconds; status 1 when it never did. Every wait below is one.
e2e_poll() {
  local tries=$((E2E_TIMEOUT * 10))
  while [ $tries -gt 0 ]; do
    "$@" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# What the waits poll for: TEXT anywhere on the screen; a line matching a
# pattern; row N starting with TEXT; row N holding TEXT anywhere; the capture
# (with its options) equal to FILE; the session gone (the program in the pane
# has ended). Every wait is for what the program (or the shell) wrote, never
# for text that was typed: the terminal shows typed text before the program
# has read it.
e2e_shows() { e2e_capture 2>/dev/null | grep -qF -- "$1"; }
# A whole screen line (its trailing blanks dropped) matching the extended regex.
e2e_has_line() { e2e_capture 2>/dev/null | sed 's/ *$//' | grep -qxE -- "$1"; }
e2e_row_starts() { case "$(e2e_row "$1" 2>/dev/null)" in "$2"*) return 0 ;; esac; return 1; }
e2e_row_holds() { case "$(e2e_row "$1" 2>/dev/null)" in *"$2"*) return 0 ;; esac; return 1; }
e2e_screen_is() {
  local expected="$1"
  shift
  e2e_capture "$@" 2>/dev/null | cmp -s - "$expected"
}
e2e_session_ended() { ! e2e_tmux has-session -t "$E2E_TARGET" 2>/dev/null; }

# e2e_wait_for_exit WHAT: waits until the program in the pane has ended (the
# session goes with it); fails with WHAT when it does not.
e2e_wait_for_exit() { e2e_poll e2e_session_ended || e2e_fail "$1"; }

e2e_resize() { e2e_tmux resize-window -t "$E2E_TARGET" -x "$1" -y "$2"; }

# The process id of the program running in the pane (the pane's first process).
e2e_pane_pid() { e2e_tmux display-message -p -t "$E2E_TARGET" '#{pane_pid}'; }

# e2e_child_pid PID: the first child of PID (from /proc, no ps needed).
e2e_child_pid() {
  local stat pid comm state parent rest
  for stat in /proc/[0-9]*/stat; do
    read -r pid comm state parent rest 2>/dev/null <"$stat" || continue
    [ "$parent" = "$1" ] && { echo "$pid"; return 0; }
  done
  return 1
}

# e2e_fail MESSAGE: prints the message and the screen, ends the script.
e2e_fail() {
  echo "FAIL: $1" >&2
  echo "---- screen ----" >&2
  e2e_capture >&2 2>/dev/null || echo "(no screen: the session has ended)" >&2
  echo "----------------" >&2
  exit 1
}

e2e_pass() { echo "ok: $1"; }

# e2e_wait_for TEXT: waits until TEXT (a fixed string) is on the screen.
e2e_wait_for() {
  e2e_poll e2e_shows "$1" && return 0
  echo "timed out waiting for: $1" >&2
  return 1
}

# e2e_wait_row ROW TEXT: waits until screen row ROW holds TEXT somewhere, or
# fails. Prompts are waited for on their own row, since a repeated problem
# still shows the previous one's.
e2e_wait_row() { e2e_poll e2e_row_holds "$1" "$2" || e2e_fail "row $1 never showed \"$2\""; }

# e2e_answer_on_row ROW PROMPT VALUE: e2e_answer, with the prompt waited for
# on its own row.
e2e_answer_on_row() {
  e2e_wait_row "$1" "$2"
  e2e_type "$3"
  e2e_send Enter
}

# e2e_wait_for_line REGEX: waits until a whole screen line matches REGEX
# (extended, trailing blanks dropped). What a command prints is waited for so,
# by a pattern its typed command line cannot match.
e2e_wait_for_line() {
  e2e_poll e2e_has_line "$1" && return 0
  echo "timed out waiting for a line matching: $1" >&2
  return 1
}

# e2e_wait_for_row N TEXT: waits until screen row N starts with TEXT.
e2e_wait_for_row() {
  e2e_poll e2e_row_starts "$1" "$2" && return 0
  echo "timed out waiting for row $1 to read: $2" >&2
  echo "row $1 reads: $(e2e_row "$1" 2>/dev/null)" >&2
  return 1
}

# e2e_wait_for_screen FILE [capture options]: waits until the capture equals FILE.
e2e_wait_for_screen() {
  e2e_poll e2e_screen_is "$@" && return 0
  local expected="$1"
  shift
  echo "timed out waiting for the screen of $expected; the difference:" >&2
  e2e_capture "$@" | diff "$expected" - >&2
  return 1
}

# Reads a capture made with -e as one stream of SGR changes and prints, for
# the cell in column $want of each line, its state: "fg=F bg=B" followed by
# any of bold, underline, blink, reverse. F and B are SGR forms (34, 38;5;231,
# default). Continuation bytes of UTF-8 do not count as columns.
e2e_sgr_awk='
function reset() { fg = "default"; bg = "default"; bold = 0; under = 0; blink = 0; rev = 0 }
function sgr(params,   n, p, i, c) {
  n = split(params, p, ";")
  if (n == 0) { reset(); return }
  for (i = 1; i <= n; i++) {
    c = p[i] + 0
    if (c == 0) reset()
    else if (c == 1) bold = 1
    else if (c == 4) under = 1
    else if (c == 5) blink = 1
    else if (c == 7) rev = 1
    else if (c == 22) bold = 0
    else if (c == 24) under = 0
    else if (c == 25) blink = 0
    else if (c == 27) rev = 0
    else if ((c >= 30 && c <= 37) || (c >= 90 && c <= 97)) fg = c
    else if (c == 39) fg = "default"
    else if ((c >= 40 && c <= 47) || (c >= 100 && c <= 107)) bg = c
    else if (c == 49) bg = "default"
    else if ((c == 38 || c == 48) && p[i + 1] == "5") {
      if (c == 38) fg = "38;5;" p[i + 2]; else bg = "48;5;" p[i + 2]
      i += 2
    } else if ((c == 38 || c == 48) && p[i + 1] == "2") {
      if (c == 38) fg = "38;2;" p[i + 2] ";" p[i + 3] ";" p[i + 4]; else bg = "48;2;" p[i + 2] ";" p[i + 3] ";" p[i + 4]
      i += 4
    }
  }
}
function state(   out) {
  out = "fg=" fg " bg=" bg
  if (bold) out = out " bold"
  if (under) out = out " underline"
  if (blink) out = out " blink"
  if (rev) out = out " reverse"
  return out
}
BEGIN { reset() }
{
  s = $0; column = 0; shown = 0
  while (length(s) > 0) {
    if (substr(s, 1, 2) == "\033[") {
      j = 3
      while (j <= length(s) && substr(s, j, 1) ~ /[0-9;:?]/) j++
      if (substr(s, j, 1) == "m") sgr(substr(s, 3, j - 3))
      s = substr(s, j + 1)
      continue
    }
    ch = substr(s, 1, 1); s = substr(s, 2)
    if (ch < "\200" || ch > "\277") column++
    if (column == want && !shown) { print state(); shown = 1 }
  }
  if (!shown) print "none"
}'

# e2e_style_at ROW COLUMN: the style of one cell, e.g. "fg=38;5;231 bg=48;5;19 blink".
e2e_style_at() {
  e2e_capture -e -S "$(($1 - 1))" -E "$(($1 - 1))" | LC_ALL=C awk -v want="$2" "$e2e_sgr_awk"
}

# e2e_colour_codes: every colour SGR parameter (30-37, 38, 40-47, 48, 90-107)
# in the coloured capture of the whole screen, one a line; nothing when none.
e2e_colour_codes() {
  e2e_capture -e | LC_ALL=C awk '
  {
    s = $0
    while ((k = index(s, "\033[")) > 0) {
      s = substr(s, k + 2)
      j = 1
      while (j <= length(s) && substr(s, j, 1) ~ /[0-9;:]/) j++
      if (substr(s, j, 1) == "m") {
        n = split(substr(s, 1, j - 1), p, ";")
        for (i = 1; i <= n; i++) {
          c = p[i] + 0
          if ((c >= 30 && c <= 38) || (c >= 40 && c <= 48) || (c >= 90 && c <= 107)) print c
        }
      }
      s = substr(s, j + 1)
    }
  }'
}

# e2e_expect_style ROW COLUMN EXPECTED WHAT: fails unless the cell has that style.
e2e_expect_style() {
  local actual
  actual="$(e2e_style_at "$1" "$2")"
  [ "$actual" = "$3" ] || e2e_fail "$4: cell ($1,$2) is \"$actual\", expected \"$3\""
}
