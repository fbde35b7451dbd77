// The scripted platform of the tests: keys from a script, a virtual clock that
// advances at once when the program waits, a settable date and time, and the
// tones recorded instead of sounded.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "console/platform.h"
#include "support/key_script.h"

namespace voltrix {

// Raised when the program waits for a key and the script has none left: the
// run ends and the test inspects cell memory.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script is used up") {}
};

class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform();

  // Script: each character of `keys` is one ordinary key (code page 437 bytes).
  ScriptedPlatform& type(std::string_view keys);
  // One key ('\r', keys::kF1).
  ScriptedPlatform& press(Key key);
  // The keys of `keys`, one after the other.
  ScriptedPlatform& press(const std::vector<Key>& keys);
  // The next key becomes available `seconds` after the program first waits for it.
  ScriptedPlatform& pause(double seconds);

  // Sets the local date and time at the current virtual moment.
  void set_local_time(const LocalTime& time);
  void set_monochrome(bool monochrome) { monochrome_ = monochrome; }
  // Sound switched off, as VOLTRIX_SOUND=off does (the tones are still recorded).
  void set_silent(bool silent) { silent_ = silent; }
  // Advances the virtual clock.
  void advance(double seconds) { now_ += seconds; }

  const std::vector<Tone>& tones() const { return tones_; }
  void clear_tones() { tones_.clear(); }
  // Number of times the program slept (waited) so far.
  int waits() const { return waits_; }
  bool script_empty() const { return script_.empty(); }

  std::optional<Key> poll_key() override;
  double monotonic_seconds() override { return now_; }
  LocalTime local_time() override;
  void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) override;
  void play(const std::vector<Tone>& tones) override;
  bool monochrome() override { return monochrome_; }
  bool silent() override { return silent_; }

 private:
  // One entry of the script: a key, or a pause that starts when the program
  // first looks for the key after it and ends `seconds` later, at `until`.
  struct Item {
    bool is_pause = false;
    Key key;
    double seconds = 0.0;
    bool started = false;
    double until = 0.0;
  };
  // Starts a pause at the head; drops finished ones. True when a key is due now.
  bool key_due();

  std::deque<Item> script_;
  double now_ = 1000.0;
  double local_base_ = 0.0;   // local seconds since midnight at now_ == 0
  int year_ = 2024, month_ = 3, day_ = 5;
  bool monochrome_ = false;
  bool silent_ = false;
  std::vector<Tone> tones_;
  int waits_ = 0;
};

}  // namespace voltrix
