// Every printed line of a working reproduces from the digits it prints, as a
// student checks it on a calculator: random problems of all seven forms and
// the worked examples, read by an independent reader in exact arithmetic
// (working_reader.h), which holds each "=" and "≈" against its rule and fails
// on any line it cannot read. Then the findings, line for line, and
// the reader's own refusals, so that it cannot pass what it should not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/batch_solvers.h"
#include "batch/problem_request.h"
#include "batch/random_commands.h"
#include "batch/report_output.h"
#include "batch/working_reader.h"
#include "support/hunt.h"

namespace voltrix::testing {
namespace {

// The text `voltrix solve` prints for `arguments`, solved in this process;
// nothing for a refused command or an impossible series problem.
std::optional<std::string> explained(const std::vector<std::string>& arguments) {
  const ParsedCommand parsed = parse_solve_command(arguments);
  if (parsed.kind != ParsedCommand::Kind::Solve) return std::nullopt;
  const std::optional<Report> report = solve_problem(parsed.request);
  if (!report) return std::nullopt;
  std::ostringstream out;
  write_text(*report, out);
  return out.str();
}

::testing::AssertionResult reads_true(const std::string& text, const std::string& command, int width = 78) {
  const WorkingReading reading = WorkingReader().read(text, width);
  if (reading.failures.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << command << ":\n";
  for (const std::string& why : reading.failures) failure << "  " << why << "\n";
  return failure << text;
}

TEST(WorkedLines, RandomProblemsOfEveryFormReproduceFromTheirDigits) {
  ValueDraw draw(hunt_seed(20270104));
  const int problems = problem_count(3500);
  std::vector<int> solved(kProblemKinds);
  int equal = 0, rounded = 0;
  for (int trial = 0; trial < problems; ++trial) {
    const ProblemKind kind = static_cast<ProblemKind>(trial % kProblemKinds);
    const std::vector<std::string> arguments = random_explain_command(draw, kind);
    const std::optional<std::string> text = explained(arguments);
    if (!text) continue;  // a value beyond a field's limit, an impossible problem
    ++solved[static_cast<std::size_t>(kind)];
    const WorkingReading reading = WorkingReader().read(*text);
    equal += reading.equal_lines;
    rounded += reading.rounded_lines;
    ASSERT_TRUE(reads_true(*text, solve_command_line(arguments)));
  }
  for (int kind = 0; kind < kProblemKinds; ++kind) EXPECT_GT(solved[static_cast<std::size_t>(kind)], 0) << kind;
  EXPECT_GT(equal, 0);
  EXPECT_GT(rounded, 0);
}

// Every stored working (tests/batch/explain/), the README's examples and the
// technician's jobs among them, as a student finds them there.
TEST(WorkedLines, TheStoredWorkingsReproduce) {
  const std::filesystem::path folder = std::filesystem::path(VOLTRIX_SOURCE_DIR) / "tests/batch/explain";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(reads_true(text.str(), entry.path().filename().string()));
    ++read;
  }
  EXPECT_GT(read, 0);
}

// The findings of the issue, each now a line a calculator reproduces, and the
// widths at the extremes of a double.
TEST(WorkedLines, TheFindingsReproduceOnACalculator) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> lines;
  } cases[] = {
      {{"series", "--find", "V", "--current", "100m", "6R8", "5k6"},
       {"     V = I ∙ Rt = 100mA ∙ 5.6068kΩ = 560.68V"}},
      {{"series", "--find", "I", "--volts", "230", "1R3", "1K2", "1R5"},
       {"     I = V ÷ Rt = 230V ÷ 1.2028kΩ = 191.22mA"}},
      {{"series", "--find", "I", "--volts", "12", "1k", "10k"},
       {"     in base units: 1.090909091E-3 A ∙ 10000 Ω = 10.91 V",
        "     PR2 = I ∙ I ∙ R2 = 1.090909091mA ∙ 1.090909091mA ∙ 10kΩ = 11.90mW"}},
      {{"series", "--find", "Rx", "--volts", "10", "--current", "3m", "1k", "1k"},
       {"     change = (I(E12) − I) ÷ I = (3.125mA − 3mA) ÷ 3mA = +4.17%"}},
      {{"series", "--find", "I", "--volts", "12", "33M", "390k", "1k8"},
       {"     in base units: 33000000 Ω + 390000 Ω + 1800 Ω = 33391800 Ω"}},
      {{"series", "--find", "I", "--volts", "10", "1", "1", "1"},
       {"   - The drops add up to the source voltage V: it holds.",
        "     VR1 + VR2 + VR3 = 3.33V + 3.33V + 3.33V ≈ 10V"}},
      {{"parallel", "--volts", "12", "1k", "2k2"},
       {"     total, 1/Rt = 1/R1 + 1/R2.", "     Rt = 1 ÷ (1/R1 + 1/R2) = 1 ÷ (1/1kΩ + 1/2.2kΩ) = 687.5Ω"}},
      // The parallel total by the reciprocals for every voltage, 0 V too.
      {{"parallel", "--volts", "0", "1k", "2k2"},
       {"     Rt = 1 ÷ (1/R1 + 1/R2) = 1 ÷ (1/1kΩ + 1/2.2kΩ) = 687.5Ω"}},
      // The smaller teaching points.
      {{"rc", "--volts", "10", "1k", "1u", "--count", "1"},
       {"     τ = R ∙ C = 1kΩ ∙ 1µF = 1.000 ms", "     in base units: 1000 Ω ∙ 0.000001 F = 0.001 s"}},
      {{"lr", "--volts", "12", "7", "10m", "--count", "1"},
       {"     Imax = Vs ÷ R = 12V ÷ 7Ω = 1.714A",
        "     IL1 = Imax ∙ (1 − e^(−t/τ)) = 1.714285714A ∙ (1 − e^(−1)) = 1.084A"}},
      {{"series-parallel", "--volts", "12", "100", "200", "200"},
       {"     Rt = R1 + (R2 ∥ R3) = 100Ω + 100Ω = 200Ω"}},
      {{"series", "--find", "I", "--volts", "-5", "1k", "3k"},
       {"     PR1 = VR1 ∙ I = −1.25V ∙ (−1.25mA) = 1.56mW"}},
      {{"series", "--find", "V", "--current", "1e-300", "1", "1"},
       {"     V = I ∙ Rt = 1E-300A ∙ 2Ω = 2E-300V"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("--explain");
    const std::optional<std::string> text = explained(arguments);
    ASSERT_TRUE(text) << solve_command_line(arguments);
    for (const std::string& line : c.lines) {
      EXPECT_NE(text->find("\n" + line + "\n"), std::string::npos) << line << "\n" << *text;
    }
    EXPECT_TRUE(reads_true(*text, solve_command_line(arguments)));
  }
}

// Extremes of a double: 300-digit numbers and the like stay in their lines,
// the base-unit numbers in exponent form; and the same working laid out for
// the W page's 76 cells reads the same.
TEST(WorkedLines, ExtremesKeepToTheirWidths) {
  const std::vector<std::vector<std::string>> commands{
      {"series", "--find", "V", "--current", "1e-300", "1", "1", "--explain"},
      {"series", "--find", "I", "--volts", "1e-300", "1e300", "1e-300", "4k7", "--explain"},
      {"series", "--find", "Rx", "--volts", "1", "--current", "1e-300", "1e-300", "--explain"},
      {"parallel", "--volts", "600", "1e-300", "1e300", "4k7", "R47", "1e3", "--explain"},
      {"series-parallel", "--volts", "1e-300", "1e300", "1e-300", "1", "--explain"},
      {"rc", "--volts", "1e-300", "1e300", "1e-300", "--count", "10", "--explain"},
      {"lr", "--volts", "600", "1e-300", "1e300", "--count", "10", "--explain"},
  };
  for (const std::vector<std::string>& arguments : commands) {
    const std::optional<std::string> text = explained(arguments);
    ASSERT_TRUE(text) << solve_command_line(arguments);
    EXPECT_TRUE(reads_true(*text, solve_command_line(arguments)));
    const ParsedCommand parsed = parse_solve_command(arguments);
    const std::optional<Report> report = solve_problem(parsed.request);
    std::string page = "Working:\n";
    for (const std::string& line : working_lines(report->working, 76)) page += line + "\n";
    EXPECT_TRUE(reads_true(page.substr(page.find('\n') + 1), solve_command_line(arguments) + " (76 cells)", 76));
  }
}

// The reader itself: what it must refuse, so that a fault of the working
// cannot pass it.
TEST(WorkedLines, TheReaderRefusesWhatDoesNotHold) {
  const auto working = [](const std::string& step_line, const std::string& check_line = "") {
    std::string text = "Working:\n  1. A rule.\n" + step_line + "\n";
    if (!check_line.empty()) text += "Checks:\n   - A check: it holds.\n" + check_line + "\n";
    return WorkingReader().read(text).failures;
  };
  // Good lines pass.
  EXPECT_TRUE(working("     I = V ÷ Rt = 12V ÷ 7.9kΩ = 1.52mA").empty());
  EXPECT_TRUE(working("     PR1 = VR1 ∙ I = 1.52V ∙ 1.52mA ≈ 2.30mW").empty());
  EXPECT_TRUE(working("     Vc1 = Vs ∙ (1 − e^(−t/τ)) = 10V ∙ (1 − e^(−1)) = 6.32V").empty());
  EXPECT_TRUE(working("     E24 = nearest(Rx) = nearest(1.333333333kΩ) = 1.3kΩ").empty());
  EXPECT_TRUE(working("     x = 1.5V ∙ 750mA = 1.13W").empty());  // a tie, away from zero
  EXPECT_TRUE(working("     x = 1V", "     VR1 + VR2 = 3.33V + 3.33V ≈ 6.67V").empty());
  // A last digit off, a needless "≈", a rounding beyond the digits put in,
  // an "=" between a sum and its rounding, a tie the wrong way.
  EXPECT_FALSE(working("     V = I ∙ Rt = 100mA ∙ 5.606kΩ = 560.68V").empty());
  EXPECT_FALSE(working("     I = V ÷ Rt = 12V ÷ 7.9kΩ ≈ 1.52mA").empty());
  EXPECT_FALSE(working("     I = V ÷ Rt = 12V ÷ 7.9kΩ ≈ 1.60mA").empty());
  EXPECT_FALSE(working("     x = 1V", "     VR1 + VR2 + VR3 = 3.33V + 3.33V + 3.33V = 10V").empty());
  EXPECT_FALSE(working("     x = 1.5V ∙ 750mA = 1.12W").empty());
  EXPECT_FALSE(working("     E24 = nearest(Rx) = nearest(1.333333333kΩ) = 1.2kΩ").empty());
  // What it cannot read: a sign it does not know, a result of two numbers, a
  // line too wide, a rule that does not end.
  EXPECT_FALSE(working("     x = 1kΩ ⊕ 2kΩ = 3kΩ").empty());
  EXPECT_FALSE(working("     x = 1kΩ + 2kΩ = 1kΩ + 2kΩ").empty());
  EXPECT_FALSE(working("     x = 1kΩ + 2kΩ = 3kΩ" + std::string(70, ' ') + "+").empty());
  EXPECT_FALSE(WorkingReader().read("Working:\n  1. A rule without its end\n     x = 1V\n").failures.empty());
}

}  // namespace
}  // namespace voltrix::testing
