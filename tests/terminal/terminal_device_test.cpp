// The system's terminal device on a real pseudo-terminal left non-blocking,
// as an earlier program may leave one: write_fully meets a terminal that is
// not read for a while (the kernel refuses with EAGAIN, or takes part of a
// write), waits in poll() until it takes more, and loses nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/own_terminal.h"
#include "terminal/terminal_device.h"

namespace voltrix {
namespace {

// The system's terminal, counting the writes the kernel refused or cut short.
class CountingTerminal final : public TerminalDevice {
 public:
  long read(char* buffer, unsigned long size) override { return system_terminal().read(buffer, size); }
  long write(const char* bytes, unsigned long size) override {
    const long n = system_terminal().write(bytes, size);
    if (n < 0 && errno == EAGAIN) ++refused_;
    if (n > 0 && static_cast<unsigned long>(n) < size) ++cut_short_;
    return n;
  }
  TerminalEvents wait(bool input, bool output, double until) override {
    return system_terminal().wait(input, output, until);
  }
  double now() override { return system_terminal().now(); }
  timespec wall_clock() override { return system_terminal().wall_clock(); }

  int refused() const { return refused_; }
  int cut_short() const { return cut_short_; }

 private:
  int refused_ = 0;
  int cut_short_ = 0;
};

TEST(WriteFully, ANonBlockingTerminalNotReadForAWhileGetsEveryByte) {
  // Far more than a pseudo-terminal holds; no line end, which the terminal
  // would turn into two bytes.
  std::string bytes;
  for (int i = 0; i < 1 << 20; ++i) bytes += static_cast<char>('a' + i % 26);
  // The terminal is read only after two seconds: the writes find it full.
  const testing::ChildReport child = testing::run_on_own_terminal(
      25, 80,
      [&bytes] {
        fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
        CountingTerminal terminal;
        const bool whole = write_fully(terminal, bytes);
        return std::string(whole ? "written" : "given up") + (terminal.refused() + terminal.cut_short() > 0
                                                                  ? ", the terminal refused some"
                                                                  : ", the terminal refused none");
      },
      2.0);
  EXPECT_EQ(child.report, "written, the terminal refused some");
  EXPECT_EQ(child.received.size(), bytes.size());
  EXPECT_TRUE(child.received == bytes) << "the bytes arrived changed or out of order";
}

}  // namespace
}  // namespace voltrix
