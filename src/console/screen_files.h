// Screen files: the screen images (.BIN) and screen libraries (.PSL) as the
// program holds them in memory, and the loaders that read them at start-up.
//
// An image is 2001 words, cells 0-1999 row after row (word 2000 plays no part).
// A library is N words addressed from element 1; a library screen is the packed
// stream that starts at its element index (LIBSHOW in libshow.h unpacks it).
// Files are little-endian on every host. A file by the name looked for that
// is not one of these (an image shorter than 4000 bytes, a library whose
// screens do not unpack) is passed over for the next place (data_files.h).
// The loaders never report a failure: whatever could not be read stays zero,
// so a file found nowhere (not even among the built-in ones) gives blank
// screens, and its name is noted (data_files.h). Drawing does not live here.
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

// Why the image loader refuses the file open on `fd`: "" when it holds the
// 4000 bytes of an image (or more, which are not read), else "N bytes, where
// a screen image has 4000". A screen image has no signature: any 4000 bytes
// are a screen. Leaves the file's position alone.
std::string screen_image_refusal(int fd);

// Why the library loader refuses the file open on `fd` as a library of
// `words` words whose screens start at the elements `screens`: "" when the
// file holds the 3735-byte header and each of those screens unpacks from the
// words the file holds within the first `words` into 25 whole rows of 80
// cells (libshow.h: packed_screen_fault); else why not ("0 bytes, shorter than
// the 3735-byte header of a screen library", "the screen at element 666 has a
// run of 0 cells in row 3"). Leaves the file's position alone.
std::string screen_library_refusal(int fd, int words, std::span<const int> screens);

// Loads a screen image from the data file `name`, looked for and opened
// read-only as data_files.h says (never created, never written), passing over
// a file screen_image_refusal refuses, or taken from the program's own copy.
// Reads at most 4000 bytes; a built-in copy's cells that it does not reach
// stay 0, and a file found nowhere gives an all-zero image.
ScreenImage load_screen_image(const std::string& name);

// Loads `words` words of a screen library from the data file `name`, found
// and opened as for the images, passing over a file screen_library_refusal
// refuses for `screens`: positions at byte 3735 and reads 2 * words bytes in
// one DOSREAD into elements 1..words. Whatever the file does not hold stays 0.
ScreenLibrary load_screen_library(const std::string& name, int words, std::span<const int> screens = {});

}  // namespace voltrix
