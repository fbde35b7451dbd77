// The terminal platform: the machine on a real terminal.
//
// ncursesw sets the terminal's modes and gives its terminfo entry; the screen
// writer turns cell memory into the bytes the terminal needs, and the key
// decoder turns what the terminal sends into keys, read straight from the
// terminal in large reads. CLOCK_MONOTONIC and the wall clock, sleeping in
// poll() on the terminal, and the sound output. Cell memory reaches the
// terminal only in wait(), when the program is about to sleep, in one write
// of only what changed. The program writes UTF-8 whatever the locale says (it
// switches the character type to a UTF-8 locale). The 80x25 screen stands
// centred in a larger terminal, centred again after a resize, and shows
// without its row 23 on a terminal of 24 rows (screen_rows.h); a terminal
// smaller than 80x24 is asked to become 80x25, and one that stays smaller
// shows a notice instead, and the program is held in its wait until the
// terminal is large enough again, when the screen is redrawn from cell memory. Ctrl+L
// redraws it too; Ctrl+Z stops the program for the shell, and it is redrawn
// when it goes on.
//
// Ctrl+C, SIGTERM, SIGHUP and SIGINT come out of wait() and poll_key() as
// ProgramInterrupted. Exactly one TerminalPlatform exists at a time; its
// destructor restores the terminal.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "console/cell_memory.h"
#include "console/keyboard_buffer.h"
#include "console/platform.h"
#include "terminal/cell_style.h"
#include "terminal/key_decoder.h"
#include "terminal/screen_writer.h"
#include "terminal/sound_output.h"

namespace voltrix {

// Raised by the platform's constructor, before the terminal is touched, when
// the program cannot be shown: no UTF-8 locale, an unknown terminal type, or
// one that cannot place the cursor. The message says which.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalPlatform : public Platform {
 public:
  // Takes over the terminal on stdin/stdout (both must be terminals), with
  // sounds going where `sound` says. Throws TerminalUnusable.
  explicit TerminalPlatform(SoundChoice sound = SoundChoice::Alsa);
  // Gives the terminal back as it was.
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // Reads what the terminal has delivered, without waiting and without
  // drawing; the oldest key, or nothing (always nothing while the terminal is too small).
  // Keys beyond the 15 of the keyboard buffer are dropped as they arrive.
  std::optional<Key> poll_key() override;
  // CLOCK_MONOTONIC in seconds.
  double monotonic_seconds() override;
  // The wall clock in local time, with the fraction of the second.
  LocalTime local_time() override;
  // Presents cell memory and the cursor, then sleeps in poll() until `until`
  // or (with `for_key`) a key; keys that arrive otherwise are kept for later.
  // Never spins; while the terminal is too small it does not return.
  void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) override;
  // Hands the tones to the sound output (or rings the bell); returns at once.
  void play(const std::vector<Tone>& tones) override;
  // True with NO_COLOR set and not empty, or on a terminal without colours.
  bool monochrome() override { return mode_ == ColourMode::Monochrome; }
  // True with VOLTRIX_SOUND=off.
  bool silent() override { return sound_.silent(); }
  // Raises ProgramInterrupted when a termination signal has come.
  void check_interrupt() override { check_signals(); }

  // Shows `screen` and `cursor` now, without waiting and without reading keys;
  // never raises. For the last picture before the program ends.
  void present(const CellMemory& screen, const CursorState& cursor);

  // How colours are shown on this terminal.
  ColourMode colour_mode() const { return mode_; }

 private:
  // Chooses the colour mode.
  void set_up_colours();
  // Reads everything the terminal has delivered, waiting only the escape
  // delay for the rest of a sequence; a paste is read to its end marker, what
  // follows its first line skipped as it comes. Raises ProgramInterrupted for
  // Ctrl+C; serves Ctrl+L and Ctrl+Z and a resize.
  void read_input();
  // Hands what the terminal has delivered to the decoder, without waiting;
  // false when there was nothing.
  bool drain_terminal();
  // True when input arrives within `timeout_ms`.
  static bool input_within(int timeout_ms);
  // Raises ProgramInterrupted when a termination signal has come; serves a
  // SIGTSTP from outside and the SIGCONT after any stop.
  void check_signals();
  // Moves the decoder's keys into the keyboard buffer.
  void take_decoded_keys();
  // Stops for the shell (where one can continue us) and comes back to the
  // terminal, everything to be redrawn.
  void suspend();
  // After a stop: the terminal's modes and every cell to be sent again.
  void retake_terminal();
  // Asks a terminal too small for the screen to become 80x25 and waits a
  // moment for it to do so.
  void request_size();
  // Reads the terminal's size; on a change, the screen is redrawn (placed
  // anew) and curses told. Notes whether it is too small (screen_rows.h).
  void note_size();
  // Replaces the picture with the notice of the size needed and found.
  void show_size_notice();
  // Rings the bells the sound output owes for sounds without a device.
  void ring_owed_bells();
  // Sleeps in poll() until input, a signal or `timeout_ms` (-1: no limit);
  // false when the time ran out.
  bool sleep_in_poll(int timeout_ms);

  // The locale and the terminal type are checked before anything else starts.
  struct Preflight {
    Preflight();
  } preflight_;
  ColourMode mode_ = ColourMode::Monochrome;
  KeyDecoder decoder_;
  KeyboardBuffer keys_;
  bool too_small_ = false;
  int rows_ = 0;  // the terminal's size as last read
  int columns_ = 0;
  std::optional<ScreenWriter> writer_;  // once the terminal is set up
  std::string bell_;               // terminfo bel
  bool sets_cursor_shape_ = false;  // the terminal has DECSCUSR (terminfo Ss)
  SoundOutput sound_;
};

}  // namespace voltrix
