// Evaluating a formula into a quantity: a fault leaves it unknown with the
// fault named; a quantity computed from an unknown one is unknown without a
// fault of its own.
#include "solution/found.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace voltrix {
namespace {

TEST(Evaluate, AFaultLeavesTheQuantityUnknownWithItsFault) {
  struct Case {
    std::function<double()> formula;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {[] { return divide(12.0, 0.0); }, "division by zero"},
      {[] { return 1e300 * 1e300; }, "overflow"},
      {[] { return 1e-300 * 1e-10; }, "underflow"},
      {[] { return divide(1e300, 1e-300); }, "overflow"},
      {[] { return divide(1.0, 1e308 + 1e308); }, "overflow"},
  };
  for (const Case& c : cases) {
    const Found q = evaluate(c.formula);
    EXPECT_FALSE(q.known()) << c.fault;
    ASSERT_NE(q.fault, nullptr) << c.fault;
    EXPECT_EQ(std::string(q.fault), c.fault);
  }
  const Found third = evaluate([] { return 1.0 / 3.0; });
  EXPECT_EQ(third.value, 1.0 / 3.0);
  EXPECT_EQ(third.fault, nullptr);
}

TEST(Evaluate, AnUnknownValueSpreadsWithoutAFurtherFault) {
  const Found rt = evaluate([] { return 1.7e308 + 1.7e308; });
  const Found current = evaluate([&] { return divide(12.0, rt.value); });
  const Found power = evaluate([&] { return current.value * current.value * rt.value; });
  const Found zero = evaluate([&] { return 0.0 * current.value; });
  EXPECT_NE(rt.fault, nullptr);
  for (const Found* q : {&current, &power, &zero}) {
    EXPECT_FALSE(q->known());
    EXPECT_EQ(q->fault, nullptr);
  }
  EXPECT_EQ(faults_of({&rt, &current, &power, &zero}), std::vector<const char*>{rt.fault});
  // An exact zero is no underflow.
  const Found exact = evaluate([] { return 0.0 * 5.0; });
  EXPECT_EQ(exact.value, 0.0);
  EXPECT_EQ(exact.fault, nullptr);
}

}  // namespace
}  // namespace voltrix
