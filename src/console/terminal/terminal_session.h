// The terminal session: saving and restoring the terminal, and the signals.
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
// 128 + n to a shell). Nothing here draws or reads keys.
#pragma once

namespace voltrix::terminal_session {

// Saves the terminal's modes; call before initscr.
void begin();

// Call after initscr: prepares the bytes of the emergency restore, installs the
// signal handlers (ncurses installs its own in initscr) and the atexit hook.
void install_handlers();

// Records that the cursor shape was changed, so the restore resets it.
void note_cursor_shape_changed();

// Puts the terminal back: default cursor shape, visible cursor, endwin.
// Does nothing when no session is active; safe to call more than once.
void restore_terminal();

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
