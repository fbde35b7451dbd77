// The machine on a real terminal: ncursesw, the system clocks, poll().
#include "terminal/terminal_platform.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <stdexcept>

#define NCURSES_NOMACROS
#include <curses.h>

#include "console/cp437.h"
#include "terminal/screen_rows.h"
#include "terminal/terminal_session.h"
#include "terminal/terminfo.h"

namespace voltrix {
namespace {

constexpr int kEscapeDelayMs = 25;
// How long a paste may pause before it counts as over without its end marker.
constexpr int kPasteStallMs = 1000;
// How long a terminal asked to grow gets to do it before the notice shows.
constexpr int kResizeWaitMs = 200;

bool no_colour_requested() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

bool utf8_characters() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The screen is written in UTF-8, whatever the locale's character set: where
// it is another, the character type switches to a UTF-8 locale that exists.
void choose_utf8_characters() {
  std::setlocale(LC_ALL, "");
  if (utf8_characters()) return;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && utf8_characters()) return;
  }
  throw TerminalUnusable("no UTF-8 locale is installed (C.UTF-8 is needed to draw the screen)");
}

// What one read takes from the terminal: a paste's skipped part goes by in
// large pieces.
constexpr std::size_t kReadSize = 65536;

}  // namespace

TerminalPlatform::Preflight::Preflight() {
  choose_utf8_characters();
  if (const std::string problem = terminal_type_problem(); !problem.empty()) throw TerminalUnusable(problem);
}

TerminalPlatform::TerminalPlatform(SoundChoice sound) : sound_(sound) {
  terminal_session::begin();
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    const char* term = std::getenv("TERM");
    throw TerminalUnusable(std::string("cannot use this terminal (TERM=") + (term ? term : "") + ")");
  }
  // The modes only: curses neither draws (the screen writer does) nor reads
  // keys (the decoder reads the terminal itself, whatever the entry says the
  // keys send).
  raw();
  nonl();
  noecho();
  terminal_session::install_handlers();
  set_up_colours();
  writer_.emplace(terminal_codes(mode_), mode_);
  const char* bell = terminfo_string("bel");
  bell_ = bell != nullptr ? without_padding(bell) : "\a";
  sets_cursor_shape_ = terminfo_string("Ss") != nullptr;
  note_size();
  // Curses' first update sets the terminal up (the alternate screen, the
  // scrolling region ...) and clears it; the screen writer starts from there.
  doupdate();
  writer_->cleared();
  terminal_session::set_terminal_modes();
  if (too_small_) request_size();
  if (too_small_) show_size_notice();
}

TerminalPlatform::~TerminalPlatform() { terminal_session::restore_terminal(); }

void TerminalPlatform::set_up_colours() {
  mode_ = choose_colour_mode(terminal_colours(), no_colour_requested());
}

void TerminalPlatform::check_signals() {
  if (const int signal_number = terminal_session::pending_signal()) throw ProgramInterrupted(signal_number);
  if (terminal_session::take_stop_request()) suspend();
  if (terminal_session::take_continued()) retake_terminal();
}

void TerminalPlatform::suspend() {
  if (!terminal_session::can_suspend()) return;
  terminal_session::suspend();
  retake_terminal();
}

void TerminalPlatform::retake_terminal() {
  // The shell may have set its own modes and written over the screen. An
  // update of curses' own (empty) screen takes the terminal back as curses
  // took it at the start (the alternate screen); then everything is redrawn.
  reset_prog_mode();
  doupdate();
  writer_->invalidate();
  terminal_session::take_continued();
  note_size();
  if (too_small_) request_size();
  if (too_small_) show_size_notice();
}

void TerminalPlatform::request_size() {
  terminal_session::note_size_requested(LINES, COLS);
  write_to_terminal("\x1b[8;" + std::to_string(kScreenRows) + ";" + std::to_string(kScreenColumns) + "t");
  // A terminal that honours the request says so with a SIGWINCH.
  pollfd wake{terminal_session::wake_descriptor(), POLLIN, 0};
  if (wake.fd >= 0 && ::poll(&wake, 1, kResizeWaitMs) > 0) terminal_session::drain_wake();
  drain_terminal();
}

void TerminalPlatform::note_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    if (size.ws_row != rows_ || size.ws_col != columns_) {
      rows_ = size.ws_row;
      columns_ = size.ws_col;
      // Curses keeps the size for its restore at the end.
      resize_term(rows_, columns_);
      writer_->resize(rows_, columns_);
    }
  } else if (rows_ == 0) {
    rows_ = LINES;
    columns_ = COLS;
    writer_->resize(rows_, columns_);
  }
  too_small_ = !ScreenRows(rows_, columns_).fits();
}

bool TerminalPlatform::drain_terminal() {
  bool any = false;
  char buffer[kReadSize];
  while (input_within(0)) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // (Readable with nothing to read is a terminal that went away.)
    if (n <= 0) break;
    any = true;
    decoder_.bytes(std::string_view(buffer, static_cast<std::size_t>(n)));
    take_decoded_keys();
    if (decoder_.take_interrupt()) throw ProgramInterrupted(0);
  }
  if (terminal_session::take_resized()) {
    const bool was_small = too_small_;
    note_size();
    if (too_small_) {
      show_size_notice();
    } else if (was_small) {
      writer_->invalidate();
    }
  }
  return any;
}

bool TerminalPlatform::input_within(int timeout_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, timeout_ms) > 0 && (input.revents & POLLIN) != 0;
}

void TerminalPlatform::read_input() {
  drain_terminal();
  // An Esc, or a sequence the terminal sent in parts: each part may take up
  // to the escape delay to come. A paste is read to its end marker, each part
  // within a second.
  while (decoder_.escape_pending() || decoder_.in_paste()) {
    const bool escape = decoder_.escape_pending();
    if (input_within(escape ? kEscapeDelayMs : kPasteStallMs) && drain_terminal()) continue;
    if (escape) {
      decoder_.delay_passed();
    } else {
      decoder_.paste_stalled();
    }
  }
  if (decoder_.take_interrupt()) throw ProgramInterrupted(0);
  if (decoder_.take_repaint()) writer_->invalidate();
  if (decoder_.take_suspend()) suspend();
  take_decoded_keys();
}

void TerminalPlatform::take_decoded_keys() {
  while (const std::optional<Key> key = decoder_.take_key()) {
    // Keys typed while the screen cannot be seen are not the user's intent;
    // keys beyond a full keyboard buffer are dropped, as the BIOS dropped them.
    if (!too_small_) keys_.push(*key);
  }
}

std::optional<Key> TerminalPlatform::poll_key() {
  check_signals();
  read_input();
  if (too_small_) return std::nullopt;
  return keys_.take();
}

double TerminalPlatform::monotonic_seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

LocalTime TerminalPlatform::local_time() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm parts{};
  localtime_r(&now.tv_sec, &parts);
  LocalTime time;
  time.year = parts.tm_year + 1900;
  time.month = parts.tm_mon + 1;
  time.day = parts.tm_mday;
  time.hour = parts.tm_hour;
  time.minute = parts.tm_min;
  time.second = std::min(parts.tm_sec, 59);  // a leap second reads as :59
  time.fraction = static_cast<double>(now.tv_nsec) / 1e9;
  return time;
}

void TerminalPlatform::show_size_notice() {
  write_to_terminal(writer_->notice({
      "Voltrix needs a terminal of at least " + std::to_string(kScreenColumns) + "x" +
          std::to_string(kFewestTerminalRows) + ".",
      "This one is " + std::to_string(columns_) + "x" + std::to_string(rows_) + ".",
      "Make it larger, or press Ctrl+C to quit.",
  }));
}

void TerminalPlatform::present(const CellMemory& screen, const CursorState& cursor) {
  if (too_small_) return;
  std::string bytes = writer_->update(std::span<const Cell, kScreenCells>(screen.data(), kScreenCells), cursor);
  // The restore puts the terminal's own shape back once we may have changed it.
  if (cursor.visible && sets_cursor_shape_) terminal_session::note_cursor_shape_changed();
  for (int bells = sound_.take_bells(); bells > 0; --bells) bytes += bell_;
  // One write: the terminal shows the change at once, never half of it.
  if (!bytes.empty()) write_to_terminal(bytes);
}

void TerminalPlatform::ring_owed_bells() {
  std::string bells;
  for (int owed = sound_.take_bells(); owed > 0; --owed) bells += bell_;
  if (!bells.empty()) write_to_terminal(bells);
}

bool TerminalPlatform::sleep_in_poll(int timeout_ms) {
  pollfd descriptors[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_session::wake_descriptor(), POLLIN, 0}};
  const int count = descriptors[1].fd >= 0 ? 2 : 1;
  const int ready = ::poll(descriptors, count, timeout_ms);
  if (ready == 0) return false;
  // EINTR (a resize, a signal) means: read now.
  if (ready < 0) return true;
  if (count == 2 && (descriptors[1].revents & POLLIN)) terminal_session::drain_wake();
  // The terminal went away: nobody is left to see the program.
  if (descriptors[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw ProgramInterrupted(SIGHUP);
  return true;
}

void TerminalPlatform::wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) {
  check_signals();
  read_input();
  present(screen, cursor);
  for (;;) {
    double now = 0.0;
    if (!too_small_) {
      if (for_key && !keys_.empty()) return;
      now = monotonic_seconds();
      if (now >= until) return;
    }
    int timeout_ms = -1;
    if (!too_small_ && std::isfinite(until)) {
      // Rounded up: waking a hair early would only mean another round.
      timeout_ms = static_cast<int>(std::min(std::ceil((until - now) * 1000.0), 1e9));
    }
    // The time came with nothing to read: no more to do here.
    if (!sleep_in_poll(timeout_ms)) continue;
    check_signals();
    read_input();
    // After a resize or Ctrl+L, the redraw; otherwise nothing changed.
    if (!too_small_) present(screen, cursor);
  }
}

void TerminalPlatform::play(const std::vector<Tone>& tones) {
  sound_.play(tones);
  ring_owed_bells();
}

}  // namespace voltrix
