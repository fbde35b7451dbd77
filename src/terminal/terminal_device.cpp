// The system's terminal device, and the write that always arrives.
#include "terminal/terminal_device.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace voltrix {
namespace {

// Constant-initialised, without a destructor: there from the first signal to
// the last atexit handler.
constinit SystemTerminal g_system_terminal;

// Writes that take nothing, one after the other, before the terminal counts
// as gone: a device that says it is writable and then takes nothing would
// otherwise be asked for ever.
constexpr int kMaxEmptyWrites = 64;

}  // namespace

long SystemTerminal::read(char* buffer, unsigned long size) { return ::read(STDIN_FILENO, buffer, size); }

long SystemTerminal::write(const char* bytes, unsigned long size) { return ::write(STDOUT_FILENO, bytes, size); }

TerminalEvents SystemTerminal::wait(bool input, bool output, double until) {
  pollfd descriptors[3];
  nfds_t count = 0;
  const nfds_t input_at = input ? count++ : 3;
  if (input) descriptors[input_at] = {STDIN_FILENO, POLLIN, 0};
  const nfds_t output_at = output ? count++ : 3;
  if (output) descriptors[output_at] = {STDOUT_FILENO, POLLOUT, 0};
  const nfds_t wake_at = wake_ >= 0 ? count++ : 3;
  if (wake_ >= 0) descriptors[wake_at] = {wake_, POLLIN, 0};
  int timeout_ms = -1;
  if (std::isfinite(until)) {
    // Rounded up: waking a hair early would only mean another round.
    const double left_ms = std::ceil((until - now()) * 1000.0);
    timeout_ms = left_ms <= 0.0 ? 0 : left_ms >= 1e9 ? 1000000000 : static_cast<int>(left_ms);
  }
  TerminalEvents events;
  const int ready = ::poll(descriptors, count, timeout_ms);
  if (ready < 0) {
    // EINTR: a signal came (a resize, a stop ...); its flag tells which.
    events.woken = true;
    return events;
  }
  constexpr short kGone = POLLHUP | POLLERR | POLLNVAL;
  if (input && (descriptors[input_at].revents & (POLLIN | kGone))) {
    events.input = (descriptors[input_at].revents & POLLIN) != 0;
    events.hung_up = (descriptors[input_at].revents & kGone) != 0;
  }
  if (output && (descriptors[output_at].revents & (POLLOUT | kGone))) {
    events.output = (descriptors[output_at].revents & POLLOUT) != 0;
    events.hung_up = events.hung_up || (descriptors[output_at].revents & kGone) != 0;
  }
  if (wake_ >= 0 && (descriptors[wake_at].revents & POLLIN)) {
    events.woken = true;
    char bytes[64];
    while (::read(wake_, bytes, sizeof bytes) > 0) {
    }
  }
  return events;
}

double SystemTerminal::now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

timespec SystemTerminal::wall_clock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

SystemTerminal& system_terminal() { return g_system_terminal; }

bool write_fully(TerminalDevice& device, std::string_view bytes, double give_up_at, bool (*give_up)()) {
  int empty_writes = 0;
  while (!bytes.empty()) {
    const long n = device.write(bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      empty_writes = 0;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const bool refused = n == 0 || errno == EAGAIN || errno == EWOULDBLOCK;
    if (!refused || (n == 0 && ++empty_writes > kMaxEmptyWrites)) return false;
    // Until the terminal takes more; a signal that asks us to give up ends
    // the wait, also one that came before it (its wake already taken).
    for (;;) {
      if (give_up != nullptr && give_up()) return false;
      const TerminalEvents events = device.wait(false, true, give_up_at);
      if (events.output || events.hung_up) break;
      if (!events.woken && device.now() >= give_up_at) return false;
    }
  }
  return true;
}

}  // namespace voltrix
