// Saving and restoring the terminal; the signal handlers; stopping for the shell.
#include "terminal/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#define NCURSES_NOMACROS
#include <curses.h>

#include "terminal/terminal_device.h"
#include "terminal/terminfo.h"

namespace voltrix::terminal_session {
namespace {

termios g_saved_modes{};
bool g_have_modes = false;

volatile sig_atomic_t g_active = 0;
volatile sig_atomic_t g_shape_changed = 0;
volatile sig_atomic_t g_pending_signal = 0;
volatile sig_atomic_t g_stop_requested = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_resized = 0;
int g_wake[2] = {-1, -1};
bool g_stop_ignored = false;  // SIGTSTP was ignored when we started: we never stop
bool g_alternate_screen = false;  // the terminal has one (terminfo smcup and rmcup)
// The signals that end the program the clean way (those not ignored at the start).
bool g_ending_handled[NSIG] = {};

// What the emergency restore writes: attributes off, cursor visible, keypad
// off, paste markers off, the normal screen back (without one, the screen
// cleared and the cursor at the bottom); and the cursor shape reset, when we
// changed it.
char g_emergency[512];
std::size_t g_emergency_length = 0;
char g_shape_reset[64];
std::size_t g_shape_reset_length = 0;
// Bracketed paste on and off, from terminfo where the entry has them.
const char* g_paste_on = "\x1b[?2004h";
const char* g_paste_off = "\x1b[?2004l";
// The size to ask for back at the restore; 0 when we asked for none.
int g_requested_from_rows = 0;
int g_requested_from_columns = 0;

struct sigaction g_previous_winch {};
// Faults of the process itself and the signals that dump core: restored from
// the handler at once, then the default action.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS};
struct sigaction g_previous_fatal[std::size(kFatalSignals)] {};
// Every other signal whose default action ends the process: the program
// leaves the clean way, as on SIGTERM. The real-time signals come on top.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2,  SIGALRM,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR, SIGSTKFLT};

void append(char* buffer, std::size_t capacity, std::size_t& length, const char* text) {
  if (text == nullptr) return;
  const std::size_t n = std::strlen(text);
  if (length + n > capacity) return;
  std::memcpy(buffer + length, text, n);
  length += n;
}

void wake() {
  if (g_wake[1] < 0) return;
  const int saved_errno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(g_wake[1], &byte, 1);
  errno = saved_errno;
}

void on_termination(int signal_number) {
  g_pending_signal = signal_number;
  wake();
}

void on_stop_request(int) {
  g_stop_requested = 1;
  wake();
}

void on_continue(int) {
  g_continued = 1;
  wake();
}

void on_resize(int signal_number) {
  // ncurses' handler notes the new size for curses; we note that it changed
  // for the platform, which reads it, and wake the wait.
  // (ncurses never installs an SA_SIGINFO handler, so there is no such one to pass on.)
  const bool plain_handler = (g_previous_winch.sa_flags & SA_SIGINFO) == 0;
  if (plain_handler && g_previous_winch.sa_handler != SIG_DFL && g_previous_winch.sa_handler != SIG_IGN) {
    g_previous_winch.sa_handler(signal_number);
  }
  g_resized = 1;
  wake();
}

// Async-signal-safe: the bytes were prepared beforehand, and tcsetattr is safe.
void emergency_restore() {
  if (!g_active) return;
  g_active = 0;
  if (g_shape_changed) write_to_terminal({g_shape_reset, g_shape_reset_length});
  write_to_terminal({g_emergency, g_emergency_length});
  if (g_have_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved_modes);
}

void on_fatal(int signal_number, siginfo_t* info, void*) {
  emergency_restore();
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    if (kFatalSignals[i] == signal_number) sigaction(signal_number, &g_previous_fatal[i], nullptr);
  }
  // A fault comes back by itself when the instruction runs again; a signal
  // that was sent must be sent again.
  if (info == nullptr || info->si_code <= 0 || signal_number == SIGABRT || signal_number == SIGQUIT) {
    raise(signal_number);
  }
}

void install(int signal_number, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the signal wakes a waiting poll
  sigaction(signal_number, &action, previous);
}

// A signal that ends the program from the clean way out; one that was ignored
// when we started (nohup, a background job) stays ignored.
void install_ending(int signal_number) {
  struct sigaction previous {};
  install(signal_number, on_termination, &previous);
  g_ending_handled[signal_number] = true;
  if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) {
    sigaction(signal_number, &previous, nullptr);
    g_ending_handled[signal_number] = false;
  }
}

// Without an alternate screen the last picture would stay above the shell's
// prompt: the screen is cleared and the cursor put at the bottom-left.
void leave_screen_clean() {
  if (g_alternate_screen) return;
  if (const char* clear = terminfo_string("clear")) write_to_terminal(without_padding(clear));
  if (const char* move = terminfo_string("cup")) write_to_terminal(without_padding(tiparm(move, LINES - 1, 0)));
}

// While the terminal is the shell's (we are stopped, or continued in the
// background), the signals that end the program have their default action,
// so that one ends it with the terminal as the shell has it: in the
// background at once, and while stopped the moment it is continued (`kill %1`
// sends SIGTERM and SIGCONT, a hang-up SIGHUP and SIGCONT), before any code
// of ours could touch the terminal (a caught one would wait for `fg`). Put
// back on leaving.
class EndingsByDefault {
 public:
  EndingsByDefault() { set_all(SIG_DFL); }
  ~EndingsByDefault() { set_all(on_termination); }
  EndingsByDefault(const EndingsByDefault&) = delete;
  EndingsByDefault& operator=(const EndingsByDefault&) = delete;

 private:
  static void set_all(void (*handler)(int)) {
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
      if (g_ending_handled[signal_number]) install(signal_number, handler, nullptr);
    }
  }
};

// True when our process group has the terminal, or when there is no job
// control to ask (the terminal is not our controlling one).
bool in_foreground() {
  const pid_t group = tcgetpgrp(STDIN_FILENO);
  return group < 0 || group == getpgrp();
}

// Stops the process group by the default action of `signal_number` (SIGTSTP,
// SIGTTOU), as the kernel stops a job, and returns once continued: true when
// it was stopped, false when the kernel would not stop it (an orphaned
// process group is not stopped by these).
bool stop_by(int signal_number) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  struct sigaction ours {};
  sigaction(signal_number, &default_action, &ours);
  sigset_t only;
  sigset_t previous;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, &previous);
  g_continued = 0;
  // The whole group, so that the shell sees the job stop even when something started us.
  kill(0, signal_number);
  // Here again after SIGCONT, whose handler has run.
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  sigaction(signal_number, &ours, nullptr);
  const bool continued = g_continued != 0;
  g_continued = 0;
  return continued;
}

// Until the process group has the terminal again. Continued in the
// background (`bg`), the program stops again at once, as SIGTTOU stops any
// program that needs the terminal, and `fg` continues it; where the kernel
// will not stop it, it looks again each second.
void stop_while_in_background() {
  while (!in_foreground() && g_pending_signal == 0) {
    if (!stop_by(SIGTTOU)) {
      SystemTerminal& terminal = system_terminal();
      terminal.wait(false, false, terminal.now() + 1.0);
    }
  }
}

}  // namespace

void begin() {
  g_have_modes = tcgetattr(STDIN_FILENO, &g_saved_modes) == 0;
  g_pending_signal = 0;
  g_stop_requested = 0;
  g_continued = 0;
  g_resized = 0;
  struct sigaction stop {};
  g_stop_ignored = sigaction(SIGTSTP, nullptr, &stop) == 0 && stop.sa_handler == SIG_IGN;
}

void install_handlers() {
  if (const char* on = terminfo_string("BE")) g_paste_on = on;
  if (const char* off = terminfo_string("BD")) g_paste_off = off;
  g_emergency_length = 0;
  for (const char* name : {"sgr0", "cnorm", "rmkx"}) {
    if (const char* value = terminfo_string(name)) {
      append(g_emergency, sizeof g_emergency, g_emergency_length, without_padding(value).c_str());
    }
  }
  append(g_emergency, sizeof g_emergency, g_emergency_length, g_paste_off);
  g_alternate_screen = terminfo_string("smcup") != nullptr && terminfo_string("rmcup") != nullptr;
  if (g_alternate_screen) {
    append(g_emergency, sizeof g_emergency, g_emergency_length, without_padding(terminfo_string("rmcup")).c_str());
  } else {
    // The size may change before the end: a row past the last one stands on
    // the last row (terminals keep the cursor on the screen).
    if (const char* clear = terminfo_string("clear")) {
      append(g_emergency, sizeof g_emergency, g_emergency_length, without_padding(clear).c_str());
    }
    if (const char* move = terminfo_string("cup")) {
      append(g_emergency, sizeof g_emergency, g_emergency_length, without_padding(tiparm(move, 998, 0)).c_str());
    }
  }
  g_shape_reset_length = 0;
  if (const char* set_shape = terminfo_string("Ss")) {
    // DECSCUSR 0: the terminal's own default shape (Se is often a steady block).
    append(g_shape_reset, sizeof g_shape_reset, g_shape_reset_length, tiparm(set_shape, 0));
  } else if (const char* reset = terminfo_string("Se")) {
    append(g_shape_reset, sizeof g_shape_reset, g_shape_reset_length, reset);
  }

  if (g_wake[0] < 0 && pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) g_wake[0] = g_wake[1] = -1;
  system_terminal().watch_wakes(g_wake[0]);

  for (const int signal_number : kEndingSignals) install_ending(signal_number);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) install_ending(signal_number);
  install(SIGWINCH, on_resize, &g_previous_winch);
  // Instead of ncurses' own SIGTSTP handler: we stop at a point of our choosing.
  if (!g_stop_ignored) install(SIGTSTP, on_stop_request, nullptr);
  install(SIGCONT, on_continue, nullptr);
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    struct sigaction action {};
    action.sa_sigaction = on_fatal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    sigaction(kFatalSignals[i], &action, &g_previous_fatal[i]);
  }

  static bool at_exit_registered = false;
  if (!at_exit_registered) {
    std::atexit(restore_terminal);
    at_exit_registered = true;
  }
  g_active = 1;
}

void set_terminal_modes() { write_to_terminal(g_paste_on); }

void note_cursor_shape_changed() { g_shape_changed = 1; }

void note_size_requested(int rows, int columns) {
  g_requested_from_rows = rows;
  g_requested_from_columns = columns;
}

void restore_terminal() {
  if (!g_active) return;
  g_active = 0;
  // Straight to the terminal, before endwin leaves the alternate screen.
  if (g_shape_changed) {
    write_to_terminal({g_shape_reset, g_shape_reset_length});
    g_shape_changed = 0;
  }
  write_to_terminal(g_paste_off);
  // The screen writer leaves the last cell's attributes in force and sets
  // the cursor's visibility by itself, so curses may not know either.
  if (const char* reset = terminfo_string("sgr0")) write_to_terminal(without_padding(reset));
  if (const char* visible = terminfo_string("cnorm")) write_to_terminal(without_padding(visible));
  leave_screen_clean();
  curs_set(1);
  endwin();
  std::fflush(stdout);
  if (g_requested_from_rows > 0 && LINES == 25 && COLS == 80) {
    write_to_terminal("\x1b[8;" + std::to_string(g_requested_from_rows) + ";" +
                      std::to_string(g_requested_from_columns) + "t");
  }
  g_requested_from_rows = 0;
}

bool can_suspend() { return !g_stop_ignored && getsid(0) != getpid(); }

bool suspend() {
  restore_terminal();
  {
    const EndingsByDefault endings;
    if (g_pending_signal == 0) {
      stop_by(SIGTSTP);
      stop_while_in_background();
    }
  }
  g_stop_requested = 0;
  return g_pending_signal == 0;
}

bool resume_after_stop() {
  if (in_foreground()) return true;
  // The terminal is the shell's now: it is not even given back, which would
  // write to it and set its modes from the background.
  g_active = 0;
  {
    const EndingsByDefault endings;
    stop_while_in_background();
  }
  return g_pending_signal == 0;
}

void take_back() {
  g_active = 1;
  set_terminal_modes();
}

bool owns_terminal() { return g_active != 0; }

bool signal_waiting() { return g_pending_signal != 0 || g_stop_requested != 0 || g_continued != 0 || g_resized != 0; }

bool take_stop_request() {
  const bool requested = g_stop_requested != 0;
  g_stop_requested = 0;
  return requested;
}

bool take_continued() {
  const bool continued = g_continued != 0;
  g_continued = 0;
  return continued;
}

bool take_resized() {
  const bool resized = g_resized != 0;
  g_resized = 0;
  return resized;
}

int pending_signal() { return g_pending_signal; }

void die_by_signal(int signal_number) {
  restore_terminal();
  signal(signal_number, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

}  // namespace voltrix::terminal_session
