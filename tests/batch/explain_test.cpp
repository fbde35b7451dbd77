// `voltrix solve --explain`: for random problems of every kind and the
// technician's jobs, each step of the working ends in the table's own text of
// its quantity, digit for digit (a resistance with more digits, of the
// quantity the table cuts);
// every quantity the table computes has its step; each check holds, and the
// sums it states hold over the table's values, or cannot be checked where one
// is unknown; the text keeps to 78 cells and the JSON gives every quantity its
// step and each check its verdict (null where it cannot be checked, with the
// reason). Then the worked examples against their stored outputs
// (VOLTRIX_UPDATE_SCREENS=1 rewrites them). That every line reproduces from
// its digits is worked_lines_test.cpp's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/batch_solvers.h"
#include "batch/json_reader.h"
#include "batch/problem_request.h"
#include "batch/random_commands.h"
#include "batch/report_output.h"
#include "batch/working_reader.h"
#include "engvalue/room_text.h"
#include "support/hunt.h"
#include "support/problem_kinds.h"
#include "support/stored_screen.h"

namespace voltrix::testing {
namespace {

using Kind = ProblemKind;

// Counts code points rather than bytes by skipping UTF-8 continuation bytes, whose top two bits
// are 10. "τ" is two bytes, 0xCF 0x84, and counts as 1. A wide or combining character would also
// count as 1.
int cells(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The names of a check's formula: "VR1 + VR2" -> VR1, VR2.
std::vector<std::string> terms_of(const std::string& formula) {
  std::vector<std::string> names;
  std::istringstream words(formula);
  for (std::string w; words >> w;) {
    // Only "+" is dropped. Any other sign in a formula would be taken for a quantity's name, and
    // the lookup with at() in expect_working_agrees would throw.
    if (w != "+") names.push_back(w);
  }
  return names;
}

// The quantities a table computes that no step finds: the resistor label
// of a solved Rx (its step is "Rx", in full) and the picture's label of the
// last line of a time-constant table.
bool without_step(const Report& report, const std::string& name) {
  // With Rx sought among 3 resistors, "R3" is the label left out; when something else is sought,
  // R3 needs its step like the others.
  return (report.find == "Rx" && name == "R" + std::to_string(report.resistors)) || name == "Vc" || name == "IL";
}

void expect_the_tables_text(const std::string& result, const ReportedQuantity& q);

void expect_working_agrees(const Report& report, const std::string& command) {
  SCOPED_TRACE(command);
  std::map<std::string, const ReportedQuantity*> quantities;
  for (const ReportedQuantity& q : report.quantities) quantities[q.name] = &q;
  const Working& w = report.working;
  ASSERT_FALSE(w.steps.empty());

  std::map<std::string, int> steps_of;
  for (const WorkedStep& step : w.steps) {
    EXPECT_EQ(step.result == kUnknownMarker, !step.fault.empty()) << step.quantity << ": " << step.fault;
    if (!step.listed) continue;
    ++steps_of[step.quantity];
    const auto q = quantities.find(step.quantity);
    ASSERT_NE(q, quantities.end()) << "a step for " << step.quantity << ", which the table does not list";
    expect_the_tables_text(step.result, *q->second);
  }
  for (const ReportedQuantity& q : report.quantities) {
    if (q.given || without_step(report, q.name)) continue;
    EXPECT_EQ(steps_of[q.name], 1) << "steps for " << q.name;
  }
  // The time constant is the first line's time.
  for (const WorkedStep& step : w.steps) {
    if (step.quantity == "τ") {
      EXPECT_EQ(step.result, quantities.at("t1")->text);
    }
  }

  for (const WorkedCheck& check : w.checks) {
    SCOPED_TRACE(check.rule);
    long double sum = 0, size = 0;
    std::string unknown;
    for (const std::string& name : terms_of(check.formula)) {
      const double value = quantities.at(name)->value;
      if (!std::isfinite(value) && unknown.empty()) unknown = name;
      sum += value;
      size += std::fabs(value);
    }
    const double total = quantities.at(check.total)->value;
    if (!std::isfinite(total) && unknown.empty()) unknown = check.total;
    if (unknown.empty()) {
      EXPECT_EQ(check.holds, true);
      EXPECT_LE(std::fabs(sum - total), 1e-9L * (size + std::fabs(total))) << check.formula;
    } else {
      EXPECT_EQ(check.holds, std::nullopt);
      EXPECT_EQ(check.reason, unknown + " is unknown");
    }
  }

  std::ostringstream text;
  write_text(report, text);
  const std::string out = text.str();
  const std::string working = out.substr(out.find("\nWorking:\n") + 1);
  std::istringstream lines(working);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(cells(line), kWorkingWidth) << line;
  for (const WorkedStep& step : w.steps) EXPECT_NE(working.find(step.result), std::string::npos) << step.result;
}

// A step's result against the table's text of its quantity: the same, its
// sign the minus sign; a resistance with the working's digits, of the
// quantity the table cuts to its text.
void expect_the_tables_text(const std::string& result, const ReportedQuantity& q) {
  std::string table = q.text;
  if (table.size() > 1 && table[0] == '-' && table[1] != '-') table.replace(0, 1, "−");
  if (q.unit != "ohm" || result == kUnknownMarker) {
    EXPECT_EQ(result, table) << q.name;
    return;
  }
  const std::optional<PrintedNumber> shown = single_number(table), worked = single_number(result);
  ASSERT_TRUE(shown && worked) << q.name << ": " << result << " against " << table;
  // The quantity lies within half the working's last digit of its digits,
  // and the table cuts it: from the table's text up to its next digit.
  const mpq_class size = abs(worked->value) - abs(shown->value), half = worked->last_digit / 2;
  EXPECT_TRUE(size >= -half && size <= shown->last_digit + half && sgn(worked->value) == sgn(shown->value))
      << q.name << ": " << result << " is not the quantity the table cuts to " << table;
}

void expect_json_agrees(const Report& report, const std::string& command) {
  SCOPED_TRACE(command);
  std::ostringstream out;
  write_json(report, out);
  const auto json = JsonReader::read(out.str());
  ASSERT_TRUE(json) << out.str();
  std::size_t listed = 0, unlisted = 0;
  for (const WorkedStep& step : report.working.steps) (step.listed ? listed : unlisted) += 1;
  std::size_t explained = 0;
  for (const Json& q : (*json)["quantities"].items) {
    if (!q.has("rule")) continue;
    ++explained;
    for (const WorkedStep& step : report.working.steps) {
      if (step.quantity != q["name"].text) continue;
      EXPECT_EQ(q["rule"].text, step.rule);
      EXPECT_EQ(q["formula"].text, step.formula);
      EXPECT_EQ(q["substituted"].text, step.substituted);
      EXPECT_EQ(q["result"].text, step.result);
      EXPECT_EQ(q["approximate"].boolean, step.approximate);
    }
  }
  EXPECT_EQ(explained, listed);
  EXPECT_EQ((*json)["intermediate"].items.size(), unlisted);
  ASSERT_EQ((*json)["checks"].items.size(), report.working.checks.size());
  for (std::size_t i = 0; i < report.working.checks.size(); ++i) {
    const Json& check = (*json)["checks"].items[i];
    const WorkedCheck& c = report.working.checks[i];
    // A check with an unknown term cannot be checked: null, and why.
    if (c.holds) {
      EXPECT_EQ(check["holds"].type, Json::Type::Boolean);
      EXPECT_EQ(check["holds"].boolean, *c.holds);
      EXPECT_FALSE(check.has("reason"));
    } else {
      EXPECT_EQ(check["holds"].type, Json::Type::Null);
      EXPECT_EQ(check["reason"].text, c.reason);
    }
    EXPECT_EQ(check["approximate"].boolean, c.approximate);
    EXPECT_EQ(check["text"].text, c.result);
  }
}

TEST(Explain, RandomProblemsWorkToTheTablesDigits) {
  ValueDraw draw(testing::hunt_seed(20261221));
  const int problems = testing::problem_count(4000);
  int solved = 0;
  for (int trial = 0; trial < problems; ++trial) {
    const Kind kind = static_cast<Kind>(trial % kProblemKinds);
    const std::vector<std::string> arguments = random_explain_command(draw, kind);
    const ParsedCommand parsed = parse_solve_command(arguments);
    if (parsed.kind != ParsedCommand::Kind::Solve) continue;  // a value beyond a field's limit
    const std::optional<Report> report = solve_problem(parsed.request);
    if (!report) continue;  // an impossible series problem
    ++solved;
    expect_working_agrees(*report, solve_command_line(arguments));
    if (trial % 10 == 0) expect_json_agrees(*report, solve_command_line(arguments));
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(solved, problems / 2);
}

// The technician's jobs the same way: ohms over every pair of given values,
// the LED, the divider (values a field would refuse, and an LED or a divider
// whose output is not below its supply, are refused, and skipped).
TEST(Explain, RandomJobsWorkToTheTablesDigits) {
  ValueDraw draw(testing::hunt_seed(20241105));
  const int problems = testing::problem_count(1500);
  int solved = 0;
  for (int trial = 0; trial < problems; ++trial) {
    const auto trimmed = [](std::string t) { return t.back() == ' ' ? t.substr(0, t.size() - 1) : t; };
    std::vector<std::string> arguments;
    switch (trial % 3) {
      case 0: {
        static const char* const kOptions[] = {"--volts", "--current", "--ohms", "--watts"};
        const int first = draw.below(4), second = (first + 1 + draw.below(3)) % 4;
        arguments = {"ohms"};
        for (const int o : {first, second}) {
          arguments.insert(arguments.end(), {kOptions[o], trimmed(o == 2 ? draw.ohms() : draw.value())});
        }
        break;
      }
      case 1:
        arguments = {"led", "--volts", trimmed(draw.value()), "--forward", trimmed(draw.value()), "--current",
                     trimmed(draw.value())};
        break;
      default:
        arguments = {"divider", "--volts", trimmed(draw.value()), "--out", trimmed(draw.value()),
                     draw.below(2) ? "--r1" : "--r2", trimmed(draw.ohms())};
        break;
    }
    arguments.push_back("--explain");
    const ParsedCommand parsed = parse_solve_command(arguments);
    if (parsed.kind != ParsedCommand::Kind::Solve) continue;
    const std::optional<Report> report = solve_problem(parsed.request);
    ASSERT_TRUE(report);
    ++solved;
    expect_working_agrees(*report, solve_command_line(arguments));
    if (trial % 10 == 0) expect_json_agrees(*report, solve_command_line(arguments));
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(solved, problems / 4);
}

TEST(Explain, OnlyWhenAskedFor) {
  const BatchRun plain = run_solve({"parallel", "--volts", "12", "100", "300"});
  EXPECT_EQ(plain.out.find("Working:"), std::string::npos);
  const BatchRun json = run_solve({"parallel", "--volts", "12", "100", "300", "--json"});
  EXPECT_EQ(json.out.find("\"rule\""), std::string::npos);
  EXPECT_EQ(json.out.find("\"checks\""), std::string::npos);
  const BatchRun refused = run_solve({"parallel", "--volts", "12", "100", "300", "--explain=yes"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--explain takes no value"), std::string::npos) << refused.err;
}

// The README's `voltrix solve` examples, and values of mixed
// prefixes, each with its stored output under tests/batch/explain/.
struct StoredExample {
  std::string file;
  // Kept without --explain: the stored-output test adds it, and the README test removes it from
  // the lines it compares with these.
  std::vector<std::string> arguments;
};

const std::vector<StoredExample>& stored_examples() {
  static const std::vector<StoredExample> examples{
      {"series-find-V", {"series", "--find", "V", "--current", "20m", "1k", "2.2k", "4.7k"}},
      {"series-find-I", {"series", "--find", "I", "--volts", "12", "1k", "2.2k", "4.7k"}},
      {"series-find-Rx", {"series", "--find", "Rx", "--volts", "10", "--current", "3m", "1k", "1k"}},
      {"parallel", {"parallel", "--volts", "12", "100", "300"}},
      {"series-parallel", {"series-parallel", "--volts", "12", "100", "200", "200"}},
      {"rc", {"rc", "--volts", "10", "1k", "1u", "--count", "6"}},
      {"lr", {"lr", "--volts", "10", "10", "10m", "--count", "5"}},
      {"mixed-series-Rx", {"series", "--find", "Rx", "--volts", "500m", "--current", "150u", "1k5", "470", "R47"}},
      {"mixed-parallel", {"parallel", "--volts", "9", "4k75", "220", "1M", "2R2"}},
      {"mixed-rc", {"rc", "--volts", "5", "4M7", "220n", "--count", "3"}},
      {"fault-series-V", {"series", "--find", "V", "--current", "10", "1e307", "1e307"}},
      {"ohms", {"ohms", "--volts", "12", "--current", "20m"}},
      {"led", {"led", "--volts", "12", "--forward", "2", "--current", "20m"}},
      {"divider", {"divider", "--volts", "12", "--out", "3.3", "--r2", "10k"}},
      {"ohms-power-resistor", {"ohms", "--ohms", "4R7", "--current", "1.5"}},
      {"mixed-divider", {"divider", "--volts", "5", "--out", "1.8", "--r1", "4k75"}},
  };
  return examples;
}

std::string stored_path(const StoredExample& e) {
  return std::string(VOLTRIX_SOURCE_DIR) + "/tests/batch/explain/" + e.file + ".txt";
}

TEST(Explain, WorkedExamplesMatchTheirStoredOutputs) {
  const char* update = std::getenv(kUpdateScreensVariable);
  const bool rewrite = update && std::string(update) == "1";
  for (const StoredExample& e : stored_examples()) {
    std::vector<std::string> arguments = e.arguments;
    arguments.push_back("--explain");
    const BatchRun run = run_solve(arguments);
    const std::string output = "$ " + solve_command_line(arguments) + "\n" + run.out + run.err;
    if (rewrite) {
      std::ofstream(stored_path(e)) << output;
      continue;
    }
    std::ifstream in(stored_path(e));
    ASSERT_TRUE(in) << stored_path(e) << " is missing: VOLTRIX_UPDATE_SCREENS=1 writes it";
    std::ostringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(output, stored.str()) << e.file << " differs; after an intended change, VOLTRIX_UPDATE_SCREENS=1 "
                                    << "rewrites it";
  }
}

TEST(Explain, EveryReadmeExampleHasAStoredOutput) {
  std::ifstream readme(std::string(VOLTRIX_SOURCE_DIR) + "/README.md");
  int found = 0;
  for (std::string line; std::getline(readme, line);) {
    const std::string prefix = "    voltrix solve ";
    // rfind with position 0 asks whether the line starts with the prefix, so the four-space indent
    // is needed for an example to be seen. Examples with --json have no stored output here.
    if (line.rfind(prefix, 0) != 0 || line.find("--json") != std::string::npos) continue;
    std::istringstream words(line.substr(prefix.size()));
    std::vector<std::string> arguments;
    for (std::string w; words >> w;) {
      if (w != "--explain") arguments.push_back(w);
    }
    bool stored = false;
    // The arguments must match one by one and in the same order; the same problem with its options
    // rearranged does not count as stored.
    for (const StoredExample& e : stored_examples()) stored = stored || e.arguments == arguments;
    EXPECT_TRUE(stored) << line;
    ++found;
  }
  // A README that cannot be opened yields no lines and would pass the loop, but fails here with 0
  // found.
  EXPECT_GE(found, 7);
}

}  // namespace
}  // namespace voltrix::testing
