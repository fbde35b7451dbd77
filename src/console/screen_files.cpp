// Reading the screen images and libraries from the data files.
#include "console/screen_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/data_files.h"
#include "console/libshow.h"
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

// The size of the file open on `fd`; -1 when it cannot be told.
long long file_size(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

std::string bytes_text(long long size) { return std::to_string(size) + (size == 1 ? " byte" : " bytes"); }

// Up to `count` bytes of the file open on `fd` from byte `offset`, as many as
// it holds; its position stays where it was.
std::vector<unsigned char> bytes_at(int fd, long long offset, std::size_t count) {
  std::vector<unsigned char> bytes(count);
  std::size_t have = 0;
  while (have < count) {
    const ssize_t got = ::pread(fd, bytes.data() + have, count - have, static_cast<off_t>(offset + have));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace

std::string screen_image_refusal(int fd) {
  const long long size = file_size(fd);
  if (size < 0) return "its size cannot be told";
  if (size < kScreenImageBytes) {
    return bytes_text(size) + ", where a screen image has " + std::to_string(kScreenImageBytes);
  }
  return "";
}

std::string screen_library_refusal(int fd, int words, std::span<const int> screens) {
  const long long size = file_size(fd);
  if (size < 0) return "its size cannot be told";
  if (size < kLibraryHeaderBytes) {
    return bytes_text(size) + ", shorter than the " + std::to_string(kLibraryHeaderBytes) +
           "-byte header of a screen library";
  }
  // The words the program would read, as far as the file holds them: a screen
  // that needs more than that is not in the file.
  const std::vector<unsigned char> bytes =
      bytes_at(fd, kLibraryHeaderBytes, 2 * static_cast<std::size_t>(words > 0 ? words : 0));
  std::vector<Cell> held(bytes.size() / 2);
  for (std::size_t k = 0; k < held.size(); ++k) held[k] = little_endian_word(bytes, k);
  for (const int element : screens) {
    const std::span<const Cell> code =
        element >= 1 && static_cast<std::size_t>(element) <= held.size()
            ? std::span<const Cell>(held).subspan(static_cast<std::size_t>(element - 1))
            : std::span<const Cell>();
    const std::string fault = packed_screen_fault(code);
    if (!fault.empty()) return "the screen at element " + std::to_string(element) + " " + fault;
  }
  return "";
}

std::span<const Cell> ScreenLibrary::from(int k) const {
  if (k < 1 || k > size()) return {};
  return std::span<const Cell>(words_).subspan(static_cast<std::size_t>(k));
}

ScreenImage load_screen_image(const std::string& name) {
  ScreenImage image;
  const DataFile file =
      open_data_file(name, data_directories(), [](std::string_view, int fd) { return screen_image_refusal(fd); });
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

ScreenLibrary load_screen_library(const std::string& name, int words, std::span<const int> screens) {
  ScreenLibrary library(words);
  if (words <= 0) return library;
  const DataFile file = open_data_file(name, data_directories(), [&](std::string_view, int fd) {
    return screen_library_refusal(fd, words, screens);
  });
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
