// Sound output: the square-wave synthesiser and the audio device.
//
// render_tones is a pure function from tones to PCM (signed 16-bit, mono,
// 44100 Hz). SoundOutput plays queued tones through the default ALSA device
// from a background thread, which loads the ALSA library (alsa_library.h),
// with ALSA's own messages silenced so that nothing reaches the screen.
// Where no device opens, each queued batch (a chirp, a tune) is owed one
// terminal bell, which the caller rings: the bell is a curses call and
// belongs to the main thread. Batches that follow each other
// without a pause (the three tones of a chirp, queued one by one) are one
// sound and owe one bell. VOLTRIX_SOUND chooses the bell or silence instead
// of the device (over ssh, the device is the remote machine's).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "console/platform.h"

namespace voltrix {

inline constexpr int kSampleRate = 44100;

// The samples of `tones` one after the other: a square wave at each tone's
// frequency, silence for a frequency of 0. Each tone starts at the sample
// nearest to its start time, so lengths add up without drift.
std::vector<std::int16_t> render_tones(const std::vector<Tone>& tones, int sample_rate = kSampleRate);

// Where sounds go: the ALSA device (the bell where none opens), the terminal
// bell, or nowhere.
enum class SoundChoice { Alsa, Bell, Off };

// The choice a value of VOLTRIX_SOUND names: "alsa", "bell" or "off"; unset
// or empty is Alsa. Nothing for any other value.
std::optional<SoundChoice> sound_choice(const char* value);

class SoundOutput {
 public:
  // With Alsa, starts the thread, which loads and silences ALSA and opens the
  // device; with Bell or Off, touches no sound device or library at all.
  explicit SoundOutput(SoundChoice choice = SoundChoice::Alsa);
  // Stops the thread; what has not sounded yet is dropped.
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // Queues one batch of tones after those already queued; returns at once.
  // With Off, does nothing.
  void play(const std::vector<Tone>& tones);

  // The bells owed for sounds that found no device; reading clears them.
  int take_bells();

  // True when sounds go nowhere (Off).
  bool silent() const { return choice_ == SoundChoice::Off; }

 private:
  enum class Device { Unknown, Open, Missing };
  struct Batch {
    std::vector<Tone> tones;
    bool starts_a_sound = false;  // follows a pause: owes a bell where there is no device
  };
  // The bells of queued batches that start a sound.
  static int bells_owed(const std::deque<Batch>& batches);
  void run();

  const SoundChoice choice_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Batch> batches_;
  double silent_from_ = -1.0;  // steady-clock seconds at which the queued tones end
  Device device_ = Device::Unknown;
  int bells_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace voltrix
