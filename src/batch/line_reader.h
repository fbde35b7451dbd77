// The lines of a problem file, read from a file descriptor in large reads.
//
// A line ends at a line feed, or at the end of the input. Memory stays the
// same however long the input: a line longer than kLongestLine is given as
// too long, without its text, and the rest of it is skipped. It never reads
// ahead of what a line needs: has_line() tells whether the next line is
// already here, so a caller can write its answers before it waits for more.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace voltrix {

class LineReader {
 public:
  static constexpr std::size_t kLongestLine = 4096;

  struct Line {
    std::string_view text;  // without its line feed; valid until the next call
    bool too_long = false;  // longer than kLongestLine: `text` is empty
  };

  explicit LineReader(int descriptor);

  // True when the next line (or the end of the input) is here without a read.
  bool has_line() const;

  // The next line, waiting for it where it has not come yet; nothing at the
  // end of the input or on a read error (then error() is the errno).
  std::optional<Line> next();

  int error() const { return error_; }

 private:
  // Reads more after what is kept; false at the end of the input or on an error.
  bool fill();

  int descriptor_;
  std::vector<char> buffer_;
  std::size_t start_ = 0, end_ = 0;  // what is read and not yet given
  bool at_end_ = false;
  int error_ = 0;
};

}  // namespace voltrix
