// Reading the screen images and libraries from the data files.
#include "console/screen_files.h"

#include <unistd.h>

#include "console/data_files.h"
#include "console/video.h"

namespace voltrix {
namespace {

// A data file open for reading, closed however the reading ends (a signal
// may end it, through DOSREAD).
class OpenDataFile {
 public:
  explicit OpenDataFile(const std::string& name) : fd_(open_data_file(name, data_directories())) {}
  ~OpenDataFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenDataFile(const OpenDataFile&) = delete;
  OpenDataFile& operator=(const OpenDataFile&) = delete;

  // The descriptor; -1 when the file was found nowhere.
  int fd() const { return fd_; }

 private:
  int fd_;
};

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
  const OpenDataFile file(name);
  if (file.fd() < 0) return image;
  // Bytes beyond what the file holds stay zero, and so do their cells.
  std::vector<unsigned char> bytes(kScreenImageBytes, 0);
  int have = 0;
  while (have < kScreenImageBytes) {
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
  const OpenDataFile file(name);
  if (file.fd() < 0) return library;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(words) * 2, 0);
  // One read, as the program does it: a short file simply leaves zeros.
  if (::lseek(file.fd(), kLibraryHeaderBytes, SEEK_SET) == kLibraryHeaderBytes) {
    DOSREAD(file.fd(), bytes.data(), static_cast<int>(bytes.size()));
  }
  for (int k = 1; k <= words; ++k) library.element(k) = little_endian_word(bytes, static_cast<std::size_t>(k - 1));
  return library;
}

}  // namespace voltrix
