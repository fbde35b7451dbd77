// LIBSHOW on arbitrary library bytes and rectangles, against a model of the
// packed code written from its description: a word other than 26 is a cell, 26
// is a run (count in the low byte of the next word, 1-80, then the cell); a
// bad count or a stream that runs out stops the display; the cells go into
// video memory row by row, an overlong run spilling on into the cells after
// its row. Nothing else on the screen changes, nothing outside it is touched.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/libshow.h"
#include "console/machine.h"
#include "support/scripted_platform.h"
#include "console/screen_files.h"
#include "fuzz_check.h"

namespace {

using voltrix::Cell;
using voltrix::fuzz::require;

constexpr Cell kBefore = 0x5A2E;  // what every cell holds before

std::array<Cell, voltrix::kScreenCells> model(int top, int left, int bottom, int right,
                                              const std::vector<Cell>& code) {
  std::array<Cell, voltrix::kScreenCells> cells;
  cells.fill(kBefore);
  std::size_t next = 0;
  for (int row = top; row <= bottom; ++row) {
    int offset = (row - 1) * 80 + (left - 1);
    int remaining = right - left + 1;
    while (remaining > 0) {
      if (next >= code.size()) return cells;
      if (code[next] != 26) {
        cells[static_cast<std::size_t>(offset++)] = code[next++];
        --remaining;
        continue;
      }
      if (next + 2 >= code.size()) return cells;  // no count or no cell after the marker
      const int n = code[next + 1] & 0xFF;
      if (n < 1 || n > 80) return cells;
      for (int i = 0; i < n; ++i, ++offset) {
        if (offset < voltrix::kScreenCells) cells[static_cast<std::size_t>(offset)] = code[next + 2];
      }
      next += 3;
      remaining -= n;
    }
  }
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const int top = 1 + data[0] % 25;
  const int left = 1 + data[1] % 80;
  const int bottom = top + data[2] % (26 - top);
  const int right = left + data[3] % (81 - left);
  const int element = 1 + (data[4] | data[5] << 8) % 64;
  // The rest are the library's words, little-endian; a word that is a run
  // marker is common enough that runs, good and bad, get tried.
  std::vector<Cell> words;
  for (std::size_t i = 6; i + 1 < size; i += 2) words.push_back(static_cast<Cell>(data[i] | data[i + 1] << 8));
  voltrix::ScreenLibrary library(static_cast<int>(words.size()));
  for (std::size_t k = 0; k < words.size(); ++k) library.element(static_cast<int>(k) + 1) = words[k];

  voltrix::ScriptedPlatform platform;
  voltrix::Machine machine(platform);
  machine.screen.fill(kBefore);
  const auto code = library.from(element);
  voltrix::LIBSHOW(top, left, bottom, right, code);
  const std::vector<Cell> stream(code.begin(), code.end());
  const auto expected = model(top, left, bottom, right, stream);
  for (int k = 0; k < voltrix::kScreenCells; ++k) {
    require(machine.screen.data()[k] == expected[static_cast<std::size_t>(k)], "a cell differs from the model");
  }
  return 0;
}
