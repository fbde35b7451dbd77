// The power rating a resistor is bought with: the smallest of the common
// ratings of small resistors that is at least twice the power it takes, so it
// runs well below its limit. Above 2.5 W none of them is, and the resistor is
// a power resistor rated at least twice its power.
//
// Pure: it raises no fault and shows nothing; the batch's reports add the
// rating beside each resistor's power (rating_rows.h).
#pragma once

#include <array>
#include <string>

#include "console/arith.h"

namespace voltrix {

// The common ratings, in watts, rising: 1/8, 1/4, 1/2, 1, 2 and 5 W.
inline constexpr std::array<double, 6> kCommonRatings{0.125, 0.25, 0.5, 1, 2, 5};

// How far below its rating a resistor runs: its power at most half of it.
inline constexpr double kRatingMargin = 2;

struct PowerRating {
  enum class Kind {
    Common,         // one of kCommonRatings
    PowerResistor,  // above the largest common rating
    Unknown,        // the power is unknown, or twice it is beyond a double
  };
  Kind kind = Kind::Unknown;
  // Common: the rating; PowerResistor: the least rating it needs, twice the
  // power; Unknown: not a number.
  double watts = kUnknown;
  bool overflow = false;  // Unknown because twice the power overflows a double
};

// The rating of a resistor that takes `power` watts (its size; the sign only
// says which way the current flows). The power is compared as it is shown,
// rounded to 12 significant digits (console/numbers.h, guarded), so a power of
// exactly 62.5 mW, however its double came out, takes 1/8 W. Unknown for an
// unknown power.
PowerRating power_rating(double power);

// The rating as the reports write it (UTF-8): "1/8W", "1/4W", "1/2W", "1W",
// "2W", "5W", "power resistor", and "---" when it is unknown.
std::string rating_text(const PowerRating& rating);

}  // namespace voltrix
