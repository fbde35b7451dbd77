// The README's Scripting examples run as written, and the manual page's
// section names every problem and option the command's help does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"

namespace voltrix::testing {
namespace {

std::string file_text(const std::string& relative) {
  std::ifstream in(std::string(VOLTRIX_SOURCE_DIR) + "/" + relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(Documentation, ReadmeExamplesSolve) {
  std::istringstream readme(file_text("README.md"));
  int examples = 0;
  for (std::string line; std::getline(readme, line);) {
    const std::string prefix = "    voltrix solve ";
    if (line.rfind(prefix, 0) != 0) continue;
    ++examples;
    const BatchRun run = run_solve(words_of(line.substr(prefix.size())));
    EXPECT_EQ(run.status, 0) << line << "\n" << run.err;
  }
  EXPECT_GT(examples, 0) << "no examples in the README";
}

TEST(Documentation, ManualSectionNamesEveryProblemAndOption) {
  std::string page = file_text("doc/voltrix.1");
  ASSERT_FALSE(page.empty());
  for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
  for (const char* word : {"series --find V --current", "series --find I --volts", "series --find Rx --volts",
                           "parallel --volts", "series-parallel --volts", "rc --volts", "lr --volts", "--find",
                           "--volts", "--current", "--count", "--json", "--explain", "--help", "Exit status",
                           "ohms", "led --volts", "divider --volts", "--ohms", "--watts", "--forward", "--out",
                           "--r1", "--r2", "rating(R1)", "power resistor"}) {
    EXPECT_NE(page.find(word), std::string::npos) << word;
    EXPECT_NE(std::string(solve_help_text()).find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace voltrix::testing
