// What the documents promise holds: the README's set-up is the two commands
// CI runs the tests with, its `voltrix solve` and `voltrix practice` examples
// run as written (the marking example gives the output the README shows) and
// its links lead to files of the tree; the manual page, the one full
// reference, names every problem, kind and option the commands' help does.
// (The README's picture is held against the program in
// tests/app/stored_screens_test.cpp, the short --help in
// tests/e2e/terminal_program.sh.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/practice_command.h"

namespace voltrix::testing {
namespace {

// Reads two documents from the source tree as plain text and holds them against the solve command,
// one by running its example lines in-process and the other by searching for fixed phrases. A file
// that cannot be opened comes back as empty text, so each test has its own check that fails on it.
std::string file_text(const std::string& relative) {
  std::ifstream in(std::string(VOLTRIX_SOURCE_DIR) + "/" + relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits on whitespace alone; quotes get no shell treatment and stay in the words.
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
  // Without this, a missing file or a changed indent would pass with nothing run.
  EXPECT_GT(examples, 0) << "no examples in the README";
}

// The lines of the README's section `heading` ("## Set-up") that are code:
// indented by four, without the indent.
std::vector<std::string> code_lines_of_section(const std::string& heading) {
  std::istringstream readme(file_text("README.md"));
  std::vector<std::string> code;
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("## ", 0) == 0) inside = line == heading;
    if (inside && line.rfind("    ", 0) == 0) code.push_back(line.substr(4));
  }
  return code;
}

TEST(Documentation, ReadmeSetUpIsTheTwoCommandsCiRuns) {
  EXPECT_EQ(code_lines_of_section("## Set-up"), (std::vector<std::string>{"./build.sh run", "./build.sh test"}));
  std::istringstream ci(file_text(".ci/run"));
  bool runs_the_tests = false;
  for (std::string line; std::getline(ci, line);) runs_the_tests = runs_the_tests || line == "./build.sh test";
  EXPECT_TRUE(runs_the_tests) << ".ci/run does not run the README's test command";
}

TEST(Documentation, ReadmeLinksLeadToFilesOfTheTree) {
  const std::string readme = file_text("README.md");
  int links = 0;
  for (std::size_t at = 0; (at = readme.find("](", at)) != std::string::npos; ++links) {
    at += 2;
    const std::string target = readme.substr(at, readme.find(')', at) - at);
    EXPECT_TRUE(std::filesystem::exists(std::string(VOLTRIX_SOURCE_DIR) + "/" + target)) << target;
  }
  EXPECT_GT(links, 0) << "the README points to nothing";
  for (const char* pointed : {"doc/voltrix.1", "doc/hacking.md", "LICENSE"}) {
    EXPECT_NE(readme.find(pointed), std::string::npos) << "the README does not point to " << pointed;
  }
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

// The bold arguments of a roff line that alternates roman and bold from
// roman (.RB): the second, fourth, ... argument, quoted or not.
std::vector<std::string> bold_of_rb_line(const std::string& line) {
  std::vector<std::string> arguments;
  std::size_t at = line.find(' ');
  while (at != std::string::npos && at < line.size()) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    if (line[at] == '"') {
      const std::size_t end = line.find('"', at + 1);
      arguments.push_back(line.substr(at + 1, end - at - 1));
      at = end + 1;
    } else {
      const std::size_t end = line.find(' ', at);
      arguments.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  std::vector<std::string> bold;
  for (std::size_t i = 1; i < arguments.size(); i += 2) bold.push_back(arguments[i]);
  return bold;
}

// What the manual says of the tables' labels, it shows with labels and
// values as the screens have them: each example of its sentence on them
// stands on one of the stored screens of the program.
TEST(Documentation, ManualLabelExamplesAreOnTheScreens) {
  std::string screens;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VOLTRIX_SOURCE_DIR) + "/tests/screens")) {
    std::ifstream in(entry.path());
    screens += std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::istringstream page(file_text("doc/voltrix.1"));
  bool inside = false;
  int examples = 0;
  for (std::string line; std::getline(page, line);) {
    inside = inside || line.rfind("In the tables every label", 0) == 0;
    if (!inside) continue;
    if (line.rfind(".RB ", 0) == 0) {
      for (const std::string& example : bold_of_rb_line(line)) {
        ++examples;
        EXPECT_NE(screens.find(example), std::string::npos) << "on no stored screen: \"" << example << "\"";
      }
    }
    if (!line.empty() && line.back() == '.') break;  // the sentence's end
  }
  EXPECT_GE(examples, 3) << "the manual's sentence on labels has lost its examples";
}

}  // namespace
}  // namespace voltrix::testing
