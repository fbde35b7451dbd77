// A batch run's FaultRecord notes the faults while it lives and then puts
// back the trap it replaced: an outer record, or the program's own trap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/fault_record.h"
#include "console/arith.h"
#include "support/raise_fault.h"

namespace voltrix {
namespace {

using testing::raise_fault;

TEST(FaultRecord, ANestedRecordPutsBackTheOuterOne) {
  int trapped = 0;
  const FaultHandler program_trap([&] { ++trapped; });
  {
    FaultRecord outer;
    raise_fault("overflow");
    {
      FaultRecord inner;
      raise_fault("division by zero");
      EXPECT_EQ(inner.faults(), (std::vector<std::string>{"division by zero"}));
    }
    raise_fault("underflow");
    EXPECT_EQ(outer.faults(), (std::vector<std::string>{"overflow", "underflow"}));
  }
  EXPECT_EQ(trapped, 0);
  raise_fault("overflow");
  EXPECT_EQ(trapped, 1);
}

}  // namespace
}  // namespace voltrix
