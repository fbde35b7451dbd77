// The two time ladders of the time-constant tables.
#include "timeconst/time_display.h"

#include <cmath>
#include <cstddef>

#include "console/console.h"
#include "console/cp437.h"
#include "console/numbers.h"
#include "engvalue/room_text.h"

namespace voltrix {
namespace {

// Rung indexes of the units both ladders share; seconds are the base unit.
enum TimeRung : std::size_t { kPico, kNano, kMicro, kMilli, kSeconds, kMinutes, kHours };

// The SI symbols, and min and h for minutes and hours: an upper-case S is
// the siemens, M mega and H the henry, all of them met beside these times.
// Minutes have two whole digits (they end at 60) so that " min" fits the room.
constexpr double kSixty = 60;

Ladder time_ladder(double seconds_below) {
  return Ladder{{{1e-12, 3, 3, " ps"_cp},
                 {1e-9, 3, 3, " ns"_cp},
                 {1e-6, 3, 3, " µs"_cp},
                 {1e-3, 3, 3, " ms"_cp},
                 {1, 3, 3, " s"_cp, seconds_below},
                 {60, 2, 3, " min"_cp, kSixty},
                 {3600, 3, 3, " h"_cp}},
                kSeconds,
                kTimeRoom};
}

// The RC ladder keeps seconds up to 100 s, where its minutes begin.
const Ladder& rc_ladder() {
  static const Ladder ladder = time_ladder(0);
  return ladder;
}
const Ladder& lr_ladder() {
  static const Ladder ladder = time_ladder(kSixty);
  return ladder;
}

// The ladders choose by the guarded size (console/numbers.h), against exact
// decimal limits: t*1E3 > 999 is t > 0.999.
std::size_t rc_rung(double t) {
  const double size = std::fabs(guarded(t));
  if (size >= 3600.0) return kHours;
  if (size > 100.0) return kMinutes;
  if (size > 0.999) return kSeconds;
  if (size > 0.999e-3) return kMilli;
  if (size > 0.999e-6) return kMicro;
  if (size > 0.999e-9) return kNano;
  return kPico;
}

std::size_t lr_rung(double t) {
  const double size = std::fabs(guarded(t));
  if (size < 1e-9) return kPico;
  if (size < 1e-6) return kNano;
  if (size < 1e-3) return kMicro;
  if (size < 1.0) return kMilli;
  if (size < 60.0) return kSeconds;
  if (size < 3600.0) return kMinutes;
  return kHours;
}

void print_time(Cp437Text text) {
  print(text);
  print_line();
}

}  // namespace

Cp437String rc_time_text(double t) { return ladder_text(t, rc_ladder(), shown_as_unknown(t) ? kPico : rc_rung(t)); }

Cp437String lr_time_text(double t) { return ladder_text(t, lr_ladder(), shown_as_unknown(t) ? kPico : lr_rung(t)); }

void DISPRCTIME(double t) { print_time(rc_time_text(t)); }

void DISPLRTIME(double t) { print_time(lr_time_text(t)); }

}  // namespace voltrix
