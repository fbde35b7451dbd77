// Reading lines from a file descriptor.
#include "batch/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace voltrix {

namespace {
constexpr std::size_t kReadSize = 1 << 16;
}

LineReader::LineReader(int descriptor) : descriptor_(descriptor), buffer_(kReadSize + kLongestLine + 1) {}

bool LineReader::has_line() const {
  return at_end_ || std::memchr(buffer_.data() + start_, '\n', end_ - start_) != nullptr;
}

bool LineReader::fill() {
  if (at_end_) return false;
  // What is kept moves to the front, so a line never runs past the buffer.
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  for (;;) {
    const ssize_t n = ::read(descriptor_, buffer_.data() + end_, buffer_.size() - end_);
    if (n > 0) {
      end_ += static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    at_end_ = true;
    return false;
  }
}

std::optional<LineReader::Line> LineReader::next() {
  bool too_long = false;
  for (;;) {
    const char* begin = buffer_.data() + start_;
    const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', end_ - start_));
    if (feed != nullptr) {
      const auto length = static_cast<std::size_t>(feed - begin);
      start_ += length + 1;
      if (too_long || length > kLongestLine) return Line{{}, true};
      return Line{{begin, length}, false};
    }
    if (end_ - start_ > kLongestLine) {
      // Too long already: what is here is dropped, and the rest up to the line feed.
      too_long = true;
      start_ = end_;
    }
    if (!fill()) {
      if (error_ != 0) return std::nullopt;
      // The last line, without a line feed.
      if (too_long) return Line{{}, true};
      if (start_ == end_) return std::nullopt;
      const std::string_view rest(buffer_.data() + start_, end_ - start_);
      start_ = end_;
      return Line{rest, false};
    }
  }
}

}  // namespace voltrix
