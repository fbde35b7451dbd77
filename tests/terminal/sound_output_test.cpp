// The sound output's real path: ALSA's default device, and the bell without one.
//
// Each case runs in a child process with HOME pointing at an ALSA
// configuration of its own: a "file" device that records the PCM, or a
// device that cannot open. No sound card is needed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "console/terminal/sound_output.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

// A fresh HOME with `asoundrc` as its ALSA configuration.
fs::path home_with(const std::string& asoundrc) {
  const fs::path home = fs::temp_directory_path() / ("voltrix-sound-" + std::to_string(getpid()));
  fs::create_directories(home);
  std::ofstream(home / ".asoundrc") << asoundrc;
  setenv("HOME", home.c_str(), 1);
  return home;
}

// Polls `done` every 10 ms for up to 5 s; the limit only stops a broken run.
template <typename Done>
bool eventually(Done done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

const std::vector<Tone> kTune = {{783.99, 0.0625}, {523.25, 0.0625}};
const std::vector<Tone> kChirp = {{1000, 0.055}, {1500, 0.055}, {600, 0.055}};

void play_into_a_file() {
  const fs::path home = home_with("");
  const fs::path recording = home / "out.raw";
  std::ofstream(home / ".asoundrc") << "pcm.!default { type file slave.pcm \"null\" file \"" << recording.string()
                                    << "\" format \"raw\" }\n";
  std::vector<std::int16_t> expected = render_tones(kTune);
  const std::vector<std::int16_t> chirp = render_tones(kChirp);
  expected.insert(expected.end(), chirp.begin(), chirp.end());
  const auto expected_bytes = static_cast<std::uintmax_t>(expected.size() * sizeof(std::int16_t));
  {
    SoundOutput output;
    output.play(kTune);
    output.play(kChirp);
    const bool complete = eventually([&] {
      std::error_code error;
      return fs::file_size(recording, error) >= expected_bytes && !error;
    });
    if (!complete || output.take_bells() != 0) std::_Exit(2);
  }
  std::ifstream file(recording, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  fs::remove_all(home);
  std::_Exit(samples == expected ? 0 : 3);
}

void play_without_a_device() {
  const fs::path home = home_with("pcm.!default { type hw card 31 }\n");
  int bells = 0;
  {
    SoundOutput output;
    // The chirp as the program queues it: three tones one by one, no pause between.
    for (const Tone& tone : kChirp) output.play({tone});
    // A pause, then the tune: a second sound.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    output.play(kTune);
    eventually([&] {
      bells += output.take_bells();
      return bells >= 2;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bells += output.take_bells();
  }
  fs::remove_all(home);
  std::_Exit(bells == 2 ? 0 : 4);
}

TEST(SoundOutput, ThePcmReachesTheDefaultDeviceInOrder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(play_into_a_file(), ::testing::ExitedWithCode(0), "")
      << "2: the recording stayed short or bells rang, 3: the samples differ";
}

TEST(SoundOutput, OneBellPerChirpOrTuneWhenNoDeviceOpens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(play_without_a_device(), ::testing::ExitedWithCode(0), "") << "4: not one bell per chirp and one per tune";
}

}  // namespace
}  // namespace voltrix
