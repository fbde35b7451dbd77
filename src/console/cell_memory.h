// Cell memory: the 80x25 "video memory" that is the single truth of the screen.
//
// Every way of drawing (console printing, the direct routines, LIBSHOW, the
// wipes) writes here; the platform shows it. A cell is a 16-bit word with the
// code page 437 character in the low byte and the attribute in the high byte.
// Nothing here knows about terminals.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/colour.h"

namespace voltrix {

using Cell = std::uint16_t;

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenCells = kScreenRows * kScreenColumns;

// The empty cell: character 0, light grey on black (the word 1792).
inline constexpr Cell kBlankCell = 0x0700;

constexpr Cell make_cell(std::uint8_t character, Attribute attribute) {
  return static_cast<Cell>(character | (attribute.byte() << 8));
}
constexpr std::uint8_t cell_character(Cell cell) { return static_cast<std::uint8_t>(cell & 0xFF); }
constexpr Attribute cell_attribute(Cell cell) { return Attribute::from_byte(static_cast<std::uint8_t>(cell >> 8)); }

// Index (0-1999) of the cell at 1-based (row, column).
constexpr int cell_index(int row, int column) { return (row - 1) * kScreenColumns + (column - 1); }

// True when `index` names a cell of cell memory (0-1999). Routines that run on
// across rows check this, not the column.
constexpr bool is_cell_index(int index) { return index >= 0 && index < kScreenCells; }

// True when 1-based (row, column) lies on the 80x25 screen.
constexpr bool on_screen(int row, int column) {
  return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
}

// The cursor as the console keeps it: position, visibility and shape
// (start and stop scan lines, 0-7).
struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = true;
  int shape_start = 6;
  int shape_stop = 7;
  bool operator==(const CursorState&) const = default;
};

class CellMemory {
 public:
  // Every cell starts as kBlankCell.
  CellMemory() { cells_.fill(kBlankCell); }

  // The 2000 cells row after row, for the routines that run on across rows.
  Cell* data() { return cells_.data(); }
  const Cell* data() const { return cells_.data(); }

  // 1-based access; callers keep (row, column) on the screen.
  Cell& at(int row, int column) { return cells_[cell_index(row, column)]; }
  Cell at(int row, int column) const { return cells_[cell_index(row, column)]; }

  std::uint8_t character(int row, int column) const { return cell_character(at(row, column)); }
  Attribute attribute(int row, int column) const { return cell_attribute(at(row, column)); }

  // Every cell becomes `cell`.
  void fill(Cell cell) { cells_.fill(cell); }

  // The characters of `count` cells from (row, column) as UTF-8; code 0 reads as a blank.
  std::string text(int row, int column, int count) const;
  // The characters of a whole row as UTF-8.
  std::string row_text(int row) const { return text(row, 1, kScreenColumns); }
  // All 25 rows as UTF-8 lines, for readable test failures.
  std::string dump() const;

  bool operator==(const CellMemory&) const = default;

 private:
  std::array<Cell, kScreenCells> cells_{};
};

}  // namespace voltrix
