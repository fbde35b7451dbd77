// The music-string notation: blanks are ignored wherever they stand, also
// between a command letter and what follows it.
#include <gtest/gtest.h>

#include <vector>

#include "console/sound.h"

namespace voltrix {
namespace {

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
    const std::vector<Tone> tones = parse_music(c.music, {"g c"}, &background);
    ASSERT_EQ(tones.size(), c.tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_NEAR(tones[i].frequency, c.tones[i].frequency, 0.005) << i;
      EXPECT_NEAR(tones[i].seconds, c.tones[i].seconds, 1e-9) << i;
    }
    EXPECT_EQ(background, c.background);
  }
}

}  // namespace
}  // namespace voltrix
