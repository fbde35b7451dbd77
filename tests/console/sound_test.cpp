// SOUND and PLAY on the scripted machine, and the music-string parser: the
// tones queued, how long the program sleeps for them, and the notation
// (lengths, articulation, dots, blanks anywhere, either case).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "console/sound.h"
#include "console/ticks.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

using testing::ScriptedMachine;

constexpr double kTick = 1.0 / kTicksPerSecond;

void expect_tones(const std::vector<Tone>& actual, const std::vector<Tone>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].frequency, expected[i].frequency, 0.005);
    EXPECT_NEAR(actual[i].seconds, expected[i].seconds, 1e-9);
  }
}

TEST(ParseMusic, TheRefusalTuneInEitherCase) {
  for (const char* music : {"L32 MB T120 ML o3x", "l32 mb t120 ml O3X", "L32MBT120MLO3X"}) {
    SCOPED_TRACE(music);
    bool background = false;
    expect_tones(parse_music(music, {"gc"}, &background), {{783.99, 0.0625}, {523.25, 0.0625}});
    EXPECT_TRUE(background);
  }
}

TEST(ParseMusic, LengthsArticulationAndDots) {
  struct Case {
    const char* music;
    std::vector<Tone> tones;
  };
  const std::vector<Case> cases = {
      // Default: octave 4, quarter notes at 120, normal articulation (7/8 sounds).
      {"A", {{1760.0, 0.4375}, {0.0, 0.0625}}},
      {"ML O3 C8", {{523.25, 0.25}}},
      {"MS O3 C", {{523.25, 0.375}, {0.0, 0.125}}},
      {"T60 ML O3 C", {{523.25, 1.0}}},
      // Each dot makes the note half as long again.
      {"ML O3 C.", {{523.25, 0.75}}},
      {"ML O3 C..", {{523.25, 1.125}}},
      {"ML O2 C# D- B+", {{277.18, 0.5}, {277.18, 0.5}, {523.25, 0.5}}},
      {"L16 P P8.", {{0.0, 0.125}, {0.0, 0.375}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.music);
    bool background = true;
    expect_tones(parse_music(c.music, {}, &background), c.tones);
    EXPECT_FALSE(background);
  }
}

TEST(MusicString, BlanksAreIgnoredEverywhere) {
  struct Case {
    const char* music;
    std::vector<Tone> tones;
    bool background;
  };
  const std::vector<Case> cases = {
      {"M L O 3 C 8", {{523.25, 0.25}}, false},
      {"ML O2 C #", {{277.18, 0.5}}, false},
      {"ML O3 C .", {{523.25, 0.75}}, false},
      {"T 6 0 M L O3 C", {{523.25, 1.0}}, false},
      {"L 32 M B T120 M L o3 x", {{783.99, 0.0625}, {523.25, 0.0625}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.music);
    bool background = !c.background;
    expect_tones(parse_music(c.music, {"g c"}, &background), c.tones);
    EXPECT_EQ(background, c.background);
  }
}

TEST(Play, BackgroundMusicReturnsBeforeItsNotesFinish) {
  ScriptedMachine m;
  const double start = m.platform.monotonic_seconds();
  PLAY("L32 MB T120 ML o3x", {"gc"});
  EXPECT_EQ(m.platform.monotonic_seconds(), start) << "no time passed in PLAY";
  EXPECT_DOUBLE_EQ(m.machine.sound_busy_until, start + 0.125) << "the notes are still sounding";
  expect_tones(m.platform.tones(), {{783.99, 0.0625}, {523.25, 0.0625}});
}

TEST(Play, ForegroundMusicReturnsWhenItHasSounded) {
  ScriptedMachine m;
  const double start = m.platform.monotonic_seconds();
  PLAY("L32 T120 ML o3x", {"gc"});
  EXPECT_NEAR(m.platform.monotonic_seconds(), start + 0.125, 1e-9);
  EXPECT_EQ(m.platform.tones().size(), 2u);
}

TEST(Sound, TheChirpIsThreeTonesOfOneTickEach) {
  ScriptedMachine m;
  const double start = m.platform.monotonic_seconds();
  SOUND(1000, 1);
  SOUND(1500, 1);
  SOUND(600, 1);
  expect_tones(m.platform.tones(), {{1000, kTick}, {1500, kTick}, {600, kTick}});
  EXPECT_NEAR(m.platform.monotonic_seconds(), start + 3 * kTick, 1e-9);
}

TEST(Sound, ToneAfterBackgroundMusicWaitsForIt) {
  ScriptedMachine m;
  const double start = m.platform.monotonic_seconds();
  PLAY("L32 MB T120 ML o3x", {"gc"});
  SOUND(1000, 0.5);
  EXPECT_NEAR(m.platform.monotonic_seconds(), start + 0.125 + 0.5 * kTick, 1e-9);
}

// Refusals at random moments, against a model of the queue as the sounds'
// intervals: a refusal is queued behind what sounds exactly when no sound
// waits behind the one playing, and dropped otherwise. So at most one waits,
// and the deadline never lies beyond the sound playing and one refusal.
TEST(SoundRefusal, NeverMoreThanOneWaitsBehindTheSoundPlaying) {
  struct Interval {
    double start, end;
  };
  const std::vector<Tone> chirp = {{1000, kTick}, {1500, kTick}, {600, kTick}};
  const std::vector<Tone> tune = {{783.99, 0.0625}, {523.25, 0.0625}};
  std::mt19937 random(14);
  std::uniform_real_distribution<double> gap(0.0, 0.3);
  for (int run = 0; run < 200; ++run) {
    ScriptedMachine m;
    std::vector<Interval> model;
    std::size_t queued_tones = 0;
    for (int request = 0; request < 50; ++request) {
      // Often no time at all between two refusals (keys typed ahead).
      if (random() % 3 != 0) m.platform.advance(gap(random));
      const double now = m.platform.monotonic_seconds();
      const std::vector<Tone>& tones = random() % 2 == 0 ? chirp : tune;
      double length = 0;
      for (const Tone& tone : tones) length += tone.seconds;
      const bool one_waits = !model.empty() && model.back().start > now;
      if (!one_waits) {
        const double start = model.empty() ? now : std::max(now, model.back().end);
        model.push_back({start, start + length});
        queued_tones += tones.size();
      }
      sound_refusal(tones, true);
      ASSERT_EQ(m.platform.tones().size(), queued_tones) << "run " << run << ", refusal " << request;
      const double deadline = model.empty() ? 0.0 : model.back().end;
      ASSERT_NEAR(m.machine.sound_busy_until, deadline, 1e-9);
      ASSERT_LE(m.machine.sound_busy_until - now, 2 * (3 * kTick) + 1e-9);
    }
  }
}

// In the foreground a refusal sleeps until it has sounded, unless a key
// waits: then it returns at once and sounds on behind the key.
TEST(SoundRefusal, ForegroundSleepsUntilSoundedOrAKeyWaits) {
  const std::vector<Tone> chirp = {{1000, kTick}, {1500, kTick}, {600, kTick}};
  ScriptedMachine m;
  m.platform.pause(1).type("a").type("b");
  double start = m.platform.monotonic_seconds();
  sound_refusal(chirp, false);
  EXPECT_NEAR(m.platform.monotonic_seconds() - start, 3 * kTick, 1e-9);
  m.platform.advance(1);
  ASSERT_EQ(m.platform.poll_key(), Key('a'));
  start = m.platform.monotonic_seconds();
  sound_refusal(chirp, false);
  EXPECT_EQ(m.platform.monotonic_seconds(), start) << "the key waiting was held up";
  EXPECT_EQ(m.platform.tones().size(), 6u);
}

}  // namespace
}  // namespace voltrix
