// The standard output of `voltrix solve` as a stream that loses nothing: an
// output stream buffer on a file descriptor.
//
// A write interrupted by a signal is made again; one that would block (a
// pipe or terminal left non-blocking by another program) waits until the
// descriptor takes more (poll, never a busy wait); a short write goes on with
// the rest. Only a real failure (no space left, a closed descriptor, an
// input/output error) fails the stream, and from then on every write fails,
// with errno saying why. It never closes the descriptor.
#pragma once

#include <array>
#include <streambuf>

namespace voltrix {

class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int descriptor);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
  ~DescriptorBuffer() override;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Writes what is buffered; false when it could not be written.
  bool drain();
  // Writes `count` bytes whole; false when they could not be.
  bool write_whole(const char* bytes, std::size_t count);

  int descriptor_;
  bool failed_ = false;
  std::array<char, 1 << 16> buffer_;
};

}  // namespace voltrix
