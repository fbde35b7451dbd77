// The count of time constants is rounded as the dialect's CINT rounds: to the
// nearest whole number, halves to the even neighbour, faulting beyond 16 bits.
#include <gtest/gtest.h>

#include <utility>

#include "console/arith.h"
#include "timeconst/time_constant_entry.h"

namespace voltrix {
namespace {

TEST(NearestWhole, RoundsHalvesToEven) {
  const std::pair<double, int> cases[] = {
      {2.5, 2},   {3.5, 4},     {0.5, 0},      {1.5, 2},  {-2.5, -2},           {-3.5, -4},
      {9.6, 10},  {10.4, 10},   {2.4999, 2},   {2.5001, 3}, {0.49999999999999994, 0},
      {32767.4, 32767}, {-32768.5, -32768},
  };
  for (const auto& [value, whole] : cases) EXPECT_EQ(nearest_whole(value), whole) << value;
}

TEST(NearestWhole, FaultsBeyondSixteenBits) {
  EXPECT_THROW(nearest_whole(32767.5), RuntimeFault);
  EXPECT_THROW(nearest_whole(-32769.0), RuntimeFault);
  EXPECT_THROW(nearest_whole(1e300), RuntimeFault);
}

}  // namespace
}  // namespace voltrix
