// The power rating of a resistor: the smallest common rating of at least
// twice its power, compared as the power is shown (its 12-digit rounding),
// a power resistor above 2.5 W; and the texts the reports write for it.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "batch/power_rating.h"

namespace voltrix::testing {
namespace {

struct RatingCase {
  double power;
  PowerRating::Kind kind;
  double watts;
  std::string text;
};

TEST(PowerRating, TheSmallestCommonRatingOfTwiceThePower) {
  using Rated = PowerRating::Kind;
  const RatingCase cases[] = {
      {0, Rated::Common, 0.125, "1/8W"},
      {1e-300, Rated::Common, 0.125, "1/8W"},
      // Twice the power exactly a rating takes that rating.
      {0.0625, Rated::Common, 0.125, "1/8W"},
      {0.0625000001, Rated::Common, 0.25, "1/4W"},
      {0.2, Rated::Common, 0.5, "1/2W"},
      {0.25, Rated::Common, 0.5, "1/2W"},
      {0.5, Rated::Common, 1, "1W"},
      {0.75, Rated::Common, 2, "2W"},
      {1, Rated::Common, 2, "2W"},
      {1.44, Rated::Common, 5, "5W"},
      {2.5, Rated::Common, 5, "5W"},
      // A double a unit above 0.25 (0.1 + 0.15 in binary) is 0.25 as shown.
      {0.25000000000000006, Rated::Common, 0.5, "1/2W"},
      {0.0625 + 1e-15, Rated::Common, 0.125, "1/8W"},
      // The sign says only which way the current flows.
      {-0.2, Rated::Common, 0.5, "1/2W"},
      // Above 2.5 W: a power resistor of at least twice the power.
      {2.5000001, Rated::PowerResistor, 5.0000002, "power resistor"},
      {30.6382978723, Rated::PowerResistor, 61.2765957446, "power resistor"},
      {1e300, Rated::PowerResistor, 2e300, "power resistor"},
  };
  for (const RatingCase& c : cases) {
    SCOPED_TRACE(c.power);
    const PowerRating rating = power_rating(c.power);
    EXPECT_EQ(rating.kind, c.kind);
    EXPECT_EQ(rating.watts, c.watts);
    EXPECT_FALSE(rating.overflow);
    EXPECT_EQ(rating_text(rating), c.text);
  }
}

TEST(PowerRating, UnknownWhereThePowerIsOrTwiceItOverflows) {
  for (const double power : {kUnknown, DBL_MAX / 2 * 1.5, DBL_MAX}) {
    SCOPED_TRACE(power);
    const PowerRating rating = power_rating(power);
    EXPECT_EQ(rating.kind, PowerRating::Kind::Unknown);
    EXPECT_TRUE(is_unknown(rating.watts));
    EXPECT_EQ(rating.overflow, !is_unknown(power));
    EXPECT_EQ(rating_text(rating), "---");
  }
}

}  // namespace
}  // namespace voltrix::testing
