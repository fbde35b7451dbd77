// The working's exact arithmetic: rationals of decimals, their intervals,
// e^(−n) within its bounds, and the test "=" stands on: every value of an
// interval rounds half away from zero to the shown result.
#include <gtest/gtest.h>

#include <string>

#include "solution/exact_arithmetic.h"

namespace voltrix {
namespace {

ExactDecimal d(const std::string& digits, int exponent = 0, bool negative = false) {
  return {negative, digits, exponent};
}

TEST(ExactArithmetic, RationalsOfDecimals) {
  const Ratio third = *quotient(ratio_of(d("1")), ratio_of(d("3")));
  const Ratio sixth = *quotient(ratio_of(d("1")), ratio_of(d("6")));
  EXPECT_EQ(compare(third + sixth, ratio_of(d("5", -1))), 0);
  EXPECT_EQ(compare(third - sixth, sixth), 0);
  EXPECT_EQ(compare(third * ratio_of(d("3")), ratio_of(d("1"))), 0);
  EXPECT_LT(compare(sixth, third), 0);
  EXPECT_GT(compare(ratio_of(d("1", -300)), Ratio{}), 0);
  // Dividing by a negative keeps the denominator above zero.
  EXPECT_EQ(compare(*quotient(ratio_of(d("1")), ratio_of(d("4", 0, true))), ratio_of(d("25", -2, true))), 0);
  EXPECT_FALSE(quotient(ratio_of(d("1")), Ratio{}));
}

TEST(ExactArithmetic, Intervals) {
  const Bounds around_zero{ratio_of(d("1", 0, true)), ratio_of(d("1"))};
  EXPECT_FALSE(quotient(exactly(d("1")), around_zero));
  const Bounds negative{ratio_of(d("3", 0, true)), ratio_of(d("2", 0, true))};
  const Bounds product = negative * negative;
  EXPECT_EQ(compare(product.low, ratio_of(d("4"))), 0);
  EXPECT_EQ(compare(product.high, ratio_of(d("9"))), 0);
  const Bounds q = *quotient(exactly(d("6")), negative);
  EXPECT_EQ(compare(q.low, ratio_of(d("3", 0, true))), 0);
  EXPECT_EQ(compare(q.high, ratio_of(d("2", 0, true))), 0);
}

TEST(ExactArithmetic, ExponentialOfWholeNumbersDownToMinusTen) {
  const std::optional<Bounds> e1 = exponential(exactly(d("1", 0, true)));
  ASSERT_TRUE(e1);
  // e^−1 = 0.36787944117144232159552377016146...
  EXPECT_LT(compare(e1->low, ratio_of(d("3678794411714423215955237701614608674459", -40))), 0);
  EXPECT_GT(compare(e1->high, ratio_of(d("3678794411714423215955237701614608674458", -40))), 0);
  EXPECT_LE(compare(e1->high - e1->low, ratio_of(d("1", -40))), 0);
  EXPECT_TRUE(exponential(exactly(d("10", 0, true))));
  EXPECT_TRUE(exponential(exactly(ExactDecimal{}))->exact());
  EXPECT_FALSE(exponential(exactly(d("11", 0, true))));
  EXPECT_FALSE(exponential(exactly(d("5", -1, true))));
  EXPECT_FALSE(exponential(exactly(d("1"))));
}

TEST(ExactArithmetic, RoundsHalfAwayFromZeroAtTheLastDigit) {
  const ExactDecimal cent = d("1", -2);
  struct Case {
    ExactDecimal value, shown;
    bool rounds;
  };
  const Case cases[] = {
      {d("1125", -3), d("113", -2), true},   // a tie goes up
      {d("1125", -3), d("112", -2), false},
      {d("1125", -3, true), d("113", -2, true), true},  // and down below zero
      {d("1125", -3, true), d("112", -2, true), false},
      {d("11249", -4), d("112", -2), true},
      {d("5", -3), d("1", -2), true},
      {d("49", -4), ExactDecimal{}, true},  // zero shows only what rounds to it
      {d("5", -3, true), ExactDecimal{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(rounds_to(exactly(c.value), c.shown, cent), c.rounds) << c.value.digits;
  // An interval rounds only where all of it does.
  EXPECT_TRUE(rounds_to({ratio_of(d("1121", -3)), ratio_of(d("1124", -3))}, d("112", -2), cent));
  EXPECT_FALSE(rounds_to({ratio_of(d("1121", -3)), ratio_of(d("1125", -3))}, d("112", -2), cent));
}

}  // namespace
}  // namespace voltrix
