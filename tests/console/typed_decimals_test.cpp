// Exact arithmetic of typed decimals: the decimal behind a double, and sums
// and products without rounding, against hand-worked cases and against
// the doubles' own arithmetic where that is exact.
#include "console/typed_decimals.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace voltrix {
namespace {

// The decimal as digits without trailing zeros and its exponent: "47e2".
std::string text_of(ExactDecimal d) {
  while (!d.digits.empty() && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
  if (d.digits.empty()) return "0e0";
  return (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
}

TEST(TypedDecimals, ADoubleStandsForTheDecimalTyped) {
  const struct {
    double value;
    const char* decimal;
  } cases[] = {{0.1, "1e-1"},           {0.002, "2e-3"}, {4700, "47e2"}, {-4.7e-6, "-47e-7"},
               {0.120057, "120057e-6"}, {1e308, "1e308"}, {0, "0e0"},   {1200.47, "120047e-2"}};
  for (const auto& c : cases) EXPECT_EQ(text_of(typed_decimal(c.value)), c.decimal) << c.value;
}

TEST(TypedDecimals, SumsAndProductsAreExact) {
  const ExactDecimal v = typed_decimal(0.120057), i = typed_decimal(100e-6);
  const ExactDecimal known = typed_decimal(1200) + typed_decimal(0.47);
  // 0.120057 - 0.0001 * 1200.47 is 0.00001 exactly, where doubles leave noise.
  EXPECT_EQ(text_of(v - i * known), "1e-5");
  EXPECT_NE(0.120057 - 100e-6 * 1200.47, 1e-5);
  EXPECT_EQ(nearest_double(v - i * known), 1e-5);
  EXPECT_EQ(text_of(typed_decimal(12) - typed_decimal(0.002) * typed_decimal(6000)), "0e0");
  EXPECT_EQ(text_of(typed_decimal(1) - typed_decimal(3)), "-2e0");
  EXPECT_EQ(text_of(typed_decimal(-2.5) * typed_decimal(-0.4)), "1e0");
  // 1e300 + 1e-300 keeps both: 601 digits.
  EXPECT_EQ(text_of(typed_decimal(1e300) + typed_decimal(1e-300)), "1" + std::string(599, '0') + "1e-300");
  EXPECT_EQ(nearest_double(typed_decimal(1e308) * typed_decimal(10)), HUGE_VAL);
  EXPECT_EQ(nearest_double(typed_decimal(-1e-300) * typed_decimal(1e-300)), -0.0);
}

// On whole numbers below 2^53 the doubles are exact: the two must agree.
TEST(TypedDecimals, AgreeWithExactDoubleArithmeticOnWholeNumbers) {
  std::mt19937_64 random(53);
  std::uniform_int_distribution<long long> any(-(1LL << 25), 1LL << 25);
  for (int trial = 0; trial < 10000; ++trial) {
    const double a = static_cast<double>(any(random)), b = static_cast<double>(any(random));
    EXPECT_EQ(nearest_double(typed_decimal(a) + typed_decimal(b)), a + b) << a << " " << b;
    EXPECT_EQ(nearest_double(typed_decimal(a) - typed_decimal(b)), a - b) << a << " " << b;
    EXPECT_EQ(nearest_double(typed_decimal(a) * typed_decimal(b)), a * b) << a << " " << b;
  }
}

}  // namespace
}  // namespace voltrix
