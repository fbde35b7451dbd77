// The tick count derived from the local time of day, and the sleep to the next tick.
#include "console/ticks.h"

#include <algorithm>
#include <cmath>

#include "console/machine.h"

namespace voltrix {
namespace {

double seconds_since_midnight() { return machine().platform().local_time().seconds_since_midnight(); }

// The tick count at `seconds` since local midnight. A day holds a little more
// than kTicksPerDay ticks: the count stays on the last one until midnight.
std::uint32_t tick_at(double seconds) {
  const auto ticks = static_cast<std::uint32_t>(std::floor(seconds * kTicksPerSecond));
  return ticks >= kTicksPerDay ? kTicksPerDay - 1 : ticks;
}

}  // namespace

std::uint32_t tick_count() { return tick_at(seconds_since_midnight()); }

std::uint8_t tick_byte() { return static_cast<std::uint8_t>(tick_count() & 0xFF); }

void wait_next_tick() {
  Machine& m = machine();
  // One reading of the clock gives both the tick we are in and when it ends.
  const double seconds = seconds_since_midnight();
  const std::uint32_t before = tick_at(seconds);
  const double next = (std::floor(seconds * kTicksPerSecond) + 1.0) / kTicksPerSecond;
  // A hair past the boundary, so that the count has surely moved on when we wake.
  const double delay = std::max(0.0, next - seconds) + 1e-6;
  const double until = m.platform().monotonic_seconds() + delay;
  while (tick_count() == before && m.platform().monotonic_seconds() < until) m.sleep_until(until, false);
}

}  // namespace voltrix
