// The terminal session: saving and restoring the terminal, the signals, and
// stopping for the shell.
//
// One restore function serves every way out of the program: the normal exit,
// an interrupt, atexit, and the fatal signals. Every signal whose default
// action ends the process is caught. Those that a user or the system sends to
// end it (SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGUSR1, SIGALRM, SIGXCPU, the
// real-time signals ...) only set a flag and wake the platform's wait through
// a pipe; the platform raises ProgramInterrupted and the program leaves the
// clean way. Faults and core-dumping signals (SIGSEGV, SIGABRT, SIGQUIT,
// SIGTRAP ...) put the terminal back with async-signal-safe writes and then
// die as they would have. Either way the process ends by its signal (status
// 128 + n to a shell). Ctrl+Z and SIGTSTP stop the program the way every
// full-screen program does: the terminal is given back, the process group
// stops, and after `fg` (SIGCONT) the terminal is taken again and the
// platform repaints. Nothing here draws or reads keys.
#pragma once

namespace voltrix::terminal_session {

// Saves the terminal's modes and how SIGTSTP was set; call before initscr.
void begin();

// Call after initscr: prepares the bytes of the emergency restore, installs the
// signal handlers (ncurses installs its own in initscr) and the atexit hook.
void install_handlers();

// Turns on what the program uses beyond curses: the paste markers (bracketed
// paste). restore_terminal turns them off again.
void set_terminal_modes();

// Records that the cursor shape was changed, so the restore resets it.
void note_cursor_shape_changed();

// Records that the terminal was asked to become 80x25 from `rows` x
// `columns`: the restore asks for that size back while the terminal still has
// the size we asked for.
void note_size_requested(int rows, int columns);

// Puts the terminal back: the terminal's own attributes and cursor shape,
// paste markers off, visible cursor, endwin, the size it had. Does nothing when no session is
// active; safe to call more than once.
void restore_terminal();

// True when stopping makes sense: SIGTSTP was not ignored when we started and
// a shell with job control can continue us (we do not lead our session).
bool can_suspend();
// Gives the terminal back and stops the process group as SIGTSTP would; once
// continued, takes the terminal again (set_terminal_modes). The caller redraws
// everything; curses returns to the screen at the next update.
void suspend();
// True once after a SIGTSTP from outside asked us to stop.
bool take_stop_request();
// True once after a SIGCONT: the screen may have been written over meanwhile.
bool take_continued();
// True once after a SIGWINCH: the terminal may have a new size.
bool take_resized();

// The last signal received that asks the program to end, or 0.
int pending_signal();

// A descriptor that becomes readable when a signal arrives, for poll().
int wake_descriptor();
// Empties the wake pipe.
void drain_wake();

// Restores the terminal, then ends the process by `signal_number` with its
// default action (exit status 128 + signal number to a shell).
[[noreturn]] void die_by_signal(int signal_number);

}  // namespace voltrix::terminal_session
