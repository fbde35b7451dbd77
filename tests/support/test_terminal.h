// A terminal device for the terminal platform's tests: a virtual clock, input
// that arrives when the test says (a trickle of bytes, a paste that never
// ends), writes that the terminal refuses (EAGAIN for a while, short writes,
// an interruption, a failure for good), and signals raised at given moments.
// What it accepts runs on a TerminalEmulator, so a test compares the screen
// it ends with to cell memory.
//
// The clock moves only in wait(), straight to the next thing that happens;
// a wait for nothing at all (no input, no time, no signal to come) is the
// platform hanging, and ends the run. Header-only: it implements the
// terminal layer's device, so only the terminal's tests build it.
#pragma once

#include <cerrno>
#include <csignal>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/terminal_emulator.h"
#include "terminal/terminal_device.h"

namespace voltrix::testing {

// Raised by the test terminal when the platform would wait past the end of
// the run, or for nothing at all.
class TerminalRunOver : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TestTerminal final : public TerminalDevice {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  TestTerminal(int rows, int columns, double run_length = 60.0) : screen_(rows, columns), end_(run_length) {}

  // `bytes` arrive at `at` (seconds on the virtual clock, which starts at 0).
  TestTerminal& arrive(double at, std::string bytes) {
    arrivals_.emplace(at, std::move(bytes));
    return *this;
  }
  // `piece` arrives at `from`, then every `step` seconds before `until`.
  TestTerminal& trickle(double from, double step, double until, const std::string& piece) {
    for (double at = from; at < until; at += step) arrive(at, piece);
    return *this;
  }
  // `signal_number` is raised at `at`.
  TestTerminal& signal(double at, int signal_number) {
    signals_.emplace(at, signal_number);
    return *this;
  }
  // Each write takes at most `bytes` bytes.
  TestTerminal& take_at_most(std::size_t bytes) {
    most_ = bytes;
    return *this;
  }
  // From `from` to `until` the terminal takes nothing: writes fail with
  // EAGAIN, and a wait for output ends at `until`.
  TestTerminal& refuse_writes(double from, double until) {
    refusals_.push_back({from, until});
    return *this;
  }
  // The `n`-th write (counting from 1) fails with `error` (EINTR, EIO ...),
  // taking nothing.
  TestTerminal& fail_write(int n, int error) {
    failures_[n] = error;
    return *this;
  }

  long read(char* buffer, unsigned long size) override {
    take_arrivals();
    if (input_.empty()) {
      errno = EAGAIN;
      return -1;
    }
    const std::size_t n = std::min<std::size_t>(size, input_.size());
    input_.copy(buffer, n);
    input_.erase(0, n);
    return static_cast<long>(n);
  }

  long write(const char* bytes, unsigned long size) override {
    ++writes_;
    if (const auto failure = failures_.find(writes_); failure != failures_.end()) {
      if (failure->second == EAGAIN) ++refused_;
      errno = failure->second;
      return -1;
    }
    if (refused_until() > now_) {
      ++refused_;
      errno = EAGAIN;
      return -1;
    }
    const std::size_t n = std::min<std::size_t>(size, most_);
    screen_.run(std::string_view(bytes, n));
    taken_ += n;
    return static_cast<long>(n);
  }

  TerminalEvents wait(bool input, bool output, double until) override {
    ++waits_;
    if (until <= now_) ++polls_;
    if (output) ++waits_for_output_;
    for (;;) {
      take_arrivals();
      TerminalEvents events;
      events.input = input && !input_.empty();
      events.output = output && refused_until() <= now_;
      if (events.input || events.output || until <= now_) return events;
      double next = until;
      if (input && !arrivals_.empty()) next = std::min(next, arrivals_.begin()->first);
      if (output) next = std::min(next, refused_until());
      if (!signals_.empty()) next = std::min(next, signals_.begin()->first);
      if (next > end_) throw TerminalRunOver(std::isinf(next) ? "the platform waits for nothing" : "the run is over");
      now_ = std::max(now_, next);
      if (!signals_.empty() && signals_.begin()->first <= now_) {
        const int signal_number = signals_.begin()->second;
        signals_.erase(signals_.begin());
        raised_at_ = now_;
        std::raise(signal_number);
        events.woken = true;
        return events;
      }
      if (next >= until) return events;
    }
  }

  double now() override { return now_; }
  timespec wall_clock() override {
    // Ten o'clock on some day, and the virtual seconds since.
    const double seconds = 1709629200.0 + now_;
    timespec time{};
    time.tv_sec = static_cast<time_t>(seconds);
    time.tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    return time;
  }

  // What the terminal shows.
  const TerminalEmulator& screen() const { return screen_; }
  // Calls of wait; of those, the ones that could not sleep (their time had
  // come when they were made), and the ones for output.
  int waits() const { return waits_; }
  int polls() const { return polls_; }
  int waits_for_output() const { return waits_for_output_; }
  // Calls of write; those that failed with EAGAIN; bytes taken.
  int writes() const { return writes_; }
  int refused() const { return refused_; }
  std::size_t taken() const { return taken_; }
  // When the last signal was raised.
  double raised_at() const { return raised_at_; }

 private:
  struct Refusal {
    double from, until;
  };
  double refused_until() const {
    for (const Refusal& refusal : refusals_) {
      if (refusal.from <= now_ && now_ < refusal.until) return refusal.until;
    }
    return -kNever;
  }
  void take_arrivals() {
    while (!arrivals_.empty() && arrivals_.begin()->first <= now_) {
      input_ += arrivals_.begin()->second;
      arrivals_.erase(arrivals_.begin());
    }
  }

  TerminalEmulator screen_;
  double end_;
  double now_ = 0.0;
  std::multimap<double, std::string> arrivals_;
  std::string input_;  // arrived, not read yet
  std::multimap<double, int> signals_;
  std::vector<Refusal> refusals_;
  std::map<int, int> failures_;
  std::size_t most_ = std::numeric_limits<std::size_t>::max();
  int waits_ = 0, polls_ = 0, waits_for_output_ = 0;
  int writes_ = 0, refused_ = 0;
  std::size_t taken_ = 0;
  double raised_at_ = -1.0;
};

}  // namespace voltrix::testing
