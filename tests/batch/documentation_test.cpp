// The README's Scripting and practice examples run as written (the marking
// example gives the output the README shows), and the manual page's sections
// name every problem, kind and option the commands' help does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/practice_command.h"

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
                           "--volts", "--current", "--count", "--json", "--explain", "--help", "Exit status"}) {
    EXPECT_NE(page.find(word), std::string::npos) << word;
    EXPECT_NE(std::string(solve_help_text()).find(word), std::string::npos) << word;
  }
}

TEST(Documentation, ReadmePracticeExamplesRunAsShown) {
  std::istringstream readme(file_text("README.md"));
  int examples = 0;
  std::vector<std::string> lines;
  for (std::string line; std::getline(readme, line);) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string prefix = "    voltrix practice ";
    if (lines[i].rfind(prefix, 0) != 0) continue;
    ++examples;
    std::istringstream no_input;
    std::ostringstream out, err;
    const int status = practice_command(words_of(lines[i].substr(prefix.size())), no_input, out, err);
    if (lines[i].find("--mark") == std::string::npos) {
      EXPECT_EQ(status, 0) << lines[i] << "\n" << err.str();
      continue;
    }
    // The marks as the README shows them, after a blank line.
    EXPECT_EQ(status, 3) << lines[i] << "\n" << err.str();
    std::string shown;
    for (std::size_t j = i + 2; j < lines.size() && !lines[j].empty(); ++j) shown += lines[j].substr(4) + "\n";
    EXPECT_EQ(out.str(), shown) << lines[i];
  }
  EXPECT_GE(examples, 5) << "no practice examples in the README";
}

TEST(Documentation, ManualSectionNamesEveryKindAndOptionOfPractice) {
  std::string page = file_text("doc/voltrix.1");
  for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
  for (const char* word : {"voltrix practice", "PRACTICE PROBLEMS", "series-parallel", "mixed", "textbook",
                           "--level", "--count", "--seed", "--answers", "--explain", "--json", "--mark",
                           "within 1 % of the exact value", "check the prefix: this is mA, not A"}) {
    EXPECT_NE(page.find(word), std::string::npos) << word;
    EXPECT_NE(std::string(practice_help_text()).find(word == std::string("PRACTICE PROBLEMS") ? "Kinds:" : word),
              std::string::npos)
        << word;
  }
}

}  // namespace
}  // namespace voltrix::testing
