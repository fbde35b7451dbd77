// The machine on a real terminal: ncursesw, and the terminal device for reading,
// writing, sleeping and the clocks.
#include "terminal/terminal_platform.h"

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

// How long the terminal may pause within an Esc or a sequence before what
// came counts as whole (a bare Esc is an Esc followed by silence).
constexpr double kEscapeDelay = 0.025;
// How long a sequence may take in all, however its parts keep coming: one
// that keeps growing ends by the clock, and what follows is read as keys.
constexpr double kEscapeLimit = 0.1;
// How long a paste may pause before it counts as over without its end
// marker: a terminal sends a paste in one stream, and a key typed half a
// second after a paste that lost its marker is a key.
constexpr double kPasteLimit = 0.3;
// How long a terminal asked to grow gets to do it before the notice shows.
constexpr double kResizeWait = 0.2;
constexpr double kNever = std::numeric_limits<double>::infinity();

// While a write waits for a terminal that takes nothing, a signal that ends
// the program ends the wait.
bool ending_signal_pending() { return terminal_session::pending_signal() != 0; }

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

TerminalPlatform::TerminalPlatform(SoundChoice sound, TerminalDevice& device) : device_(&device), sound_(sound) {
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
  if (terminal_session::take_continued()) come_back();
  // Also one that came while the program was stopped.
  if (const int signal_number = terminal_session::pending_signal()) throw ProgramInterrupted(signal_number);
}

void TerminalPlatform::suspend() {
  if (!terminal_session::can_suspend()) return;
  if (terminal_session::suspend()) retake_terminal();
}

void TerminalPlatform::come_back() {
  if (terminal_session::resume_after_stop()) retake_terminal();
}

void TerminalPlatform::retake_terminal() {
  // The shell may have set its own modes and written over the screen. An
  // update of curses' own (empty) screen takes the terminal back as curses
  // took it at the start (the alternate screen); then everything is redrawn.
  terminal_session::take_back();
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
  send("\x1b[8;" + std::to_string(kScreenRows) + ";" + std::to_string(kScreenColumns) + "t");
  // A terminal that honours the request says so with a SIGWINCH.
  device_->wait(false, false, device_->now() + kResizeWait);
  note_resize();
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

void TerminalPlatform::take_input_turn() {
  check_signals();
  serve_decoder_clock();
  if (input_ready_) read_chunk();
  serve_decoder_clock();
  serve_decoder_requests();
  note_resize();
}

void TerminalPlatform::read_chunk() {
  input_ready_ = false;
  char buffer[kReadSize];
  const long n = device_->read(buffer, sizeof buffer);
  if (n < 0) {
    // Interrupted: read again next turn. A terminal left non-blocking may
    // have had nothing after all; any other error is a terminal gone.
    if (errno == EINTR) more_input_ = true;
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) throw ProgramInterrupted(SIGHUP);
    return;
  }
  // (Readable with nothing to read is a terminal that went away.)
  if (n == 0) throw ProgramInterrupted(SIGHUP);
  last_input_ = device_->now();
  silent_at_ = -kNever;
  // A full buffer: more may wait, read at the next turn, after the drawing.
  more_input_ = static_cast<std::size_t>(n) == sizeof buffer;
  decoder_.bytes(std::string_view(buffer, static_cast<std::size_t>(n)));
  if (decoder_.escapes_begun() != escapes_seen_) {
    escapes_seen_ = decoder_.escapes_begun();
    escape_since_ = last_input_;
  }
  take_decoded_keys();
  if (decoder_.take_interrupt()) throw ProgramInterrupted(0);
}

double TerminalPlatform::decoder_deadline() const {
  if (decoder_.escape_pending()) return std::min(last_input_ + kEscapeDelay, escape_since_ + kEscapeLimit);
  if (decoder_.in_paste()) return last_input_ + kPasteLimit;
  return kNever;
}

void TerminalPlatform::serve_decoder_clock() {
  if (!decoder_.escape_pending() && !decoder_.in_paste()) return;
  // A sequence that keeps growing ends at its limit, whatever is still coming.
  if (decoder_.escape_pending() && device_->now() >= escape_since_ + kEscapeLimit) decoder_.delay_passed();
  // A pause ends an Esc or a paste once a wait has found the terminal silent
  // past its deadline (not merely late: what came meanwhile is read first).
  if (decoder_.escape_pending() && silent_at_ >= last_input_ + kEscapeDelay) decoder_.delay_passed();
  if (!decoder_.escape_pending() && decoder_.in_paste() && silent_at_ >= last_input_ + kPasteLimit) {
    decoder_.paste_stalled();
  }
  take_decoded_keys();
}

void TerminalPlatform::serve_decoder_requests() {
  if (decoder_.take_interrupt()) throw ProgramInterrupted(0);
  if (decoder_.take_repaint()) writer_->invalidate();
  if (decoder_.take_suspend()) {
    suspend();
    check_signals();
  }
  take_decoded_keys();
}

void TerminalPlatform::note_resize() {
  if (terminal_session::take_resized()) {
    const bool was_small = too_small_;
    note_size();
    if (too_small_) {
      show_size_notice();
    } else if (was_small) {
      writer_->invalidate();
    }
  }
}

void TerminalPlatform::sleep_until(double until) {
  // A signal's wake may have been taken by a write's wait: its flag is served first.
  if (terminal_session::signal_waiting()) return;
  const double limit = more_input_ ? -kNever : std::min(until, decoder_deadline());
  more_input_ = false;
  const TerminalEvents events = device_->wait(true, false, limit);
  // The terminal went away: nobody is left to see the program.
  if (events.hung_up && !events.input) throw ProgramInterrupted(SIGHUP);
  input_ready_ = events.input;
  if (!events.input) silent_at_ = device_->now();
}

void TerminalPlatform::take_decoded_keys() {
  while (const std::optional<Key> key = decoder_.take_key()) {
    // Keys typed while the screen cannot be seen are not the user's intent;
    // keys beyond a full keyboard buffer are dropped, as the BIOS dropped them.
    if (!too_small_) keys_.push(*key);
  }
}

std::optional<Key> TerminalPlatform::poll_key() {
  take_input_turn();
  if (too_small_) return std::nullopt;
  return keys_.take();
}

double TerminalPlatform::monotonic_seconds() { return device_->now(); }

LocalTime TerminalPlatform::local_time() {
  const timespec now = device_->wall_clock();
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
  send(writer_->notice({
      "Voltrix needs a terminal of at least " + std::to_string(kScreenColumns) + "x" +
          std::to_string(kFewestTerminalRows) + ".",
      "This one is " + std::to_string(columns_) + "x" + std::to_string(rows_) + ".",
      "Make it larger, or press Ctrl+C to quit.",
  }));
}

void TerminalPlatform::present(const CellMemory& screen, const CursorState& cursor) {
  if (too_small_ || !terminal_session::owns_terminal()) return;
  std::string bytes = writer_->update(std::span<const Cell, kScreenCells>(screen.data(), kScreenCells), cursor);
  // The restore puts the terminal's own shape back once we may have changed it.
  if (cursor.visible && sets_cursor_shape_) terminal_session::note_cursor_shape_changed();
  for (int bells = sound_.take_bells(); bells > 0; --bells) bytes += bell_;
  // One write: the terminal shows the change at once, never half of it.
  if (!bytes.empty()) send(bytes);
}

void TerminalPlatform::send(std::string_view bytes) {
  if (!terminal_session::owns_terminal()) return;
  if (!write_fully(*device_, bytes, kNever, ending_signal_pending)) writer_->invalidate();
}

void TerminalPlatform::ring_owed_bells() {
  std::string bells;
  for (int owed = sound_.take_bells(); owed > 0; --owed) bells += bell_;
  if (!bells.empty()) send(bells);
}

void TerminalPlatform::wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) {
  for (;;) {
    take_input_turn();
    // What changed since the last wait, or everything after a resize or Ctrl+L.
    present(screen, cursor);
    if (!too_small_) {
      if (for_key && !keys_.empty()) return;
      if (device_->now() >= until) return;
    }
    sleep_until(too_small_ ? kNever : until);
  }
}

void TerminalPlatform::play(const std::vector<Tone>& tones) {
  sound_.play(tones);
  ring_owed_bells();
}

}  // namespace voltrix
