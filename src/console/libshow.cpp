// LIBSHOW over cell memory.
#include "console/libshow.h"

#include "console/machine.h"

namespace voltrix {

namespace {

// Where a screen unpacks: `rows` rows of `width` cells, the first from cell
// `first`, each row 80 cells after the one before.
struct Rectangle {
  int first;
  int width;
  int rows;
};

// Unpacks `code` onto `area`; `put(cell, word)` writes a cell. Cells of an
// overlong run spill on into the cells after the row, as they do in video
// memory; `put` takes only the cells it holds.
template <typename Put>
void unpack(std::span<const Cell> code, Rectangle area, Put put) {
  std::size_t next = 0;
  int row_start = area.first;
  for (int row = 0; row < area.rows; ++row, row_start += kScreenColumns) {
    int cell = row_start;
    int remaining = area.width;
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

}  // namespace

void LIBSHOW(int top, int left, int bottom, int right, std::span<const Cell> code) {
  Cell* cells = machine().screen.data();
  unpack(code, {cell_index(top, left), right - left + 1, bottom - top + 1}, [cells](int cell, Cell word) {
    if (is_cell_index(cell)) cells[cell] = word;
  });
}

ScreenImage unpacked_screen(std::span<const Cell> code) {
  ScreenImage image;
  unpack(code, {0, kScreenColumns, kScreenRows}, [&image](int cell, Cell word) {
    if (is_cell_index(cell)) image[cell] = word;
  });
  return image;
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
