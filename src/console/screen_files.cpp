// Reading the screen images and libraries: raw byte files opened by bare name.
#include "console/screen_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/video.h"

namespace voltrix {
namespace {

// open(2), tried again when a signal interrupts it.
int open_retrying(const std::string& name, int flags) {
  int fd;
  do {
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opens the file the way the program opens its data: for reading and writing,
// created empty when missing (so a missing file leaves an empty one behind).
// A read-only directory or file still gets read. -1 when nothing works.
int open_data_file(const std::string& name) {
  const int fd = open_retrying(name, O_RDWR | O_CREAT);
  return fd >= 0 ? fd : open_retrying(name, O_RDONLY);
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
  const int fd = open_data_file(name);
  if (fd < 0) return image;
  // Bytes beyond what the file holds stay zero, and so do their cells.
  std::vector<unsigned char> bytes(kScreenImageBytes, 0);
  int have = 0;
  while (have < kScreenImageBytes) {
    const int got = DOSREAD(fd, bytes.data() + have, kScreenImageBytes - have);
    if (got <= 0) break;
    have += got;
  }
  ::close(fd);
  for (int k = 0; k < kScreenCells; ++k) image[k] = little_endian_word(bytes, static_cast<std::size_t>(k));
  return image;
}

ScreenLibrary load_screen_library(const std::string& name, int words) {
  ScreenLibrary library(words);
  if (words <= 0) return library;
  const int fd = open_data_file(name);
  if (fd < 0) return library;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(words) * 2, 0);
  // One read, as the program does it: a short file simply leaves zeros.
  if (::lseek(fd, kLibraryHeaderBytes, SEEK_SET) == kLibraryHeaderBytes) {
    DOSREAD(fd, bytes.data(), static_cast<int>(bytes.size()));
  }
  ::close(fd);
  for (int k = 1; k <= words; ++k) library.element(k) = little_endian_word(bytes, static_cast<std::size_t>(k - 1));
  return library;
}

}  // namespace voltrix
