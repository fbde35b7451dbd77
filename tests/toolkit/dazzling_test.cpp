// DAZZLING: every wipe ends with the image on screen, waits the ticks of its
// pattern's table, and draws in its pass order; DAZZWAIT counts tick changes.
#include <gtest/gtest.h>

#include <vector>

#include "console/machine.h"
#include "support/scripted_platform.h"
#include "console/ticks.h"
#include "toolkit/dazzling.h"

namespace voltrix {
using namespace colour;
namespace {

// A scripted platform that keeps the screen it is shown at every wait: the
// wipe's progress between two tick waits.
class RecordingPlatform : public ScriptedPlatform {
 public:
  void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) override {
    frames.push_back(screen);
    ScriptedPlatform::wait(until, for_key, screen, cursor);
  }
  std::vector<CellMemory> frames;
};

constexpr Cell kOld = make_cell('#', Attribute(kYellow, kRed));

// Every cell different, none equal to kOld.
ScreenImage numbered_image() {
  ScreenImage image;
  for (int k = 0; k < kScreenCells; ++k) image[k] = static_cast<Cell>((k & 0xFF) | (((k >> 8) + 1) << 8));
  image[2000] = 0xBEEF;  // not part of the picture
  return image;
}

class Dazzling : public ::testing::Test {
 protected:
  // Starts a wipe on the old screen, with DAZZWAIT's remembered byte current,
  // so that every wait of the wipe waits one tick.
  void start() {
    machine.screen.fill(kOld);
    DAZZWAIT(1);
    platform.frames.clear();
  }
  bool shows_image() const {
    for (int k = 0; k < kScreenCells; ++k) {
      if (machine.screen.data()[k] != image[k]) return false;
    }
    return true;
  }

  RecordingPlatform platform;
  Machine machine{platform};
  const ScreenImage image = numbered_image();
};

TEST_F(Dazzling, EveryPatternAndDirectionEndsWithTheImage) {
  for (int pattern = -1; pattern <= 9; ++pattern) {
    for (const int direction : {0, 1, 2, 3, -1}) {
      SCOPED_TRACE("pattern " + std::to_string(pattern) + " direction " + std::to_string(direction));
      start();
      DAZZWIPE(pattern, direction, image);
      EXPECT_TRUE(shows_image()) << machine.screen.dump();
    }
  }
}

TEST_F(Dazzling, EachPatternWaitsTheTicksOfItsTable) {
  struct Case {
    int pattern;
    int waits;
  };
  const Case cases[] = {{0, 5},  {1, 21}, {2, 10}, {3, 20}, {4, 20}, {5, 14},
                        {6, 27}, {7, 23}, {8, 5},  {9, 0},  {-1, 0}, {100, 0}};
  for (const Case& c : cases) {
    for (const int direction : {1, 2}) {
      SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " direction " + std::to_string(direction));
      start();
      const std::uint32_t ticks = tick_count();
      DAZZWIPE(c.pattern, direction, image);
      EXPECT_EQ(static_cast<int>(platform.frames.size()), c.waits);
      EXPECT_EQ(static_cast<int>(tick_count() - ticks), c.waits);
    }
  }
}

// The screen columns (0-79) that a frame shows complete; fails the test when a
// column is neither complete nor untouched.
std::vector<int> drawn_columns(const CellMemory& frame, const ScreenImage& image) {
  std::vector<int> columns;
  for (int column = 0; column < kScreenColumns; ++column) {
    int drawn = 0;
    for (int row = 0; row < kScreenRows; ++row) {
      const int k = row * kScreenColumns + column;
      if (frame.data()[k] == image[k]) {
        ++drawn;
      } else {
        EXPECT_EQ(frame.data()[k], kOld) << "cell " << k;
      }
    }
    EXPECT_TRUE(drawn == 0 || drawn == kScreenRows) << "column " << column << " half drawn";
    if (drawn == kScreenRows) columns.push_back(column);
  }
  return columns;
}

std::vector<int> column_range(int first, int last) {
  std::vector<int> columns;
  for (int c = first; c <= last; ++c) columns.push_back(c);
  return columns;
}

TEST_F(Dazzling, PatternSixDrawsColumnByColumn) {
  // A wait follows every pass s with 2s + 1 a multiple of 3: s = 1, 4, ... 79.
  start();
  DAZZWIPE(6, 2, image);  // right to left
  ASSERT_EQ(platform.frames.size(), 27u);
  for (int i = 0; i < 27; ++i) {
    EXPECT_EQ(drawn_columns(platform.frames[i], image), column_range(79 - 3 * i, 79)) << "wait " << i;
  }
  start();
  DAZZWIPE(6, 1, image);  // left to right
  ASSERT_EQ(platform.frames.size(), 27u);
  for (int i = 0; i < 27; ++i) {
    EXPECT_EQ(drawn_columns(platform.frames[i], image), column_range(0, 1 + 3 * i)) << "wait " << i;
  }
}

TEST_F(Dazzling, PatternZeroWaitsAfterItsFourCellsInEitherDirection) {
  const int marks[] = {239, 718, 1197, 1676};
  for (const int direction : {2, 1}) {
    SCOPED_TRACE(direction);
    start();
    DAZZWIPE(0, direction, image);
    ASSERT_EQ(platform.frames.size(), 5u);
    for (int i = 0; i < 4; ++i) {
      // Ascending, the i-th wait comes after mark i; descending, after the marks from the top.
      const int mark = direction == 2 ? marks[i] : marks[3 - i];
      const CellMemory& frame = platform.frames[static_cast<std::size_t>(i)];
      for (int k = 0; k < kScreenCells; ++k) {
        const bool drawn = direction == 2 ? k <= mark : k >= mark;
        ASSERT_EQ(frame.data()[k], drawn ? image[k] : kOld) << "wait " << i << " cell " << k;
      }
    }
  }
}

TEST_F(Dazzling, DazzWaitCountsChangesOfTheTickByte) {
  DAZZWAIT(1);
  // Long after the last call, the byte has changed already: no wait at all.
  platform.advance(60.0);
  const int waits = static_cast<int>(platform.frames.size());
  const double now = platform.monotonic_seconds();
  DAZZWAIT(1);
  EXPECT_EQ(static_cast<int>(platform.frames.size()), waits);
  EXPECT_EQ(platform.monotonic_seconds(), now);
  // Right after a call, each change is a tick to wait for.
  const std::uint32_t ticks = tick_count();
  DAZZWAIT(3);
  EXPECT_EQ(tick_count() - ticks, 3u);
  DAZZWAIT(0);
  EXPECT_EQ(tick_count() - ticks, 3u);
}

// The byte DAZZWAIT remembers belongs to the machine: a new one starts from
// nothing, whatever the machine before it read, so its first one-tick wait
// returns at once.
TEST(DazzWait, EachMachineRemembersItsOwnTickByte) {
  for (int run = 0; run < 2; ++run) {
    ScriptedPlatform platform;
    Machine machine(platform);
    ASSERT_NE(tick_byte(), 0);
    const double now = platform.monotonic_seconds();
    DAZZWAIT(1);
    // The byte of now is remembered: the next machine starts at the same time.
    EXPECT_EQ(platform.monotonic_seconds(), now) << "machine " << run + 1;
  }
}

}  // namespace
}  // namespace voltrix
