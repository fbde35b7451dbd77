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
// platform repaints. Continued in the background (`bg`, or `kill %1`, which
// sends SIGTERM and SIGCONT), the program touches nothing of the terminal
// until it has it again: it stops again, as SIGTTOU stops any program that
// needs the terminal, and while the terminal is the shell's a signal that
// ends the program ends it as soon as it runs at all (a stopped process takes
// its signals when continued). Nothing here draws or reads keys.
#pragma once

namespace voltrix::terminal_session {

// Saves the terminal's modes and how SIGTSTP was set, and forgets signals
// of an earlier session; call before initscr.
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
// paste markers off, visible cursor, endwin (the normal screen back; on a
// terminal without an alternate screen, the screen cleared and the cursor at
// the bottom-left), the size it had. Does nothing when no session is active
// or the terminal is the shell's; safe to call more than once.
void restore_terminal();

// True while the program has the terminal: from install_handlers to the
// restore, and again after take_back.
bool owns_terminal();

// True when stopping makes sense: SIGTSTP was not ignored when we started and
// a shell with job control can continue us (we do not lead our session).
bool can_suspend();
// Gives the terminal back and stops the process group as SIGTSTP would, until
// it is continued in the foreground (see above). True when the caller takes
// the terminal again (take_back, and everything redrawn); false when a signal
// that ends the program came first: the terminal stays as the shell has it.
bool suspend();
// After a SIGCONT that did not follow suspend (a SIGSTOP from outside): true
// in the foreground, where the caller takes the terminal again. In the
// background the terminal is left untouched, no longer ours, and the program
// stops until it is in the foreground; false when a signal that ends the
// program came first.
bool resume_after_stop();
// Takes the terminal again after a stop: the modes beyond curses, the
// restore armed again. The caller sets curses' modes and redraws.
void take_back();
// True once after a SIGTSTP from outside asked us to stop.
bool take_stop_request();
// True once after a SIGCONT: the screen may have been written over meanwhile.
bool take_continued();
// True once after a SIGWINCH: the terminal may have a new size.
bool take_resized();

// The last signal received that asks the program to end, or 0.
int pending_signal();

// True when a signal has come that nobody took yet (one that ends the
// program, a stop, a continue, a resize): the platform serves it before it
// sleeps. A signal also wakes the system terminal's wait.
bool signal_waiting();

// Restores the terminal, then ends the process by `signal_number` with its
// default action (exit status 128 + signal number to a shell).
[[noreturn]] void die_by_signal(int signal_number);

}  // namespace voltrix::terminal_session
