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
// Input never holds the program: each turn of a wait reads at most one
// chunk of what the terminal sent, then draws, watches the clock and serves
// the signals, whatever the key decoder is in the middle of; an Esc, a
// sequence or a paste that waits for more ends by the clock (the escape
// delay, a limit on a sequence's whole length of time, the paste limit), and
// what follows is read as keys. Output always arrives (write_fully); where a
// write fails for good, the screen writer forgets what the terminal shows,
// and the next update redraws everything. At rest a wait sleeps in one poll
// until its time, waking for nothing else.
//
// Ctrl+C, SIGTERM, SIGHUP and SIGINT come out of wait() and poll_key() as
// ProgramInterrupted. Exactly one TerminalPlatform exists at a time; its
// destructor restores the terminal.
#pragma once

#include <limits>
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
#include "terminal/terminal_device.h"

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
  explicit TerminalPlatform(SoundChoice sound = SoundChoice::Alsa) : TerminalPlatform(sound, system_terminal()) {}
  // The same, reading, writing, sleeping and telling the time through
  // `device` (the tests' terminal), which must outlive the platform; curses
  // and the session still set the modes of stdin/stdout.
  TerminalPlatform(SoundChoice sound, TerminalDevice& device);
  // Gives the terminal back as it was.
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // One turn of input (at most a chunk of what a wait saw arrive), without
  // waiting and without drawing; the oldest key, or nothing (always nothing
  // while the terminal is too small). Keys beyond the 15 of the keyboard
  // buffer are dropped as they arrive.
  std::optional<Key> poll_key() override;
  // CLOCK_MONOTONIC in seconds.
  double monotonic_seconds() override;
  // The wall clock in local time, with the fraction of the second.
  LocalTime local_time() override;
  // Presents cell memory and the cursor, then sleeps in poll() until `until`
  // or (with `for_key`) a key; keys that arrive otherwise are kept for later.
  // Input that keeps coming does not keep it: `until` ends it all the same.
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
  // never raises; nothing while the terminal is the shell's. For the last
  // picture before the program ends.
  void present(const CellMemory& screen, const CursorState& cursor);

  // How colours are shown on this terminal.
  ColourMode colour_mode() const { return mode_; }

 private:
  // Chooses the colour mode.
  void set_up_colours();
  // One turn of input: the signals, at most one chunk of what the terminal
  // sent, the key decoder's limits by the clock, its requests (Ctrl+C raises
  // ProgramInterrupted; Ctrl+L, Ctrl+Z) and a resize.
  void take_input_turn();
  // Reads one chunk that a wait saw arrive and hands it to the decoder; the
  // terminal gone raises ProgramInterrupted (SIGHUP).
  void read_chunk();
  // Ends an Esc, a sequence or a paste that has outlived its limit.
  void serve_decoder_clock();
  // When the decoder must next be told that time passed; infinity for never.
  double decoder_deadline() const;
  // Ctrl+C, Ctrl+L, Ctrl+Z, and the decoded keys into the keyboard buffer.
  void serve_decoder_requests();
  // After a SIGWINCH: the size read again, the notice or the redraw.
  void note_resize();
  // Sleeps until input, a signal or `until`, or the decoder's deadline if
  // sooner; not at all while a signal waits to be served.
  void sleep_until(double until);
  // Writes `bytes` to the terminal; where that fails for good (or a signal
  // that ends the program ends the wait for a terminal that takes nothing),
  // the screen writer forgets what the terminal shows. Nothing while the
  // terminal is the shell's.
  void send(std::string_view bytes);
  // Raises ProgramInterrupted when a termination signal has come; serves a
  // SIGTSTP from outside and the SIGCONT after any stop.
  void check_signals();
  // Moves the decoder's keys into the keyboard buffer.
  void take_decoded_keys();
  // Stops for the shell (where one can continue us) and comes back to the
  // terminal once in the foreground, everything to be redrawn.
  void suspend();
  // After a SIGCONT we did not stop for: the terminal taken again once we
  // are in the foreground.
  void come_back();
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

  // The locale and the terminal type are checked before anything else starts.
  struct Preflight {
    Preflight();
  } preflight_;
  TerminalDevice* device_;
  ColourMode mode_ = ColourMode::Monochrome;
  KeyDecoder decoder_;
  bool input_ready_ = false;  // the last wait saw input arrive
  bool more_input_ = false;   // a read filled its buffer: more may wait
  double last_input_ = 0.0;   // when the last chunk was read
  double silent_at_ = -std::numeric_limits<double>::infinity();  // when a wait last found nothing, since that chunk
  double escape_since_ = 0.0;  // when the pending Esc or sequence began
  unsigned long escapes_seen_ = 0;  // the decoder's escapes_begun at the last chunk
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
