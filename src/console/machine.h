// The machine: cell memory, the console state, the clock event and the sound
// queue, on top of one platform.
//
// Exactly one machine is installed at a time; the routines of the console layer
// reach it through machine(). Tests construct their own on a scripted platform.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/cell_memory.h"
#include "console/colour.h"
#include "console/one_second_event.h"
#include "console/platform.h"

namespace voltrix {

// The current colour of the console: foreground 0-31 (16-31 blink), background 0-7.
struct ConsoleColour {
  Colour foreground = Colour::kLightGrey;
  Colour background = Colour::kBlack;
};

class Machine {
 public:
  // Installs this machine as the current one; the destructor puts back the previous.
  explicit Machine(Platform& platform);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // The platform the machine runs on.
  Platform& platform() { return *platform_; }

  // Shows the screen and sleeps until a key waits or the monotonic clock
  // reaches `until` (see Platform::wait).
  void sleep_until(double until, bool for_key);

  // The video memory every drawing routine writes into.
  CellMemory screen;
  // The console's current colour, in which print and clear_screen write.
  ConsoleColour colour;
  // Where the console prints next, and how the cursor shows while it waits.
  CursorState cursor;
  // The one-second event that keeps the clock tab going (one_second_event.h).
  OneSecondEvent clock_event;
  // Monotonic time at which the sound queue runs dry.
  double sound_busy_until = 0.0;
  // Monotonic time at which the last sound queued starts: later than now
  // while it waits behind the one playing.
  double sound_last_starts = 0.0;
  // The tick byte DAZZWAIT read last, which its next call compares with.
  std::uint8_t dazzwait_tick_byte = 0;
  // The data files found nowhere while this machine ran, each once, in the
  // order they were looked for (data_files.h).
  std::vector<std::string> missing_data_files;
  // What lies over the bottom row, or the row above it (toolkit/bottom_row.h):
  // the row as the screen drew it, what is laid over it now, the hint that
  // shows when no reason does, and whether a reason stands until the next
  // key. Empty while the row is the screen's own.
  struct BottomRowOverlay {
    int row;
    std::array<Cell, kScreenColumns> beneath;
    std::array<Cell, kScreenColumns> shown;
    std::optional<std::array<Cell, kScreenColumns>> hint;
    bool reason = false;
  };
  std::optional<BottomRowOverlay> bottom_row;

 private:
  Platform* platform_;
  Machine* previous_;
};

// The installed machine. Calling it with none installed is a programming error.
Machine& machine();
// The installed machine, or nullptr when there is none (the tools read data
// files without one).
Machine* installed_machine();

// True while a machine is installed. A batch run, which has no screen and no
// clock, installs none.
bool machine_installed();

}  // namespace voltrix
