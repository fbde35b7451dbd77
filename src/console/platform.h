// The platform: what differs between a real terminal and a test.
//
// Two implementations: the terminal (ncursesw, the system clocks, real sleep,
// the audio device) and the scripted platform of the tests (keys from a script,
// a virtual clock). Everything above the console layer reaches the platform only
// through the machine's routines.
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "console/cell_memory.h"
#include "console/key.h"

namespace voltrix {

// Raised out of a wait or a key poll when the user asks to end the program at
// once (Ctrl+C) or the process is told to end; the program leaves the clean way.
class ProgramInterrupted : public std::runtime_error {
 public:
  explicit ProgramInterrupted(int signal_number = 0)
      : std::runtime_error("interrupted"), signal_number_(signal_number) {}
  // The signal that ended the program, or 0 for Ctrl+C typed as a key.
  int signal_number() const { return signal_number_; }

 private:
  int signal_number_;
};

// The local date and time of day as the platform's clock gives them.
struct LocalTime {
  int year = 2024;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  double fraction = 0.0;  // of the current second, 0 <= fraction < 1

  double seconds_since_midnight() const { return hour * 3600.0 + minute * 60.0 + second + fraction; }
};

// One tone of the sound queue; a frequency of 0 is a rest.
struct Tone {
  double frequency = 0.0;
  double seconds = 0.0;
  bool operator==(const Tone&) const = default;
};

// The interface of both platforms, reached only through the machine.
class Platform {
 public:
  virtual ~Platform() = default;

  // The next key (a pasted character among them: the console skips those where
  // a screen waits for a key press and hands them to text fields as typing, so
  // a paste never chooses in a menu); nothing, at once, when none waits.
  virtual std::optional<Key> poll_key() = 0;

  // Seconds on a clock that never goes back.
  virtual double monotonic_seconds() = 0;

  // The local date and time of day.
  virtual LocalTime local_time() = 0;

  // Shows `screen` and `cursor` and sleeps until the monotonic clock reaches
  // `until`; with `for_key`, also until a key waits (at once when one already
  // does). May return early (a resize, a signal); callers loop. A caller that
  // passes `for_key` wants a key and will wait again: a scripted run ends there
  // when its keys are used up.
  virtual void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) = 0;

  // Queues tones to sound after those already queued; returns at once.
  virtual void play(const std::vector<Tone>& tones) = 0;

  // True on a monochrome display (NO_COLOR, or a terminal without colours).
  virtual bool monochrome() = 0;

  // True when no sound is heard at all (the user switched sound off): a
  // refusal that would only sound says why on the screen instead.
  virtual bool silent() { return false; }

  // Raises ProgramInterrupted when the process has been told to end (a
  // signal) since the program last looked; otherwise returns at once. For the
  // work outside the waits that may block, such as reading a file.
  virtual void check_interrupt() {}
};

}  // namespace voltrix
