// The clock tick: 1193182 / 65536 (about 18.2065) ticks a second, counted from
// local midnight, as the routines of the program read it.
//
// Derived from the platform's local time; nothing here keeps a count of its
// own. The program's tick waits (WAITTICKS, WAITSECS) live in video.h, the
// wipes' DAZZWAIT in toolkit/dazzling.h.
#pragma once

#include <cstdint>

namespace voltrix {

inline constexpr double kTicksPerSecond = 1193182.0 / 65536.0;
// Whole ticks in a day; the count starts again from 0 at midnight.
inline constexpr std::uint32_t kTicksPerDay = 1573040;

// The 32-bit tick count since local midnight.
std::uint32_t tick_count();
// Its low byte.
std::uint8_t tick_byte();
// Sleeps until the tick count next changes. Serves nothing.
void wait_next_tick();

}  // namespace voltrix
