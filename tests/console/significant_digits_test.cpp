// The digits every display starts from: significant_digits (and so the guard
// rounding) against the exact value of the double, rounded half away from
// zero in rational arithmetic (GMP), for doubles of every size and above all
// for those on and next to a tie of the digits kept, where its quick way
// (the shortest digits that read back as the double) must give way to the
// exact expansion.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "support/hunt.h"

namespace voltrix {
namespace {

mpq_class power_of_ten(long power) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
  return power < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// The double's exact value, rounded half away from zero to `keep`
// significant digits, as the digits and point of 0.D x 10^point.
DecimalDigits exact_rounding(double value, int keep) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  const mpq_class x(std::fabs(value));  // exact: a double is a dyadic rational
  // The point: 10^(point-1) <= x < 10^point.
  long point = std::lround(std::floor(std::log10(std::fabs(value)))) + 1;
  while (x >= power_of_ten(point)) ++point;
  while (x < power_of_ten(point - 1)) --point;
  if (keep <= 0) {
    // Nothing kept: a 1 carried into the place above when x is at least half of it.
    if (keep == 0 && x * 2 >= power_of_ten(point)) d.digits = "1", d.point = static_cast<int>(point) + 1;
    else d.point = static_cast<int>(point);
    return d;
  }
  const mpq_class scaled = x * power_of_ten(keep - point) + mpq_class(1, 2);
  mpz_class whole = scaled.get_num() / scaled.get_den();
  std::string digits = whole.get_str();
  if (static_cast<int>(digits.size()) > keep) ++point;  // 9.99...5 carried to 10
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  d.point = static_cast<int>(point);
  return d;
}

double from_bits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string shown(const DecimalDigits& d) {
  return std::string(d.negative ? "-" : "") + "0." + d.digits + "e" + std::to_string(d.point);
}

void expect_exact(double value, int keep) {
  const DecimalDigits fast = significant_digits(value, keep);
  const DecimalDigits exact = exact_rounding(value, keep);
  ASSERT_EQ(shown(fast), shown(exact)) << "value " << std::hexfloat << value << std::defaultfloat << " ("
                                       << value << "), keep " << keep;
}

// `value` and its nearest neighbours on both sides, the finite ones.
std::vector<double> with_neighbours(double value) {
  std::vector<double> around{value};
  double up = value, down = value;
  for (int k = 0; k < 3; ++k) {
    up = std::nextafter(up, HUGE_VAL);
    down = std::nextafter(down, -HUGE_VAL);
    for (const double near : {up, down}) {
      if (std::isfinite(near)) around.push_back(near);
    }
  }
  return around;
}

// The exact expansion asks for as many digits as there are: every one, and
// no zero after the last.
TEST(SignificantDigits, TheExactExpansionIsEveryDigit) {
  std::mt19937_64 random(testing::hunt_seed(1754));
  std::uniform_int_distribution<std::uint64_t> any_bits;
  const int trials = testing::problem_count(5000);
  std::vector<double> values = {600, 9999, 10, 1e22, 1e23, 0.1, 0.5, 1e-300, 5e-324, 2.2250738585072014e-308,
                                std::numeric_limits<double>::max(), 123456789012.5, 1e15, 999999999999999.9};
  for (int trial = 0; trial < trials; ++trial) values.push_back(from_bits(any_bits(random)));
  for (const double value : values) {
    if (!std::isfinite(value)) continue;
    for (const double near : with_neighbours(value)) {
      ASSERT_EQ(shown(exact_decimal(near)), shown(exact_rounding(near, 800))) << std::hexfloat << near;
    }
  }
}

TEST(SignificantDigits, AnyDoubleIsItsExactValueRounded) {
  std::mt19937_64 random(testing::hunt_seed(1755));
  std::uniform_int_distribution<std::uint64_t> any_bits;
  const int trials = testing::problem_count(20000);
  for (int trial = 0; trial < trials; ++trial) {
    const double value = from_bits(any_bits(random));
    if (!std::isfinite(value)) continue;
    for (const int keep : {1, 7, 12, 15, 16, 17, 20}) expect_exact(value, keep);
  }
  for (const double edge : {std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(), 1.0, 0.1, 299.99999999999994, 1.4821969375237396e-323,
                            std::nextafter(std::numeric_limits<double>::min(), 0.0)}) {
    for (const double value : with_neighbours(edge)) {
      for (int keep = -1; keep <= 18; ++keep) expect_exact(value, keep);
    }
  }
}

// The decimal halfway between two decimals of `keep` digits, read as the
// nearest double, and that double's neighbours: where the quick way sees a
// tie and the exact value lies on one side of it, or on it.
TEST(SignificantDigits, NextToATieTheExactValueDecides) {
  std::mt19937_64 random(testing::hunt_seed(1756));
  const int trials = testing::problem_count(20000);
  for (int trial = 0; trial < trials; ++trial) {
    const int keep = static_cast<int>(random() % 15) + 1;
    std::string digits = std::to_string(random() % 9 + 1);
    while (static_cast<int>(digits.size()) < keep) digits += static_cast<char>('0' + random() % 10);
    // From the subnormals (1e-330) to 1e300.
    const int exponent = static_cast<int>(random() % 630) - 330 - keep;
    const double tie = std::strtod((digits + "5e" + std::to_string(exponent)).c_str(), nullptr);
    for (const double value : with_neighbours(tie)) {
      expect_exact(value, keep);
      expect_exact(-value, keep);
    }
  }
}

// Doubles that are ties exactly: a whole number and a half (123456789012.5
// kept to 12 digits), and few-bit binary fractions, whose expansions all end
// in 5 (0.125 kept to 2): half away from zero, up in size.
TEST(SignificantDigits, AnExactTieGoesAwayFromZero) {
  std::mt19937_64 random(testing::hunt_seed(1757));
  const int trials = testing::problem_count(20000);
  for (int trial = 0; trial < trials; ++trial) {
    const auto whole = static_cast<double>(random() % 900000000000ull + 100000000000ull);
    expect_exact(whole + 0.5, 12);
    expect_exact(-(whole + 0.5), 12);
    const auto odd = static_cast<double>(random() % (1u << 20) | 1u);
    const double fraction = std::ldexp(odd, -static_cast<int>(random() % 14));
    const std::string expansion = exact_rounding(fraction, 400).digits;
    const int tie_keep = static_cast<int>(expansion.size()) - 1;
    expect_exact(fraction, tie_keep);
    expect_exact(-fraction, tie_keep);
  }
  EXPECT_EQ(shown(significant_digits(0.125, 2)), "0.13e0");
  EXPECT_EQ(shown(significant_digits(-2.5, 1)), "-0.3e1");
  EXPECT_EQ(shown(guard_digits(123456789012.5)), "0.123456789013e12");
}

// The guarded double is the double nearest the guarded digits.
TEST(SignificantDigits, TheGuardedDoubleIsTheNearestToTheGuardedDigits) {
  std::mt19937_64 random(testing::hunt_seed(1758));
  std::uniform_int_distribution<std::uint64_t> any_bits;
  const int trials = testing::problem_count(20000);
  for (int trial = 0; trial < trials; ++trial) {
    const double value = from_bits(any_bits(random));
    if (!std::isfinite(value) || value == 0) continue;
    const DecimalDigits d = guard_digits(value);
    const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
    ASSERT_EQ(guarded(value), std::strtod(text.c_str(), nullptr)) << text;
  }
}

// A decimal's fixed text: rounded half away from zero to its decimals, held
// against the same rounding in whole numbers (GMP), for the short digits of
// every display (rounded in a buffer) and for long ones (exact expansions).
TEST(FixedDecimalText, IsTheDecimalRoundedHalfAwayFromZeroAtItsPlaces) {
  std::mt19937_64 random(testing::hunt_seed(1759));
  const int trials = testing::problem_count(20000);
  for (int trial = 0; trial < trials; ++trial) {
    DecimalDigits d;
    d.negative = random() % 2 == 0;
    const int length = static_cast<int>(random() % 45);
    for (int k = 0; k < length; ++k) d.digits += static_cast<char>('0' + random() % 10);
    if (!d.digits.empty()) d.digits.front() = static_cast<char>('1' + random() % 9);
    if (!d.digits.empty()) d.digits.back() = static_cast<char>('1' + random() % 9);
    d.point = d.digits.empty() ? 0 : static_cast<int>(random() % 150) - 72;
    const int decimals = static_cast<int>(random() % 66);

    // |d| times 10^decimals = N times 10^shift, rounded half away from zero.
    mpz_class rounded(d.digits.empty() ? "0" : d.digits);
    const long shift = d.point - length + decimals;
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
    rounded = shift >= 0 ? mpz_class(rounded * ten) : mpz_class((rounded * 2 + ten) / (ten * 2));
    std::string digits = rounded.get_str();
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string expected = d.negative && !d.digits.empty() ? "-" : "";
    expected += digits.substr(0, digits.size() - places);
    if (decimals > 0) expected += "." + digits.substr(digits.size() - places);
    ASSERT_EQ(fixed_decimal_text(d, decimals), expected) << shown(d) << " to " << decimals << " decimals";
  }
}

}  // namespace
}  // namespace voltrix
