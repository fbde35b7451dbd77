// The two time ladders of the time-constant tables.
#include "timeconst/time_display.h"

#include <cmath>
#include <cstddef>

#include "console/console.h"
#include "console/cp437.h"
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

// size times a single-precision constant, rounded to single precision as the
// RC ladder's tests are made (no overflow: they see sizes up to 100 s only).
float single_product(float size, float factor) { return static_cast<float>(static_cast<double>(size) * factor); }

std::size_t rc_rung(float t) {
  const float size = std::fabs(t);
  if (size > 100.0f) return kMinutes;
  if (single_product(size, 1e3f) > 999.0f) return kSeconds;
  if (single_product(size, 1e6f) > 999.0f) return kMilli;
  if (single_product(size, 1e9f) > 999.0f) return kMicro;
  if (single_product(size, 1e12f) > 999.0f) return kNano;
  return kPico;
}

std::size_t lr_rung(float t) {
  const float size = std::fabs(t);
  if (size < 1e-9f) return kPico;
  if (size < 1e-6f) return kNano;
  if (size < 1e-3f) return kMicro;
  if (size < 1.0f) return kMilli;
  return kSeconds;
}

void print_time(const std::string& text) {
  print(text);
  print_line();
}

}  // namespace

std::string rc_time_text(float t) { return ladder_text(t, rc_ladder(), shown_as_unknown(t) ? kPico : rc_rung(t)); }

std::string lr_time_text(float t) { return ladder_text(t, lr_ladder(), shown_as_unknown(t) ? kPico : lr_rung(t)); }

void DISPRCTIME(float t) { print_time(rc_time_text(t)); }

void DISPLRTIME(float t) { print_time(lr_time_text(t)); }

}  // namespace voltrix
