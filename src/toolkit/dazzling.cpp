// The wipe patterns and the tick wait of DAZZLING.
#include "toolkit/dazzling.h"

#include <array>
#include <cstdint>

#include "console/machine.h"
#include "console/ticks.h"

namespace voltrix {
namespace {

// A pattern: every stride-th cell per pass, passes 0..passes-1, and a wait
// after the pass whose number 2s + 1 is a multiple of wait_multiple.
struct Pattern {
  int stride;
  int passes;
  int wait_multiple;
};

// Indexed by pattern. Pattern 0, the single pass, has its own waits inside
// the pass (below); its entry only records the stride.
constexpr std::array<Pattern, 9> kPatterns = {{
    {1, 1, 1},
    {19, 21, 1},
    {10, 10, 1},
    {20, 20, 1},
    {59, 60, 3},
    {41, 41, 3},
    {80, 80, 3},
    {160, 160, 7},
    {1040, 1040, 199},
}};

// Pattern 0 waits right after these cells (their attribute byte 2k + 1 is a
// multiple of 479), in either direction.
bool single_pass_waits_after(int cell) { return (2 * cell + 1) % 479 == 0; }

void copy_pass(Cell* cells, const ScreenImage& image, int start, int stride) {
  for (int k = start; k < kScreenCells; k += stride) cells[k] = image[k];
}

}  // namespace

void DAZZWAIT(int n) {
  int changes = 0;
  while (changes < n) {
    std::uint8_t& last = machine().dazzwait_tick_byte;
    const std::uint8_t previous = last;
    last = tick_byte();
    if (last != previous) {
      ++changes;
    } else {
      wait_next_tick();
    }
  }
}

void DAZZWIPE(int pattern, int direction, const ScreenImage& image) {
  Cell* cells = machine().screen.data();
  const bool odd = (direction & 1) != 0;
  if (pattern < 0 || pattern > 8) {
    copy_pass(cells, image, 0, 1);
    return;
  }
  if (pattern == 0) {
    for (int i = 0; i < kScreenCells; ++i) {
      const int k = odd ? kScreenCells - 1 - i : i;
      cells[k] = image[k];
      if (single_pass_waits_after(k)) DAZZWAIT(1);
    }
    DAZZWAIT(1);
    return;
  }
  const Pattern& p = kPatterns[static_cast<std::size_t>(pattern)];
  for (int i = 0; i < p.passes; ++i) {
    const int s = odd ? i : p.passes - 1 - i;
    copy_pass(cells, image, s, p.stride);
    if ((2 * s + 1) % p.wait_multiple == 0) DAZZWAIT(1);
  }
}

}  // namespace voltrix
