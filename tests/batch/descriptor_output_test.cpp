// The standard output of voltrix solve loses nothing: into a pipe left
// non-blocking (by another program sharing it), which refuses writes while it
// is full, every byte arrives, in order; a descriptor that cannot be written
// fails the stream, with errno saying why.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <thread>

#include "batch/descriptor_output.h"

namespace voltrix {
namespace {

TEST(DescriptorOutput, ANonBlockingPipeThatFillsUpGetsEveryByte) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK), 0);
  std::string sent;
  for (int k = 0; sent.size() < (4u << 20); ++k) sent += "answer " + std::to_string(k) + "\n";
  std::string received;
  std::thread reader([&] {
    char chunk[4096];
    for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) != 0;) {
      if (n > 0) received.append(chunk, static_cast<std::size_t>(n));
    }
  });
  {
    DescriptorBuffer buffer(ends[1]);
    std::ostream out(&buffer);
    // In pieces of every size: small ones gather in the buffer, large ones go straight out.
    for (std::size_t at = 0, piece = 1; at < sent.size(); at += piece, piece = piece * 3 % 200003 + 1) {
      out.write(sent.data() + at, static_cast<std::streamsize>(std::min(piece, sent.size() - at)));
    }
    out.flush();
    EXPECT_TRUE(out);
  }
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent);
}

TEST(DescriptorOutput, ADescriptorThatCannotBeWrittenFailsTheStream) {
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  for (const int descriptor : {full, -1}) {
    DescriptorBuffer buffer(descriptor);
    std::ostream out(&buffer);
    out << "an answer\n";
    errno = 0;
    out.flush();
    EXPECT_FALSE(out);
    EXPECT_EQ(errno, descriptor == full ? ENOSPC : EBADF);
    out.clear();
    out << "and no more\n";
    out.flush();
    EXPECT_FALSE(out);  // failed once, failed for good
  }
  ::close(full);
}

}  // namespace
}  // namespace voltrix
