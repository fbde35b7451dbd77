// A child process on a pseudo-terminal of its own.
#include "support/own_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace voltrix::testing {
namespace {

// Longer than any scenario runs, even on a loaded machine: only a child that
// hangs meets it.
constexpr auto kLongestChild = std::chrono::seconds(60);

[[noreturn]] void run_child(int terminal, const char* terminal_name, int report,
                            const std::function<std::string()>& scenario) {
  setsid();
  const int slave = open(terminal_name, O_RDWR);  // our controlling terminal, as the first we open
  if (slave < 0) _exit(3);
  ioctl(slave, TIOCSCTTY, 0);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  close(slave);
  close(terminal);
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  std::string text;
  try {
    text = scenario();
  } catch (const std::exception& error) {
    text = std::string("the scenario raised: ") + error.what();
  } catch (...) {
    text = "the scenario raised something";
  }
  text.insert(0, "R");  // the mark of a scenario that returned
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t n = write(report, text.data() + at, text.size() - at);
    if (n <= 0) break;
    at += static_cast<std::size_t>(n);
  }
  _exit(0);
}

}  // namespace

ChildReport run_on_own_terminal(int rows, int columns, const std::function<std::string()>& scenario,
                                double stall_seconds) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) throw std::runtime_error("no pseudo-terminal");
  const std::string name = ptsname(terminal);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(terminal, TIOCSWINSZ, &size);
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    close(pipe_ends[0]);
    run_child(terminal, name.c_str(), pipe_ends[1], scenario);
  }
  close(pipe_ends[1]);
  ChildReport result;
  const auto started = std::chrono::steady_clock::now();
  const auto give_up = started + kLongestChild;
  const auto read_from = started + std::chrono::duration<double>(stall_seconds);
  bool report_open = true;
  while (report_open && std::chrono::steady_clock::now() < give_up) {
    const bool reading = std::chrono::steady_clock::now() >= read_from;
    pollfd ends[2] = {{pipe_ends[0], POLLIN, 0}, {terminal, static_cast<short>(reading ? POLLIN : 0), 0}};
    if (poll(ends, 2, reading ? 1000 : 10) <= 0) continue;
    char buffer[4096];
    if (ends[1].revents & POLLIN) {
      const ssize_t n = read(terminal, buffer, sizeof buffer);
      if (n > 0) result.received.append(buffer, static_cast<std::size_t>(n));
    }
    if (ends[0].revents & (POLLIN | POLLHUP)) {
      const ssize_t n = read(pipe_ends[0], buffer, sizeof buffer);
      if (n <= 0) {
        report_open = false;
      } else {
        result.report.append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  if (report_open) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // What the child wrote last, still in the terminal: with the child gone, a
  // read takes what the kernel still holds (it waits for what is on its
  // way) and then fails.
  for (;;) {
    char buffer[4096];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;
    result.received.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipe_ends[0]);
  close(terminal);
  result.finished = !result.report.empty() && result.report[0] == 'R';
  if (result.finished) {
    result.report.erase(0, 1);
  } else {
    result.report = report_open ? "the child hung" : "the child ended without a report (status " +
                                                         std::to_string(status) + ")";
  }
  return result;
}

}  // namespace voltrix::testing
