// SOUND and PLAY on the scripted machine, and the music-string parser: the
// tones queued, how long the program sleeps for them, and the notation
// (lengths, articulation, dots, blanks anywhere, either case).
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace voltrix
