// The terminal platform: the machine on a real terminal.
//
// ncursesw for the screen and the keys, CLOCK_MONOTONIC and the wall clock,
// sleeping in poll() on the terminal, and the sound output. Cell memory
// reaches the terminal only in wait(), when the program is about to sleep;
// ncurses then sends only what changed. A terminal smaller than 80x25 shows a
// notice instead, and the program is held in its wait until the terminal is
// large enough again, when the screen is redrawn from cell memory.
//
// Ctrl+C and every signal that ends the program (terminal_session.h) come
// out of wait(), poll_key() and check_interrupt() as
// ProgramInterrupted. Exactly one TerminalPlatform exists at a time; its
// destructor restores the terminal.
#pragma once

#include <array>
#include <string>

#include "console/cell_memory.h"
#include "console/keyboard_buffer.h"
#include "console/platform.h"
#include "console/terminal/cell_style.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/sound_output.h"

namespace voltrix {

class TerminalPlatform : public Platform {
 public:
  // Takes over the terminal on stdin/stdout (both must be terminals).
  TerminalPlatform();
  // Gives the terminal back as it was.
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // Reads what the terminal has delivered, without waiting and without
  // drawing; the oldest key, or "" (always "" while the terminal is too small).
  // Keys beyond the 15 of the keyboard buffer are dropped as they arrive.
  std::string poll_key() override;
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
  // Raises ProgramInterrupted when a termination signal has come.
  void check_interrupt() override;

  // Shows `screen` and `cursor` now, without waiting and without reading keys;
  // never raises. For the last picture before the program ends.
  void present(const CellMemory& screen, const CursorState& cursor);

  // How colours are shown on this terminal.
  ColourMode colour_mode() const { return mode_; }

 private:
  // Chooses the colour mode and sets up every colour pair it uses.
  void set_up_colours();
  // Gives the decoder the terminal's codes for Ctrl+Left and Ctrl+Right.
  void set_up_keys();
  // Reads everything the terminal has delivered, without waiting, into the
  // keyboard buffer. Raises ProgramInterrupted for Ctrl+C.
  void read_input();
  // Moves the decoder's keys into the keyboard buffer.
  void take_decoded_keys();
  // Notes whether the terminal is smaller than 80x25.
  void note_size();
  // Replaces the picture with the notice of the size needed and found.
  void show_size_notice();
  // Puts cell `index` (0-1999) into ncurses' screen and remembers it as shown.
  void draw_cell(int index, Cell cell);
  // Sends the update, then the cursor's visibility and shape where they changed.
  void show_cursor(const CursorState& cursor);
  // Rings the bells the sound output owes for sounds without a device.
  void ring_owed_bells();
  // Sleeps in poll() until input, a signal or `timeout_ms` (-1: no limit).
  void sleep_in_poll(int timeout_ms);

  ColourMode mode_ = ColourMode::Monochrome;
  KeyDecoder decoder_;
  KeyboardBuffer keys_;
  bool too_small_ = false;
  bool redraw_ = true;  // the terminal no longer matches `shown_`
  std::array<Cell, kScreenCells> shown_{};
  int cursor_visible_ = -1;  // as last set with curs_set; -1 before the first
  int cursor_shape_ = -1;    // DECSCUSR number last sent; -1 before the first
  const char* set_shape_ = nullptr;  // terminfo Ss, when the terminal has it
  SoundOutput sound_;
};

}  // namespace voltrix
