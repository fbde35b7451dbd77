// The step runner: faults end a step through the error trap, the next step
// follows, the clock is served at step boundaries and while the shell waits
// for a key.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "shell/clock.h"
#include "shell/notices.h"
#include "shell/steps.h"
#include "console/arith.h"
#include "console/console.h"
#include "support/scripted_platform.h"
#include "console/ticks.h"
#include "support/error_trap.h"
#include "support/scripted_machine.h"
#include "toolkit/text_field.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::ScriptedMachine;

using testing::kErrorLine;

// Each test runs with the program's trap in force.
class Steps : public ::testing::Test {
 protected:
  ScriptedMachine m;
  const FaultHandler error_trap_{ERRORTRAP};
};

// A quantity whose formula faulted in the solve shows the error line in the
// step that shows it.
TEST_F(Steps, AFaultShowsTheErrorLineForOneSecondAndTheNextStepRuns) {
  struct Case {
    std::string name;
    std::function<double()> formula;
  };
  const std::vector<Case> cases = {
      {"division by zero", [] { return divide(12.0, 0.0); }},
      {"overflow beyond a double", [] { return 1e300 * 1e300; }},
      {"a nonzero result below the normal doubles", [] { return 1e-300 * 1e-10; }},
      {"a division whose quotient overflows", [] { return divide(1e300, 1e-300); }},
      {"a division by an overflowed sum", [] { return divide(1.0, 1e308 + 1e308); }},
  };
  for (const Case& c : cases) {
    ScriptedMachine fresh;
    const Found target = evaluate(c.formula);
    const std::uint32_t start = tick_count();
    EXPECT_FALSE(fault_step(target)) << c.name;
    EXPECT_TRUE(is_unknown(target.value)) << c.name;
    EXPECT_EQ(fresh.text(25, 14, 54), kErrorLine) << c.name;
    EXPECT_EQ(fresh.screen().at(25, 13), kBlankCell) << c.name;
    EXPECT_EQ(fresh.screen().at(25, 68), kBlankCell) << c.name;
    for (int column = 14; column <= 67; ++column) EXPECT_EQ(fresh.attribute(25, column), 0x0F) << c.name;
    EXPECT_EQ(tick_count() - start, 18u) << c.name;

    bool ran = false;
    EXPECT_TRUE(step([&] { ran = true; })) << c.name;
    EXPECT_TRUE(ran) << c.name;
    EXPECT_TRUE(fault_step(evaluate([] { return 1.0 / 3.0; }))) << c.name;
    EXPECT_EQ(fresh.text(25, 14, 54), kErrorLine) << c.name;  // until a later step writes the row
  }
}

TEST_F(Steps, AFaultAbandonsTheRestOfItsStepOnly) {
  std::vector<std::string> done;
  step([&] {
    done.push_back("before");
    checked(divide(1.0, 0.0));
    done.push_back("after");  // never reached
  });
  step([&] { done.push_back("next step"); });
  EXPECT_EQ(done, (std::vector<std::string>{"before", "next step"}));
}

TEST_F(Steps, TwoFaultingStepsShowTheLineTwice) {
  std::vector<std::string> shown;
  const FaultHandler noting([&] {
    ERRORTRAP();
    shown.push_back(m.text(25, 14, 54));
    PLACETEXT(25, 1, kLightGrey, kBlack, Cp437String::repeated(' ', 78));  // as a later step would overwrite the row
  });
  const std::uint32_t start = tick_count();
  const Found r = evaluate([] { return divide(5.0, 0.0); });
  const Found p = evaluate([] { return divide(5.0, 0.0); });
  EXPECT_FALSE(fault_step(r));
  EXPECT_FALSE(fault_step(p));
  EXPECT_EQ(shown, (std::vector<std::string>{kErrorLine, kErrorLine}));
  EXPECT_EQ(tick_count() - start, 36u);  // each with its own second
}

// The trap is handed the fault the solve met.
TEST_F(Steps, TheTrapIsHandedTheQuantitysFault) {
  std::vector<std::string> faults;
  const FaultHandler noting(std::function<void(const RuntimeFault&)>(
      [&](const RuntimeFault& fault) { faults.emplace_back(fault.what()); }));
  fault_step(evaluate([] { return 1e300 * 1e300; }));
  fault_step(evaluate([] { return divide(1.0, 0.0); }));
  fault_step(Found{});  // unknown without a fault of its own: nothing to show
  EXPECT_EQ(faults, (std::vector<std::string>{"overflow", "division by zero"}));
}

TEST_F(Steps, WithoutATrapAFaultEndsTheProgram) {
  const FaultHandler none(nullptr);
  EXPECT_THROW(step([] { divide(1.0, 0.0); }), RuntimeFault);
}

TEST_F(Steps, OtherExceptionsPassThrough) {
  // A used-up test script (or an interrupt) is not a fault: it ends the run.
  EXPECT_THROW(step([] { wait_key(); }), ScriptExhausted);
  EXPECT_EQ(m.screen().at(25, 14), kBlankCell);
}

TEST_F(Steps, TheKeyWaitServesTheClockOnceASecondWithoutSpinning) {
  arm_clock();
  int ticks = 0;
  m.machine.clock_event.set_handler([&] {
    ++ticks;
    CLOCKTICK();
  });
  m.platform.pause(3.0).type("x");
  EXPECT_EQ(wait_key_serving_clock(), Key('x'));
  EXPECT_EQ(ticks, 3);            // one run for each second of the wait
  EXPECT_LE(m.platform.waits(), 4);  // a sleep per second, no busy polling
  EXPECT_EQ(m.text(22, 34, 13), " 10:00:03 AM ");

  m.platform.press(keys::kF1);
  EXPECT_EQ(wait_key_serving_clock(), keys::kF1);
}

TEST_F(Steps, TheKeyWaitSleepsUntilTheKeyWhenTheClockIsOff) {
  int ticks = 0;
  m.machine.clock_event.set_handler([&] { ++ticks; });
  m.platform.pause(30.0).type("1");
  EXPECT_EQ(wait_key_serving_clock(), Key('1'));
  EXPECT_EQ(ticks, 0);
  EXPECT_LE(m.platform.waits(), 2);
}

}  // namespace
}  // namespace voltrix
