// SplitMix64 gives the sequence of its published reference, so a problem
// drawn from its name is the same on every machine; and its whole numbers
// keep to their ranges and reach every value.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "practice/splitmix64.h"

namespace voltrix::testing {
namespace {

TEST(SplitMix64, GivesTheReferenceSequence) {
  SplitMix64 zero(0);
  EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(zero.next(), 0x06C45D188009454FULL);
  EXPECT_EQ(zero.next(), 0xF88BB8A8724C81ECULL);
}

TEST(SplitMix64, WholeNumbersKeepToTheirRange) {
  SplitMix64 random(7);
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 7000; ++i) {
    const int n = random.between(-3, 3);
    ASSERT_GE(n, -3);
    ASSERT_LE(n, 3);
    ++seen[static_cast<std::size_t>(n + 3)];
  }
  for (const int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(random.below(1), 0u);
  const std::uint64_t top = random.below(UINT64_MAX);
  EXPECT_LT(top, UINT64_MAX);
}

}  // namespace
}  // namespace voltrix::testing
