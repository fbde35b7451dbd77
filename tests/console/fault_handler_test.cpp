// The run-time error trap in force: the newest FaultHandler alive, and the
// one it replaced back when it goes, in whatever order they go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/arith.h"

namespace voltrix {
namespace {

// Raises a fault and hands it to the trap in force, as the step runner does.
void fault(const char* what) {
  try {
    throw RuntimeFault(what);
  } catch (const RuntimeFault&) {
    handle_fault();
  }
}

TEST(FaultHandler, WithNoneInForceTheFaultGoesOn) {
  EXPECT_THROW(fault("overflow"), RuntimeFault);
  const FaultHandler none(nullptr);
  EXPECT_THROW(fault("overflow"), RuntimeFault);
}

TEST(FaultHandler, TheNewestTrapTakesTheFaultAndTheOneItReplacedIsBackAfterIt) {
  std::vector<std::string> seen;
  {
    const FaultHandler outer([&] { seen.push_back("outer"); });
    fault("overflow");
    {
      const FaultHandler inner([&] { seen.push_back("inner"); });
      fault("overflow");
      {
        const FaultHandler none(nullptr);
        EXPECT_THROW(fault("overflow"), RuntimeFault);
      }
      fault("overflow");
    }
    fault("overflow");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner", "inner", "outer"}));
  EXPECT_THROW(fault("overflow"), RuntimeFault);
}

TEST(FaultHandler, ATrapThatGoesBeforeANewerOneLeavesTheNewerInForce) {
  std::vector<std::string> seen;
  std::optional<FaultHandler> older;
  older.emplace([&] { seen.push_back("older"); });
  {
    const FaultHandler newer([&] { seen.push_back("newer"); });
    older.reset();
    fault("overflow");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"newer"}));
  EXPECT_THROW(fault("overflow"), RuntimeFault);
}

}  // namespace
}  // namespace voltrix
