// The tick count derived from the local time of day, and the sleep to the next tick.
#include "console/ticks.h"

#include <cmath>

#include "console/machine.h"

namespace voltrix {

std::uint32_t tick_count() {
  const double seconds = machine().platform().local_time().seconds_since_midnight();
  const auto ticks = static_cast<std::uint32_t>(std::floor(seconds * kTicksPerSecond));
  return ticks >= kTicksPerDay ? kTicksPerDay - 1 : ticks;
}

std::uint8_t tick_byte() { return static_cast<std::uint8_t>(tick_count() & 0xFF); }

void wait_next_tick() {
  Machine& m = machine();
  const double seconds = m.platform().local_time().seconds_since_midnight();
  const double next = (std::floor(seconds * kTicksPerSecond) + 1.0) / kTicksPerSecond;
  // A hair past the boundary, so that the count has surely moved on when we wake.
  const double delay = std::max(0.0, next - seconds) + 1e-6;
  const std::uint32_t before = tick_count();
  const double until = m.platform().monotonic_seconds() + delay;
  while (tick_count() == before && m.platform().monotonic_seconds() < until) m.sleep_until(until, false);
}

}  // namespace voltrix
