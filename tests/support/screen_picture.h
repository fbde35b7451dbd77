// The stored form of a whole screen: a legend of attribute symbols, the 25
// rows of 80 characters as UTF-8 text (24 for the screen as a terminal of 24
// rows shows it), and the same shape of attribute symbols, one letter or
// digit per cell. Reading and writing that form only;
// where the files lie and how a test compares with them is stored_screen.h.
//
//   # a comment line or more
//   @legend
//   a 07 light grey on black
//   b 3E yellow on cyan
//   @text
//   (25 rows of 80 characters)
//   @attributes
//   (25 rows of 80 symbols)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/cell_memory.h"

namespace voltrix::testing {

// A screen as it shows: the character each cell shows (code 0 and the blank
// alike) and its attribute, on `rows` rows (the cells of the rows beyond
// stay blank).
struct ShownScreen {
  std::array<char32_t, kScreenCells> characters{};
  std::array<std::uint8_t, kScreenCells> attributes{};
  int rows = kScreenRows;

  // What the cells of `screen` show.
  static ShownScreen of(const CellMemory& screen);
  // What a terminal showing the rows `cell_rows` of `screen` (1-based, in
  // order, 24 or 25 of them) shows, row after row.
  static ShownScreen of_rows(const CellMemory& screen, const std::vector<int>& cell_rows);
};

// Which symbol stands for which attribute, in the order the legend lists them.
struct Legend {
  struct Entry {
    char symbol;
    std::uint8_t attribute;
  };
  std::vector<Entry> entries;

  // The symbol of `attribute`, or 0 when the legend has none.
  char symbol_of(std::uint8_t attribute) const;
  // Adds `attribute` under a symbol not yet used: the letter of its colour
  // when it is a colour on black, else the next free one; false when all 62 are.
  bool add(std::uint8_t attribute);
};

// The attribute in words: "3E yellow on cyan", "B4 red on cyan, blinking".
std::string describe_attribute(std::uint8_t attribute);

// The legend that writing `screen` uses: the symbols of `earlier` for the
// attributes it still holds (so that a rewritten file changes only where the
// screen did), new symbols for the others in the order they first appear.
// Throws std::runtime_error when a screen holds more than 62 attributes.
Legend legend_for(const ShownScreen& screen, const Legend& earlier);

// The stored form of `screen` under `legend`, after the comment lines of `comments`.
std::string write_picture(const ShownScreen& screen, const Legend& legend, const std::vector<std::string>& comments);

// The rows of `screen` as text (UTF-8) or as attribute symbols of `legend`.
std::string text_row(const ShownScreen& screen, int row);
std::string symbol_row(const ShownScreen& screen, const Legend& legend, int row);

// A stored form read back, or what is wrong with it.
struct ReadPicture {
  ShownScreen screen;
  Legend legend;
  std::string error;  // empty when the picture was read
};

// Reads the stored form, of 25 rows or 24. A text row shorter than 80
// characters is filled with blanks (an editor may have cut its trailing
// blanks); anything else out of shape is an error.
ReadPicture read_picture(std::string_view text);

}  // namespace voltrix::testing
