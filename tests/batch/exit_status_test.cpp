// The exit statuses of `voltrix solve`: 0 solved, 1 the output could not be
// written, 2 a refused command line, 3 no complete solution; with what each
// says on the standard error.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/solve_command.h"

namespace voltrix::testing {
namespace {

// An output that takes nothing, as a full disk or a closed stdout does.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

struct StatusCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::string err;  // the standard error, or a part of it ("" for none)
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, SaysWhatBecameOfTheSolution) {
  const StatusCase& c = GetParam();
  const BatchRun run = run_solve(c.arguments);
  EXPECT_EQ(run.status, c.status);
  if (c.err.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // A table is written whenever there is one: for an incomplete solution too.
  EXPECT_EQ(run.out.empty(), c.status == 2 || c.err.find("impossible") != std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitStatus,
    ::testing::Values(
        StatusCase{"Solved", {"parallel", "--volts", "12", "100", "300"}, 0, ""},
        StatusCase{"SolvedAsJson", {"parallel", "--json", "--volts", "12", "100", "300"}, 0, ""},
        StatusCase{"Help", {"--help"}, 0, ""},
        StatusCase{"RefusedValue", {"parallel", "--volts", "12x", "100", "300"}, 2, "A voltage takes"},
        StatusCase{"UsageError", {"parallel", "--amps", "1", "100", "300"}, 2, "unknown option"},
        // It was status 1, which now means the output failed.
        StatusCase{"Impossible", {"series", "--find", "Rx", "--volts", "10", "--current", "1m", "10k"}, 3,
                   "an impossible problem: R1 = 10kΩ, at least V ÷ I = 10V ÷ 1mA = 10kΩ, so no positive Rx is left"},
        // It was status 0: a solution that shows --- is no solution.
        StatusCase{"UnknownQuantity", {"series", "--find", "I", "--volts", "1", "1e308", "1e308"}, 3,
                   "no complete solution: overflow"},
        // 0 V across conductances that sum beyond a double: an overflow, not a
        // silent not-a-number for the current.
        StatusCase{"ConductanceBeyondADouble",
                   {"parallel", "--volts", "0", "2.3e-308", "2.3e-308", "2.3e-308", "2.3e-308", "2.3e-308"}, 3,
                   "no complete solution: overflow, overflow, overflow"},
        // 1e-330 V is no zero: the drop left the doubles' range downward (it
        // showed 0.00nV with status 0, while 1e-310 V was already unknown).
        StatusCase{"ResultBelowTheDoubles", {"series", "--find", "V", "--current", "1e-300", "1e-30", "1"}, 3,
                   "no complete solution: underflow"},
        // t = 1e-614 s is no zero: it left the doubles' range (each line's t).
        StatusCase{"UnknownQuantityAsJson", {"rc", "--json", "--volts", "10", "1e-307", "1e-307", "--count", "2"}, 3,
                   "no complete solution: underflow, underflow"},
        StatusCase{"AJobSolved", {"led", "--volts", "12", "--forward", "2", "--current", "20m"}, 0, ""},
        StatusCase{"AJobRefused", {"led", "--volts", "2", "--forward", "2", "--current", "20m"}, 2,
                   "The forward voltage must be below the supply voltage"},
        StatusCase{"AJobLeftUnknown", {"ohms", "--volts", "1e300", "--current", "1e300"}, 3,
                   "no complete solution: overflow"},
        // 1e-330 W is no zero: the power left the doubles' range downward.
        StatusCase{"AJobsResultBelowTheDoubles", {"ohms", "--volts", "1e-300", "--current", "1e-30"}, 3,
                   "no complete solution: underflow"},
        // A power that is a double, twice which is not: the rating overflows.
        StatusCase{"ARatingBeyondADouble", {"ohms", "--ohms", "1e308", "--current", "1.2"}, 3,
                   "no complete solution: overflow"}),
    [](const auto& test) { return std::string(test.param.name); });

// An output that cannot be written is status 1 with a message, whatever was
// to be written: a solution, JSON, an incomplete solution, the help.
TEST(ExitStatus, AnOutputThatCannotBeWrittenIsStatusOne) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"parallel", "--volts", "12", "100", "300"},
           {"parallel", "--json", "--volts", "12", "100", "300"},
           {"series", "--find", "I", "--volts", "1", "1e308", "1e308"},
           {"--help"},
       }) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(solve_command(arguments, out, err), 1) << arguments[0];
    EXPECT_NE(err.str().find("voltrix solve: cannot write the output"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace voltrix::testing
