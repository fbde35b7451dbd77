// `voltrix solve` says where a letter read a value far from what a calculator
// would (a leading point as micro in a volt or ampere value, m as mega in a
// resistance): the same sentence as the screen's notice, on the standard
// error and among the notes of the table and of the JSON, the value named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/json_reader.h"

namespace voltrix::testing {
// Its own namespace: the test programs compile in unity batches.
namespace value_notices {
namespace {

struct Noticed {
  std::vector<std::string> arguments;
  std::vector<std::string> notices;  // "NAME: sentence", in the order of the command
  int status = 0;
};

std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

TEST(ValueNotices, SayWhatTheValueWasTakenAs) {
  const std::string point = ": a leading point means micro; type ";
  const Noticed cases[] = {
      {{"series", "--find", "V", "--current", ".5", "100", "100"},
       {"--current: .5 is 0.5 µA here" + point + "0.5 for 0.5 A"}},
      {{"series", "--find", "I", "--volts", ".5V", "100", "100"},
       {"--volts: .5V is 0.5 µV here" + point + "0.5 for 0.5 V"}},
      {{"rc", "--volts", "-.25", "1k", "1u", "--count", "1"}, {"--volts: -.25 is -0.25 µV here" + point + "-0.25 for -0.25 V"}},
      {{"parallel", "--volts", "1", "1m", "4m7"},
       {"R1: 1m is 1 MΩ here: m means mega; type 0.001 for 1 mΩ",
        "R2: 4m7 is 4.7 MΩ here: m means mega; type 0.0047 for 4.7 mΩ"}},
      {{"lr", "--volts", "10", "2.5mohm", "1", "--count", "1"},
       {"R: 2.5mohm is 2.5 MΩ here: m means mega; type 0.0025 for 2.5 mΩ"}},
      // The value as understood makes the problem impossible: the notice says why.
      {{"series", "--find", "Rx", "--volts", "10", "--current", "20m", "1m"},
       {"R1: 1m is 1 MΩ here: m means mega; type 0.001 for 1 mΩ"},
       3},
      // Taken as they read, without a word: the capacitors' micro-units, a
      // letter after the point, M for mega, m for milli outside the ohms.
      {{"rc", "--volts", "10", "1k", ".47", "--count", "1"}, {}},
      {{"series", "--find", "V", "--current", ".5m", "1M", "1k"}, {}},
      {{"series", "--find", "V", "--current", "0.5", "1", "1"}, {}},
      {{"lr", "--volts", "500m", "1k", "1m", "--count", "1"}, {}},
  };
  for (const Noticed& c : cases) {
    std::string command;
    for (const std::string& a : c.arguments) command += " " + a;
    SCOPED_TRACE("voltrix solve" + command);
    const BatchRun run = run_solve(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(lines_starting(run.err, "voltrix solve: ").size(), c.notices.size() + (c.status == 3 ? 1 : 0))
        << run.err;
    for (std::size_t i = 0; i < c.notices.size(); ++i) {
      EXPECT_EQ(lines_starting(run.err, "voltrix solve: ")[i], c.notices[i]);
    }
    if (c.status == 3) continue;  // an impossible problem has no table
    EXPECT_EQ(read_table(run.out).notes, c.notices) << run.out;

    std::vector<std::string> json_arguments = c.arguments;
    json_arguments.push_back("--json");
    const BatchRun json_run = run_solve(json_arguments);
    const auto json = JsonReader::read(json_run.out);
    ASSERT_TRUE(json) << json_run.out;
    std::vector<std::string> notes;
    for (const Json& note : (*json)["notes"].items) notes.push_back(note.text);
    EXPECT_EQ(notes, c.notices);
  }
}

}  // namespace
}  // namespace value_notices
}  // namespace voltrix::testing
