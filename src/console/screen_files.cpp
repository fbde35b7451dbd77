// Reading the screen images and libraries from the data files.
#include "console/screen_files.h"

#include <unistd.h>

#include <algorithm>

#include "console/data_files.h"
#include "console/video.h"

namespace voltrix {
namespace {

// Copies what the program's own copy of a data file holds from byte `offset`
// on into `bytes`, as far as either reaches.
void copy_built_in(const DataFile& file, std::size_t offset, std::vector<unsigned char>& bytes) {
  const std::span<const unsigned char> held = file.built_in_bytes();
  if (offset >= held.size()) return;
  const std::size_t count = std::min(bytes.size(), held.size() - offset);
  std::copy_n(held.begin() + static_cast<std::ptrdiff_t>(offset), count, bytes.begin());
}

// Word k of a little-endian byte buffer.
Cell little_endian_word(const std::vector<unsigned char>& bytes, std::size_t k) {
  return static_cast<Cell>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
}

}  // namespace

std::span<const Cell> ScreenLibrary::from(int k) const {
  if (k < 1 || k > size()) return {};
  return std::span<const Cell>(words_).subspan(static_cast<std::size_t>(k));
}

ScreenImage load_screen_image(const std::string& name) {
  ScreenImage image;
  const DataFile file = open_data_file(name, data_directories());
  if (!file.found()) return image;
  // Bytes beyond what the file holds stay zero, and so do their cells.
  std::vector<unsigned char> bytes(kScreenImageBytes, 0);
  copy_built_in(file, 0, bytes);
  int have = 0;
  while (file.fd() >= 0 && have < kScreenImageBytes) {
    const int got = DOSREAD(file.fd(), bytes.data() + have, kScreenImageBytes - have);
    if (got <= 0) break;
    have += got;
  }
  for (int k = 0; k < kScreenCells; ++k) image[k] = little_endian_word(bytes, static_cast<std::size_t>(k));
  return image;
}

ScreenLibrary load_screen_library(const std::string& name, int words) {
  ScreenLibrary library(words);
  if (words <= 0) return library;
  const DataFile file = open_data_file(name, data_directories());
  if (!file.found()) return library;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(words) * 2, 0);
  copy_built_in(file, kLibraryHeaderBytes, bytes);
  // One read, as the program does it: a short file simply leaves zeros.
  if (file.fd() >= 0 && ::lseek(file.fd(), kLibraryHeaderBytes, SEEK_SET) == kLibraryHeaderBytes) {
    DOSREAD(file.fd(), bytes.data(), static_cast<int>(bytes.size()));
  }
  for (int k = 1; k <= words; ++k) library.element(k) = little_endian_word(bytes, static_cast<std::size_t>(k - 1));
  return library;
}

}  // namespace voltrix
