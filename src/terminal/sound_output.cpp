// The square-wave synthesiser and the ALSA playback thread.
#include "terminal/sound_output.h"

#include "terminal/alsa_library.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace voltrix {
namespace {

// A quarter of the 16-bit peak: 0.25 * 32767 is 8191.75, which the cast in render_tones truncates,
// so samples swing between 8191 and -8191.
constexpr double kAmplitude = 0.25 * 32767.0;
constexpr unsigned kLatencyMicroseconds = 50000;
// Frames per write: 10 ms, so that a stop is noticed quickly.
constexpr std::size_t kChunkFrames = kSampleRate / 100;
// A pause longer than this between two batches makes them two sounds.
constexpr double kPauseSeconds = 0.05;

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ALSA prints its complaints (no device, no configuration) to stderr, which is
// the screen; they are of no use to the user.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

// The default device, silenced; nothing where the library or the device is missing.
snd_pcm_t* open_device(const AlsaLibrary* alsa) {
  if (alsa == nullptr) return nullptr;
  alsa->lib_error_set_handler(quiet_alsa);
  snd_pcm_t* pcm = nullptr;
  // Non-blocking open: a busy or absent sound server must not hold us up.
  if (alsa->pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (alsa->pcm_nonblock(pcm, 0) < 0 ||
      alsa->pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                           kLatencyMicroseconds) < 0) {
    alsa->pcm_close(pcm);
    return nullptr;
  }
  return pcm;
}

// Writes all frames, recovering from underruns; false when the device is lost.
bool write_frames(const AlsaLibrary& alsa, snd_pcm_t* pcm, const std::int16_t* frames, std::size_t count) {
  while (count > 0) {
    const snd_pcm_sframes_t n = alsa.pcm_writei(pcm, frames, count);
    if (n < 0) {
      if (alsa.pcm_recover(pcm, static_cast<int>(n), 1) < 0) return false;
      continue;
    }
    frames += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::vector<std::int16_t> render_tones(const std::vector<Tone>& tones, int sample_rate) {
  std::vector<std::int16_t> samples;
  double start = 0.0;
  for (const Tone& tone : tones) {
    const double end = start + std::max(0.0, tone.seconds);
    // Both ends are rounded from the running time, not each length by itself. Three tones of
    // 0.0001 s (4.41 samples at 44100 Hz) end at samples 4, 9 and 13, where rounding each length
    // would give 12.
    const auto first = static_cast<long long>(std::llround(start * sample_rate));
    const auto last = static_cast<long long>(std::llround(end * sample_rate));
    for (long long i = 0; i < last - first; ++i) {
      if (tone.frequency <= 0.0) {
        samples.push_back(0);
        continue;
      }
      // The position within the cycle, counted from the tone's own start. At 441 Hz and 44100
      // samples a second a cycle is 100 samples: 50 high, then 50 low.
      const double phase = std::fmod(static_cast<double>(i) * tone.frequency / sample_rate, 1.0);
      samples.push_back(static_cast<std::int16_t>(phase < 0.5 ? kAmplitude : -kAmplitude));
    }
    start = end;
  }
  return samples;
}

int SoundOutput::bells_owed(const std::deque<Batch>& batches) {
  int bells = 0;
  for (const Batch& batch : batches) bells += batch.starts_a_sound ? 1 : 0;
  return bells;
}

std::optional<SoundChoice> sound_choice(const char* value) {
  if (value == nullptr || value[0] == '\0' || std::strcmp(value, "alsa") == 0) return SoundChoice::Alsa;
  if (std::strcmp(value, "bell") == 0) return SoundChoice::Bell;
  if (std::strcmp(value, "off") == 0) return SoundChoice::Off;
  return std::nullopt;
}

SoundOutput::SoundOutput(SoundChoice choice) : choice_(choice) {
  if (choice_ != SoundChoice::Alsa) {
    device_ = Device::Missing;
    return;
  }
  thread_ = std::thread([this] { run(); });
}

SoundOutput::~SoundOutput() {
  {
    // Set under the mutex so that the thread cannot miss it between testing its wait condition and
    // going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SoundOutput::play(const std::vector<Tone>& tones) {
  if (tones.empty() || choice_ == SoundChoice::Off) return;
  double seconds = 0.0;
  for (const Tone& tone : tones) seconds += std::max(0.0, tone.seconds);
  {
    std::lock_guard lock(mutex_);
    const double now = steady_seconds();
    // If the queued tones end at 10.00, a batch at 10.03 continues that sound and one at 10.06
    // starts another.
    const bool starts_a_sound = now > silent_from_ + kPauseSeconds;
    silent_from_ = std::max(now, silent_from_) + seconds;
    if (device_ == Device::Missing) {
      if (starts_a_sound) ++bells_;
      return;
    }
    batches_.push_back(Batch{tones, starts_a_sound});
  }
  wake_.notify_all();
}

int SoundOutput::take_bells() {
  std::lock_guard lock(mutex_);
  const int bells = bells_;
  bells_ = 0;
  return bells;
}

void SoundOutput::run() {
  // The library is loaded here, in the sound thread, the first time sound starts.
  const AlsaLibrary* alsa = alsa_library();
  snd_pcm_t* pcm = open_device(alsa);
  std::unique_lock lock(mutex_);
  if (pcm == nullptr) {
    // Batches queued before we knew get their bells now.
    device_ = Device::Missing;
    bells_ += bells_owed(batches_);
    batches_.clear();
    wake_.wait(lock, [this] { return stopping_; });
    return;
  }
  device_ = Device::Open;
  bool lost = false;
  while (!stopping_) {
    wake_.wait(lock, [this] { return stopping_ || !batches_.empty(); });
    if (stopping_) break;
    const Batch batch = std::move(batches_.front());
    batches_.pop_front();
    lock.unlock();
    const std::vector<std::int16_t> samples = render_tones(batch.tones);
    bool stop = false;
    for (std::size_t done = 0; done < samples.size() && !stop && !lost; done += kChunkFrames) {
      lost = !write_frames(*alsa, pcm, samples.data() + done, std::min(kChunkFrames, samples.size() - done));
      std::lock_guard check(mutex_);
      stop = stopping_;
    }
    lock.lock();
    if (lost) {
      // The device went away: from now on, the bell.
      device_ = Device::Missing;
      bells_ += 1 + bells_owed(batches_);
      batches_.clear();
      break;
    }
    if (batches_.empty() && !stopping_) {
      lock.unlock();
      alsa->pcm_drain(pcm);
      alsa->pcm_prepare(pcm);
      lock.lock();
    }
  }
  lock.unlock();
  alsa->pcm_drop(pcm);
  alsa->pcm_close(pcm);
  if (lost) {
    lock.lock();
    wake_.wait(lock, [this] { return stopping_; });
  }
}

}  // namespace voltrix
