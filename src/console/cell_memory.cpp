// Text dumps of cell memory.
#include "console/cell_memory.h"

#include "console/cp437.h"

namespace voltrix {

// Runs on across row ends and stops after the last cell: a count of 5 from (25, 79) gives two
// characters.
std::string CellMemory::text(int row, int column, int count) const {
  std::string out;
  for (int i = 0; i < count; ++i) {
    const int index = cell_index(row, column) + i;
    if (!is_cell_index(index)) break;
    append_utf8(out, cp437_to_unicode(cell_character(cells_[index])));
  }
  return out;
}

// Trailing blanks stay, and row 25 ends in a line feed too.
std::string CellMemory::dump() const {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    out += row_text(row);
    out += '\n';
  }
  return out;
}

}  // namespace voltrix
