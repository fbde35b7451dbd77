// The checked arithmetic itself: which operations fault, and with which
// reason. (A solve keeps the result through `checked` too, which would hide a
// division that lost its own checks; these cases call the helpers alone.)
#include "console/arith.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace voltrix {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The reason `operation` faults with, or nothing when it gives a value.
template <typename Operation>
std::optional<std::string> fault_of(Operation operation) {
  try {
    operation();
  } catch (const RuntimeFault& fault) {
    return std::string(fault.what());
  }
  return std::nullopt;
}

TEST(CheckedArithmetic, DivideFaultsWhereAQuotientHasNoMeaning) {
  const struct {
    double a, b;
    std::optional<std::string> fault;
  } cases[] = {
      {12, 0, "division by zero"},
      {0, 0, "division by zero"},
      {1e300, 1e-300, "overflow"},  // a quotient beyond a double
      {kInfinity, 2, "overflow"},   // an overflow met inside the formula
      {1, kInfinity, "overflow"},   // would otherwise read as a finite 0
      {12, 4, std::nullopt},
      {1e-300, 1e10, "underflow"},  // a nonzero quotient below the normal doubles
      {1e-300, 1e30, "underflow"},  // and one that rounds to zero
      {0, 1e30, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fault_of([&] { return divide(c.a, c.b); }), c.fault) << c.a << " / " << c.b;
  }
  EXPECT_TRUE(is_unknown(divide(kUnknown, 0)));  // unknown stays unknown, silently
  EXPECT_TRUE(is_unknown(divide(1, kUnknown)));
  EXPECT_EQ(divide(12, 4), 3.0);
}

TEST(CheckedArithmetic, CheckedFaultsOnResultsBeyondTheNormalDoubles) {
  const struct {
    double value;
    std::optional<std::string> fault;
  } cases[] = {
      {kInfinity, "overflow"},
      {-kInfinity, "overflow"},
      {1e-310, "underflow"},
      {-1e-310, "underflow"},
      {0.0, std::nullopt},
      {-0.0, std::nullopt},
      {std::numeric_limits<double>::min(), std::nullopt},
      {std::numeric_limits<double>::max(), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fault_of([&] { return checked(c.value); }), c.fault) << c.value;
  EXPECT_TRUE(is_unknown(checked(kUnknown)));
}

TEST(CheckedArithmetic, AFaultHandedToTheTrapKeepsItsReason) {
  std::string seen;
  const FaultHandler noting(
      std::function<void(const RuntimeFault&)>([&](const RuntimeFault& fault) { seen = fault.what(); }));
  handle_fault(RuntimeFault("underflow"));
  EXPECT_EQ(seen, "underflow");
}

}  // namespace
}  // namespace voltrix
