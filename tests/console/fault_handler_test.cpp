// The run-time error trap in force: the newest FaultHandler alive, and the
// one it replaced back when it goes, in whatever order they go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/arith.h"
#include "support/raise_fault.h"

namespace voltrix {
namespace {

using testing::raise_fault;

TEST(FaultHandler, WithNoneInForceTheFaultGoesOn) {
  EXPECT_THROW(raise_fault("overflow"), RuntimeFault);
  // A handler made from nullptr is no trap at all, so the fault is thrown just as with no handler
  // alive.
  const FaultHandler none(nullptr);
  EXPECT_THROW(raise_fault("overflow"), RuntimeFault);
}

TEST(FaultHandler, TheNewestTrapTakesTheFaultAndTheOneItReplacedIsBackAfterIt) {
  std::vector<std::string> seen;
  {
    const FaultHandler outer([&] { seen.push_back("outer"); });
    raise_fault("overflow");
    {
      const FaultHandler inner([&] { seen.push_back("inner"); });
      raise_fault("overflow");
      {
        // As the newest handler, the empty one hides `inner` instead of passing the fault on to
        // it: the fault throws and `seen` gains nothing.
        const FaultHandler none(nullptr);
        EXPECT_THROW(raise_fault("overflow"), RuntimeFault);
      }
      // `none` is gone, so `inner` is back in force; this is the second "inner" in the list.
      raise_fault("overflow");
    }
    raise_fault("overflow");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner", "inner", "outer"}));
  EXPECT_THROW(raise_fault("overflow"), RuntimeFault);
}

TEST(FaultHandler, ATrapThatGoesBeforeANewerOneLeavesTheNewerInForce) {
  std::vector<std::string> seen;
  // An optional, so that reset() can end the older handler while the newer one is still alive, an
  // order that nested scopes can't give.
  std::optional<FaultHandler> older;
  older.emplace([&] { seen.push_back("older"); });
  {
    const FaultHandler newer([&] { seen.push_back("newer"); });
    older.reset();
    raise_fault("overflow");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"newer"}));
  // When `newer` went, it must not have put back `older`, which was already destroyed; with no
  // trap left the fault throws.
  EXPECT_THROW(raise_fault("overflow"), RuntimeFault);
}

}  // namespace
}  // namespace voltrix
