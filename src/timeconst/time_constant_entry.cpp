// The count's reading and rounding.
#include "timeconst/time_constant_entry.h"

#include <cmath>

#include "console/arith.h"
#include "console/numbers.h"
#include "shell/field_limits.h"

namespace voltrix {

int nearest_whole(double value) {
  // The default rounding mode rounds to nearest with ties to even, as CINT does.
  const double whole = std::nearbyint(value);
  if (!(whole >= -32768.0 && whole <= 32767.0)) throw RuntimeFault("overflow");
  return static_cast<int>(whole);
}

std::optional<int> read_time_constant_count(Cp437Text text) {
  if (!begins_with_digit(text.view())) return std::nullopt;
  const int count = nearest_whole(decimal_read(text.view()));
  if (count < 1 || count > kTimeConstantsLimit) return std::nullopt;
  return count;
}

}  // namespace voltrix
