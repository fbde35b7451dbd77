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
enum TimeRung : std::size_t { kPico, kNano, kMicro, kMilli, kSeconds, kMinutes };

Ladder time_ladder(std::vector<Rung> above_seconds) {
  Ladder ladder{{{1e-12, 3, 3, " pS"},
                 {1e-9, 3, 3, " nS"},
                 {1e-6, 3, 3, " µS"_cp},
                 {1e-3, 3, 3, " mS"},
                 {1, 3, 3, " S"}},
                kSeconds,
                kTimeRoom};
  for (Rung& rung : above_seconds) ladder.rungs.push_back(std::move(rung));
  return ladder;
}

const Ladder& rc_ladder() {
  static const Ladder ladder = time_ladder({{60, 3, 3, " M"}, {3600, 3, 3, " H"}});
  return ladder;
}
const Ladder& lr_ladder() {
  static const Ladder ladder = time_ladder({});
  return ladder;
}

// The ladders choose by the guarded size (console/numbers.h), against exact
// decimal limits: t*1E3 > 999 is t > 0.999.
std::size_t rc_rung(double t) {
  const double size = std::fabs(guarded(t));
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
  return kSeconds;
}

void print_time(const std::string& text) {
  print(text);
  print_line();
}

}  // namespace

std::string rc_time_text(double t) { return ladder_text(t, rc_ladder(), shown_as_unknown(t) ? kPico : rc_rung(t)); }

std::string lr_time_text(double t) { return ladder_text(t, lr_ladder(), shown_as_unknown(t) ? kPico : lr_rung(t)); }

void DISPRCTIME(double t) { print_time(rc_time_text(t)); }

void DISPLRTIME(double t) { print_time(lr_time_text(t)); }

}  // namespace voltrix
