// The terminal device: the system calls the terminal platform makes on the
// terminal and its clocks, and the write that always arrives.
//
// The platform reads and writes the terminal, sleeps until it can do either
// (or a signal wakes it, or a time comes) and reads the clocks only through a
// TerminalDevice: on a real terminal the SystemTerminal (standard input and
// output, poll(), CLOCK_MONOTONIC), in the tests one that refuses writes,
// trickles bytes and runs a virtual clock. Setting the terminal's modes,
// its size and the signals stay with curses and the terminal session.
//
// write_fully is the one way bytes go to the terminal: a short write goes on
// where it stopped, EINTR is tried again, and EAGAIN (a terminal an earlier
// program left non-blocking, or one that is not read for a while) sleeps in
// the device's wait until the terminal takes more. Nothing here spins, and
// no byte is dropped unless the write fails for good.
#pragma once

#include <ctime>
#include <limits>
#include <string_view>

namespace voltrix {

// What a TerminalDevice::wait found.
struct TerminalEvents {
  bool input = false;    // the terminal has bytes to read
  bool output = false;   // the terminal takes bytes again
  bool woken = false;    // a signal came (its flag is the session's)
  bool hung_up = false;  // the terminal went away
};

class TerminalDevice {
 public:
  // read(2) of the terminal's input: the count read, or -1 with errno set.
  virtual long read(char* buffer, unsigned long size) = 0;
  // write(2) to the terminal: the count written, or -1 with errno set.
  virtual long write(const char* bytes, unsigned long size) = 0;
  // Sleeps until the input can be read (when `input`), the output can be
  // written (when `output`), a signal came, or now() reaches `until`
  // (infinity: no limit); at once when one of them already holds.
  virtual TerminalEvents wait(bool input, bool output, double until) = 0;
  // Seconds on a clock that never goes back.
  virtual double now() = 0;
  // The wall clock.
  virtual timespec wall_clock() = 0;

 protected:
  // Never deleted through this interface, so the system's one needs no
  // destructor (the session writes through it from signal handlers and
  // atexit, before and after everything else).
  ~TerminalDevice() = default;
};

// The real terminal: standard input and output, and the session's wake pipe.
// Every call is async-signal-safe.
class SystemTerminal final : public TerminalDevice {
 public:
  long read(char* buffer, unsigned long size) override;
  long write(const char* bytes, unsigned long size) override;
  // Also wakes for the descriptor given to watch_wakes, and empties it.
  TerminalEvents wait(bool input, bool output, double until) override;
  double now() override;
  timespec wall_clock() override;

  // The descriptor that becomes readable when a signal comes (-1: none).
  void watch_wakes(int descriptor) { wake_ = descriptor; }

 private:
  int wake_ = -1;
};

// The one SystemTerminal.
SystemTerminal& system_terminal();

// Writes all of `bytes` through `device` (see above). Gives up, false, when a
// write fails for good (an error other than EINTR and EAGAIN), when the
// device's clock reaches `give_up_at` while it waits, or when `give_up` (if
// given) says so while it waits (checked before each wait and when a signal
// wakes it). True when every byte went.
// Async-signal-safe with the SystemTerminal and a safe `give_up`.
bool write_fully(TerminalDevice& device, std::string_view bytes,
                 double give_up_at = std::numeric_limits<double>::infinity(), bool (*give_up)() = nullptr);

}  // namespace voltrix
