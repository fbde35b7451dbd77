// The sound output: the square-wave PCM of render_tones, and the real path
// through ALSA's default device, the bell without one, and the choice of the
// bell or silence instead.
//
// Each device case runs in a child process with HOME pointing at an ALSA
// configuration of its own: a "file" device that records the PCM, or a
// device that cannot open. No sound card is needed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "terminal/sound_output.h"
#include "console/ticks.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

constexpr double kTick = 1.0 / kTicksPerSecond;

// Sample positions where the wave goes from low to high.
std::vector<std::size_t> rising_edges(const std::vector<std::int16_t>& samples) {
  std::vector<std::size_t> edges;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] > 0) edges.push_back(i);
  }
  return edges;
}

TEST(RenderTones, TheWaveHasThePeriodOfTheTone) {
  for (const double frequency : {1000.0, 1500.0, 600.0, 783.99, 523.25}) {
    SCOPED_TRACE(frequency);
    const std::vector<std::int16_t> samples = render_tones({{frequency, 0.5}});
    const std::vector<std::size_t> edges = rising_edges(samples);
    ASSERT_GE(edges.size(), 2u);
    const double period = static_cast<double>(edges.back() - edges.front()) / static_cast<double>(edges.size() - 1);
    EXPECT_NEAR(period, kSampleRate / frequency, 0.05);
    // Half the time high, half low.
    long long high = 0;
    for (const std::int16_t s : samples) high += s > 0;
    EXPECT_NEAR(static_cast<double>(high) / static_cast<double>(samples.size()), 0.5, 0.01);
  }
}

TEST(RenderTones, LengthsAddUpWithoutDrift) {
  // One tick is 2422.08 samples; three ticks must not lose the fractions.
  EXPECT_EQ(render_tones({{1000, kTick}}).size(), 2422u);
  const std::vector<Tone> chirp = {{1000, kTick}, {1500, kTick}, {600, kTick}};
  EXPECT_EQ(render_tones(chirp).size(), static_cast<std::size_t>(std::llround(3 * kTick * kSampleRate)));
  // The tune: two notes of 62.5 ms.
  EXPECT_EQ(render_tones({{783.99, 0.0625}, {523.25, 0.0625}}).size(), 5513u);
  EXPECT_TRUE(render_tones({}).empty());
}

TEST(RenderTones, ARestIsSilence) {
  const std::vector<std::int16_t> samples = render_tones({{0.0, 0.01}});
  ASSERT_EQ(samples.size(), 441u);
  for (const std::int16_t s : samples) ASSERT_EQ(s, 0);
}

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

// With the bell or silence chosen, the device (here one that would record)
// is never opened.
void play_by_choice(SoundChoice choice, int expected_bells) {
  const fs::path home = home_with("");
  const fs::path recording = home / "out.raw";
  std::ofstream(home / ".asoundrc") << "pcm.!default { type file slave.pcm \"null\" file \"" << recording.string()
                                    << "\" format \"raw\" }\n";
  int bells = 0;
  {
    SoundOutput output(choice);
    for (const Tone& tone : kChirp) output.play({tone});
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    output.play(kTune);
    bells = output.take_bells();
  }
  const bool opened = fs::exists(recording);
  fs::remove_all(home);
  std::_Exit(opened ? 5 : bells == expected_bells ? 0 : 6);
}

TEST(SoundChoice, NamedByVoltrixSound) {
  EXPECT_EQ(sound_choice(nullptr), SoundChoice::Alsa);
  EXPECT_EQ(sound_choice(""), SoundChoice::Alsa);
  EXPECT_EQ(sound_choice("alsa"), SoundChoice::Alsa);
  EXPECT_EQ(sound_choice("bell"), SoundChoice::Bell);
  EXPECT_EQ(sound_choice("off"), SoundChoice::Off);
  for (const char* bad : {"ALSA", "on", "beep", "off ", "none"}) EXPECT_FALSE(sound_choice(bad).has_value()) << bad;
}

TEST(SoundOutput, TheBellOrSilenceNeverOpenTheDevice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(play_by_choice(SoundChoice::Bell, 2), ::testing::ExitedWithCode(0), "")
      << "5: the device was opened, 6: not one bell per chirp and one per tune";
  EXPECT_EXIT(play_by_choice(SoundChoice::Off, 0), ::testing::ExitedWithCode(0), "")
      << "5: the device was opened, 6: a bell rang";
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
