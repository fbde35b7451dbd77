// The common power rating a resistor needs.
#include "batch/power_rating.h"

#include <cmath>
#include <string_view>

#include "console/numbers.h"
#include "engvalue/room_text.h"

namespace voltrix {

PowerRating power_rating(double power) {
  if (!std::isfinite(power)) return {};
  // Twice a double is exact, and so is every rating: the comparison is exact
  // on the power as shown.
  const double needed = kRatingMargin * std::fabs(guarded(power));
  if (std::isinf(needed)) return {PowerRating::Kind::Unknown, kUnknown, true};
  for (const double rating : kCommonRatings) {
    if (rating >= needed) return {PowerRating::Kind::Common, rating, false};
  }
  return {PowerRating::Kind::PowerResistor, needed, false};
}

std::string rating_text(const PowerRating& rating) {
  constexpr std::string_view kTexts[] = {"1/8W", "1/4W", "1/2W", "1W", "2W", "5W"};
  switch (rating.kind) {
    case PowerRating::Kind::Common:
      for (std::size_t i = 0; i < kCommonRatings.size(); ++i) {
        if (kCommonRatings[i] == rating.watts) return std::string(kTexts[i]);
      }
      break;
    case PowerRating::Kind::PowerResistor: return "power resistor";
    case PowerRating::Kind::Unknown: break;
  }
  return std::string(kUnknownMarker);
}

}  // namespace voltrix
