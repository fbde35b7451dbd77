// The machine on a real terminal: ncursesw, the system clocks, poll().
#include "console/terminal/terminal_platform.h"

#include <poll.h>
#include <unistd.h>

#include <langinfo.h>

#include <algorithm>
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
#include "console/terminal/terminal_session.h"
#include "console/terminal/terminfo.h"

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

// DECSCUSR: 3 a blinking underline, 1 a blinking block (the DOS cursor blinks).
// A shape that starts in the lower half of the cell is the underline.
int cursor_shape_number(const CursorState& cursor) { return cursor.shape_start >= 4 ? 3 : 1; }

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
  raw();
  nonl();
  noecho();
  // The decoder reads the terminal's sequences itself, whatever the terminal
  // entry says they are.
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  nodelay(stdscr, TRUE);
  terminal_session::install_handlers();
  terminal_session::set_terminal_modes();
  set_up_colours();
  set_shape_ = terminfo_string("Ss");
  note_size();
  if (too_small_) request_size();
  if (too_small_) show_size_notice();
}

TerminalPlatform::~TerminalPlatform() { terminal_session::restore_terminal(); }

void TerminalPlatform::set_up_colours() {
  const bool no_colour = no_colour_requested();
  if (!no_colour && has_colors() && start_color() == OK) {
    mode_ = choose_colour_mode(COLORS, COLOR_PAIRS, false);
  } else {
    mode_ = ColourMode::Monochrome;
  }
  if (mode_ == ColourMode::Monochrome) return;
  // Pair 0 cannot be set with init_pair. With 8 colours we need it for light
  // grey on black; otherwise it stays the terminal's own colours, so that the
  // return to it after each update is one short sequence.
  if (mode_ == ColourMode::Colours8) {
    assume_default_colors(curses_colour(7, mode_), curses_colour(0, mode_));
  } else {
    use_default_colors();
  }
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < foreground_count(mode_); ++foreground) {
      const int pair = colour_pair_number(foreground, background, mode_);
      if (pair != 0) {
        init_pair(static_cast<short>(pair), static_cast<short>(curses_colour(foreground, mode_)),
                  static_cast<short>(curses_colour(background, mode_)));
      }
    }
  }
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
  // The shell may have set its own modes and written over the screen.
  reset_prog_mode();
  redraw_ = true;
  cursor_visible_ = -1;
  cursor_shape_ = -1;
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

void TerminalPlatform::note_size() { too_small_ = LINES < kScreenRows || COLS < kScreenColumns; }

bool TerminalPlatform::drain_terminal() {
  bool any = false;
  for (;;) {
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) return any;
    any = true;
    if (result == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        note_size();
        redraw_ = true;
        if (too_small_) show_size_notice();
        continue;
      }
      decoder_.key_code(static_cast<int>(ch));
    } else {
      decoder_.character(static_cast<char32_t>(ch));
    }
    take_decoded_keys();
  }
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
    // (Readable with nothing to read is a terminal that went away.)
    if (input_within(escape ? kEscapeDelayMs : kPasteStallMs) && drain_terminal()) continue;
    if (escape) {
      decoder_.delay_passed();
    } else {
      decoder_.paste_stalled();
    }
  }
  if (decoder_.take_interrupt()) throw ProgramInterrupted(0);
  if (decoder_.take_repaint()) redraw_ = true;
  if (decoder_.take_suspend()) suspend();
  take_decoded_keys();
}

void TerminalPlatform::take_decoded_keys() {
  while (decoder_.has_key()) {
    std::string key = decoder_.take_key();
    // Keys typed while the screen cannot be seen are not the user's intent;
    // keys beyond a full keyboard buffer are dropped, as the BIOS dropped them.
    if (!too_small_) keys_.push(std::move(key));
  }
}

std::string TerminalPlatform::poll_key() {
  check_signals();
  read_input();
  if (too_small_) return "";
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
  werase(stdscr);
  const std::string lines[] = {
      "Voltrix needs a terminal of " + std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows) + ".",
      "This one is " + std::to_string(COLS) + "x" + std::to_string(LINES) + ".",
      "Make it larger, or press Ctrl+C to quit.",
  };
  const int count = static_cast<int>(std::size(lines));
  const int top = std::max(0, (LINES - count) / 2);
  for (int i = 0; i < count && top + i < LINES; ++i) {
    const std::string& text = lines[i];
    const int width = std::min(static_cast<int>(text.size()), COLS);
    mvwaddnstr(stdscr, top + i, std::max(0, (COLS - width) / 2), text.c_str(), width);
  }
  leaveok(stdscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  if (cursor_visible_ != 0) {
    curs_set(0);
    cursor_visible_ = 0;
  }
}

void TerminalPlatform::draw_cell(int index, Cell cell) {
  const CellStyle style = cell_style(cell_attribute(cell), mode_);
  wchar_t text[2] = {style.hidden ? L' ' : static_cast<wchar_t>(cp437_to_unicode(cell_character(cell))), L'\0'};
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.underline) attributes |= A_UNDERLINE;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.blink) attributes |= A_BLINK;
  cchar_t shown{};
  setcchar(&shown, text, attributes, static_cast<short>(style.pair), nullptr);
  mvwadd_wch(stdscr, index / kScreenColumns, index % kScreenColumns, &shown);
  shown_[index] = cell;
}

void TerminalPlatform::show_cursor(const CursorState& cursor) {
  const bool visible = cursor.visible && on_screen(cursor.row, cursor.column);
  // A hidden cursor is left wherever the last change put it: no bytes to move it back.
  leaveok(stdscr, visible ? FALSE : TRUE);
  if (visible) wmove(stdscr, cursor.row - 1, cursor.column - 1);
  wnoutrefresh(stdscr);
  doupdate();
  if (static_cast<int>(visible) != cursor_visible_) {
    curs_set(visible ? 1 : 0);
    cursor_visible_ = visible ? 1 : 0;
  }
  const int shape = cursor_shape_number(cursor);
  if (visible && set_shape_ != nullptr && shape != cursor_shape_) {
    // After doupdate, which has flushed what ncurses had to say.
    write_to_terminal(tiparm(set_shape_, shape));
    cursor_shape_ = shape;
    terminal_session::note_cursor_shape_changed();
  }
}

void TerminalPlatform::present(const CellMemory& screen, const CursorState& cursor) {
  if (too_small_) return;
  if (redraw_) {
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  const Cell* cells = screen.data();
  for (int i = 0; i < kScreenCells; ++i) {
    if (redraw_ || cells[i] != shown_[i]) draw_cell(i, cells[i]);
  }
  redraw_ = false;
  show_cursor(cursor);
  ring_owed_bells();
}

void TerminalPlatform::ring_owed_bells() {
  for (int bells = sound_.take_bells(); bells > 0; --bells) beep();
}

void TerminalPlatform::sleep_in_poll(int timeout_ms) {
  pollfd descriptors[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_session::wake_descriptor(), POLLIN, 0}};
  const int count = descriptors[1].fd >= 0 ? 2 : 1;
  const int ready = ::poll(descriptors, count, timeout_ms);
  // EINTR (a resize, a signal) means: read now.
  if (ready <= 0) return;
  if (count == 2 && (descriptors[1].revents & POLLIN)) terminal_session::drain_wake();
  // The terminal went away: nobody is left to see the program.
  if (descriptors[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw ProgramInterrupted(SIGHUP);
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
    sleep_in_poll(timeout_ms);
    check_signals();
    const bool was_small = too_small_;
    read_input();
    if (!too_small_ && (redraw_ || was_small)) present(screen, cursor);
  }
}

void TerminalPlatform::play(const std::vector<Tone>& tones) {
  sound_.play(tones);
  ring_owed_bells();
}

}  // namespace voltrix
