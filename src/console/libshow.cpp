// LIBSHOW over cell memory.
#include "console/libshow.h"

#include "console/machine.h"

namespace voltrix {

void LIBSHOW(int top, int left, int bottom, int right, std::span<const Cell> code) {
  Cell* cells = machine().screen.data();
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  // Cells of an overlong run spill on into the cells after the row, as they do
  // in video memory; only those inside cell memory are written.
  const auto put = [&](int cell, Cell word) {
    if (is_cell_index(cell)) cells[cell] = word;
  };
  std::size_t next = 0;
  int row_start = cell_index(top, left);
  for (int row = 0; row < height; ++row, row_start += kScreenColumns) {
    int cell = row_start;
    int remaining = width;
    while (remaining > 0) {
      if (next >= code.size()) return;
      const Cell word = code[next++];
      if (word != kRunMarker) {
        put(cell++, word);
        --remaining;
        continue;
      }
      // A run needs its count and its cell word; a stream cut short ends here.
      if (code.size() - next < 2) return;
      const int n = code[next] & 0xFF;
      if (n == 0 || n > 80) return;
      const Cell repeated = code[next + 1];
      next += 2;
      for (int i = 0; i < n; ++i) put(cell++, repeated);
      remaining -= n;
    }
  }
}

std::string packed_screen_fault(std::span<const Cell> code) {
  std::size_t next = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string in_row = " row " + std::to_string(row);
    int remaining = kScreenColumns;
    while (remaining > 0) {
      if (next >= code.size()) return "breaks off in" + in_row;
      if (code[next++] != kRunMarker) {
        --remaining;
        continue;
      }
      if (code.size() - next < 2) return "breaks off in" + in_row;
      const int n = code[next] & 0xFF;
      next += 2;
      if (n == 0 || n > kScreenColumns) return "has a run of " + std::to_string(n) + " cells in" + in_row;
      if (n > remaining) return "has a run past the end of" + in_row;
      remaining -= n;
    }
  }
  return "";
}

}  // namespace voltrix
