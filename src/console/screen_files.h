// Screen files: the screen images (.BIN) and screen libraries (.PSL) as the
// program holds them in memory, and the loaders that read them at start-up.
//
// An image is 2001 words, cells 0-1999 row after row (word 2000 plays no part).
// A library is N words addressed from element 1; a library screen is the packed
// stream that starts at its element index (LIBSHOW in libshow.h unpacks it).
// Files are little-endian on every host. The loaders never report a failure:
// whatever could not be read stays zero, so a file found nowhere (not even
// among the built-in ones) gives blank screens, and its name is noted
// (data_files.h). Drawing does not live here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/cell_memory.h"

namespace voltrix {

// Bytes of a screen image file that are read: 2000 cells of two bytes.
inline constexpr int kScreenImageBytes = 4000;
// The library header: the words start at this byte offset and the bytes before
// it are never read by the program.
inline constexpr int kLibraryHeaderBytes = 3735;
// Words the program reads of its two libraries.
inline constexpr int kProgramLibraryWords = 11000;  // VOLTRIX.PSL
inline constexpr int kHelpLibraryWords = 7300;      // DCHELP.PSL

// A full-screen image: word k (0-1999) is cell k, character low, attribute high.
struct ScreenImage {
  static constexpr int kWords = 2001;
  std::array<Cell, kWords> words{};

  Cell& operator[](int k) { return words[static_cast<std::size_t>(k)]; }
  Cell operator[](int k) const { return words[static_cast<std::size_t>(k)]; }
  // The first cell, as a cell buffer for RESTOREREGION and the wipes.
  const Cell* data() const { return words.data(); }
};

// A screen library: words addressed as elements 1..size(), all zero when new.
class ScreenLibrary {
 public:
  ScreenLibrary() = default;
  explicit ScreenLibrary(int size) : words_(static_cast<std::size_t>(size > 0 ? size : 0) + 1, 0) {}

  int size() const { return words_.empty() ? 0 : static_cast<int>(words_.size()) - 1; }

  // Element k (1..size()); callers keep k in range.
  Cell& element(int k) { return words_[static_cast<std::size_t>(k)]; }
  Cell element(int k) const { return words_[static_cast<std::size_t>(k)]; }

  // The words from element k to the end of the library: the code stream that
  // LIBSHOW reads for the screen at k. Empty when k lies outside 1..size().
  std::span<const Cell> from(int k) const;

 private:
  std::vector<Cell> words_;  // index 0 is not an element
};

// Loads a screen image from the data file `name`, looked for and opened
// read-only as data_files.h says (never created, never written), or taken
// from the program's own copy. Reads at most 4000 bytes; cells the file does not reach stay 0, and a file found
// nowhere gives an all-zero image.
ScreenImage load_screen_image(const std::string& name);

// Loads `words` words of a screen library from the data file `name`, found
// and opened as for the images: positions at byte 3735 and reads 2 * words
// bytes in one DOSREAD into elements 1..words. Whatever the file does not hold
// stays 0.
ScreenLibrary load_screen_library(const std::string& name, int words);

}  // namespace voltrix
