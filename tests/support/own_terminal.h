// A child process on a pseudo-terminal of its own, for the tests that run the
// terminal platform: curses and the terminal session set the modes of a real
// terminal there, install their signal handlers and change the locale, none
// of which may touch the test program or the terminal it runs in.
#pragma once

#include <functional>
#include <string>

namespace voltrix::testing {

// What the child reported, and how it ended.
struct ChildReport {
  std::string report;     // what `scenario` returned
  bool finished = false;  // the scenario returned (it did not crash or hang)
  std::string received;   // what the child wrote to its terminal
};

// Runs `scenario` in a child process whose standard input and output are a
// new pseudo-terminal of `rows` x `columns`, its controlling terminal (the
// child leads a session of its own), with TERM=xterm-256color and LC_ALL=C.UTF-8;
// standard error stays the test's. What the child writes to the terminal is
// read, from `stall_seconds` on (till then the terminal is not read, and
// fills up). A child that has not finished after a minute is killed. An
// exception in the scenario becomes its report.
ChildReport run_on_own_terminal(int rows, int columns, const std::function<std::string()>& scenario,
                                double stall_seconds = 0.0);

}  // namespace voltrix::testing
