// FASTWRITE and the region copies over cell memory, the tick waits over the
// tick count, and DOSREAD over read(2).
#include "console/video.h"

#include <unistd.h>

#include <cerrno>

#include "console/machine.h"
#include "console/ticks.h"

namespace voltrix {
namespace {

// Calls `copy(cell, buffer_index)` for every cell of the rectangle that lies in
// cell memory, with buffer indexes running on without gaps.
template <typename Copy>
void for_each_region_cell(int top, int left, int bottom, int right, Copy copy) {
  if (bottom < top || right < left) return;
  int index = 0;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column, ++index) {
      const int cell = cell_index(row, column);
      if (is_cell_index(cell)) copy(cell, index);
    }
  }
}

// Ticks passed from `start` to `now`, across midnight too.
std::uint32_t ticks_since(std::uint32_t start, std::uint32_t now) {
  return now >= start ? now - start : now + kTicksPerDay - start;
}

}  // namespace

void FASTWRITE(Cp437Text text, int row, int column, Attribute attribute) {
  Cell* cells = machine().screen.data();
  int cell = cell_index(row, column);
  for (const char c : text) {
    if (is_cell_index(cell)) cells[cell] = make_cell(static_cast<std::uint8_t>(c), attribute);
    ++cell;
  }
}

void SAVEREGION(Cell* buffer, int top, int left, int bottom, int right) {
  const Cell* cells = machine().screen.data();
  for_each_region_cell(top, left, bottom, right, [&](int cell, int index) { buffer[index] = cells[cell]; });
}

void RESTOREREGION(const Cell* buffer, int top, int left, int bottom, int right) {
  Cell* cells = machine().screen.data();
  for_each_region_cell(top, left, bottom, right, [&](int cell, int index) { cells[cell] = buffer[index]; });
}

int REGIONSIZE(int top, int left, int bottom, int right) {
  if (bottom < top || right < left) return -1;
  return (bottom - top + 1) * (right - left + 1) - 1;
}

void WAITTICKS(int n) {
  if (n <= 0) return;
  const std::uint32_t start = tick_count();
  while (ticks_since(start, tick_count()) < static_cast<std::uint32_t>(n)) wait_next_tick();
}

void WAITSECS(int n) { WAITTICKS(n * 18); }

int DOSREAD(int handle, void* destination, int count) {
  if (count <= 0) return -1;
  Machine* const m = installed_machine();
  for (;;) {
    // A signal that asks us to end is obeyed here as in any wait: a read of a
    // slow file must not keep the program from ending.
    if (m != nullptr) m->platform().check_interrupt();
    const ssize_t got = ::read(handle, destination, static_cast<size_t>(count));
    if (got >= 0) return static_cast<int>(got);
    if (errno != EINTR) return -1;
  }
}

}  // namespace voltrix
