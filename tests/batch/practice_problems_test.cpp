// Every practice problem there is (each kind, level and number): it comes
// back the same from its name; its values are typed as the fields take them,
// in their six cells and within their limits, and at its level (E12 parts and
// two or three resistors for a textbook, E24 and four or five mixed); `voltrix
// solve` takes its arguments and solves it whole, and every quantity of the
// table shows with at least three digits (its text read back lies within
// 0.5 % of its value); it asks for one to three quantities the table or the
// working names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "batch/batch_solvers.h"
#include "batch/problem_request.h"
#include "console/cp437.h"
#include "engvalue/entry_rules.h"
#include "practice/problem_draw.h"
#include "shell/field_limits.h"
#include "solution/standard_resistors.h"
#include "support/hunt.h"

namespace voltrix::testing {
namespace {

// A shown text read back, independently of the displays: "1.52mA", "803.84µW",
// "1.930kΩ", "16.667 min", "2.000 ms"; NaN for what it cannot read (an
// exponent form, "---").
double value_of_shown(const std::string& text) {
  if (text.find('E') != std::string::npos || text.find("---") != std::string::npos) return NAN;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  std::string unit(end);
  if (!unit.empty() && unit[0] == ' ') unit.erase(0, 1);
  if (unit == "min") return number * 60;
  if (unit == "h") return number * 3600;
  static const std::vector<std::pair<std::string, double>> prefixes{
      {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}, {"G", 1e9}};
  for (const auto& [prefix, worth] : prefixes) {
    if (unit.rfind(prefix, 0) == 0 && unit.size() > prefix.size()) return number * worth;
  }
  return number;
}

// The field a given value is typed into.
EntryRule rule_of(const GivenValue& g, PracticeKind kind) {
  if (g.name == "V") return {Quantity::Voltage, kSeriesVoltageLimit};
  if (g.name == "IT") return {Quantity::Current, kSeriesCurrentLimit, true};
  if (g.name == "Vs") return {Quantity::Voltage, kSupplyVoltageLimit};
  if (g.name == "C") return {Quantity::Capacitance, INFINITY, true};
  if (g.name == "L") return {Quantity::Inductance, INFINITY, true};
  EXPECT_TRUE(g.name[0] == 'R') << g.name << " of " << kind_word(kind);
  return {Quantity::Resistance};
}

// The two significant digits of a standard part's value, or -1.
int part_digits(double ohms) {
  const double scaled = ohms / std::pow(10.0, std::floor(std::log10(ohms)) - 1);
  const double digits = std::round(scaled);
  return std::fabs(scaled - digits) < 1e-9 ? static_cast<int>(digits) : -1;
}

bool in_series(double ohms, ESeries series) {
  const int digits = part_digits(ohms);
  for (const int d : series_digits(series)) {
    if (d == digits) return true;
  }
  return false;
}

// The quantities a table lists that a student does not find: the values
// given, the label of a solved Rx, the standard parts, the resistors' power
// ratings and the picture's label.
bool not_an_answer(const ReportedQuantity& q, const Report& report) {
  return q.given || q.name == "R" + std::to_string(report.resistors) || q.name.find("E24") != std::string::npos ||
         q.name.find("E12") != std::string::npos || q.name.rfind("rating(", 0) == 0 || q.name == "Vc" ||
         q.name == "IL";
}

// The core's solution has no fault, and a series problem is not impossible.
bool solved_whole(const SolvedProblem& solved) {
  return std::visit(
      [](const auto& s) {
        if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) {
          return false;
        } else {
          using Solution = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<Solution, SeriesSolution>) {
            if (s.impossible) return false;
          }
          if constexpr (std::is_same_v<Solution, TimeConstantSolution>) {
            if (s.lines.empty()) return false;
          } else {
            if (!s.complete()) return false;
          }
          return faults_met(s).empty();
        }
      },
      solved);
}

// `through_solve`: also solved by `voltrix solve` from its arguments, and its
// table's texts read back.
void expect_sound(const ProblemName& name, bool through_solve) {
  const std::string text = name_text(name);
  SCOPED_TRACE(text);
  const PracticeProblem p = draw_problem(name);
  const std::optional<ProblemName> read = read_problem_name(text);
  ASSERT_TRUE(read);
  const PracticeProblem again = draw_problem(*read);
  EXPECT_EQ(solve_arguments(again), solve_arguments(p));
  ASSERT_EQ(again.asked.size(), p.asked.size());
  for (std::size_t i = 0; i < p.asked.size(); ++i) EXPECT_EQ(again.asked[i].name, p.asked[i].name);

  const bool textbook = name.level == PracticeLevel::Textbook;
  int resistors = 0;
  for (const GivenValue& g : given_values(p)) {
    EXPECT_LE(static_cast<int>(g.text.size()), kValueFieldCells) << g.name << " " << g.text;
    const CheckedEntry entry = check_entry(utf8_to_cp437(g.text), rule_of(g, name.kind));
    EXPECT_TRUE(entry.accepted()) << g.name << " " << g.text;
    EXPECT_EQ(entry.value, g.value) << g.name << " " << g.text;
    if (g.name[0] == 'R') {
      ++resistors;
      EXPECT_TRUE(in_series(g.value, textbook ? ESeries::E12 : ESeries::E24)) << g.name << " " << g.text;
    }
  }
  if (name.kind == PracticeKind::Parallel) {
    EXPECT_TRUE(textbook ? resistors == 2 || resistors == 3 : resistors == 4 || resistors == 5) << resistors;
  }

  EXPECT_TRUE(solved_whole(solve_practice(p)));
  if (!through_solve) return;

  const std::vector<std::string> arguments = solve_arguments(p);
  ParsedCommand parsed = parse_solve_command(arguments);
  ASSERT_EQ(parsed.kind, ParsedCommand::Kind::Solve) << parsed.message;
  // The working only where a quantity asked is the working's alone.
  for (const AskedQuantity& a : p.asked) parsed.request.explain |= a.name == "τ" || a.name == "Imax";
  const std::optional<Report> report = solve_problem(parsed.request);
  ASSERT_TRUE(report) << "impossible";
  if (name.kind == PracticeKind::Series) {
    const int n = report->resistors;
    EXPECT_TRUE(textbook ? n == 2 || n == 3 : n == 4 || n == 5) << n;
  }
  if (report->time_constants > 0) {
    EXPECT_LE(report->time_constants, textbook ? 5 : kTimeConstantsLimit);
  }
  EXPECT_TRUE(report->faults.empty());
  // A solved Rx has its standard parts (a power resistor's note may come).
  for (const std::string& note : report->notes) EXPECT_EQ(note.find("Rx lies"), std::string::npos) << note;
  for (const ReportedQuantity& q : report->quantities) {
    if (not_an_answer(q, *report)) continue;
    EXPECT_NEAR(value_of_shown(q.text), q.value, 0.005 * std::fabs(q.value)) << q.name << " " << q.text;
  }

  ASSERT_GE(p.asked.size(), 1u);
  ASSERT_LE(p.asked.size(), 3u);
  std::set<std::string> asked;
  for (const AskedQuantity& a : p.asked) {
    EXPECT_TRUE(asked.insert(a.name).second) << a.name << " asked twice";
    bool named = false;
    for (const ReportedQuantity& q : report->quantities) named = named || (q.name == a.name && !q.given);
    for (const WorkedStep& step : report->working.steps) named = named || (!step.listed && step.quantity == a.name);
    EXPECT_TRUE(named) << a.name;
  }
}

TEST(PracticeProblems, EveryNameDrawsASoundProblem) {
  // Every number there is in the normal tree (a share of them in the
  // sanitizer tree); every tenth of them also through voltrix solve, whose
  // texts cost the most (all of them in a hunt).
  const int share = routine_share_divisor();
  const std::uint32_t solved_every = hunting() ? 1 : 10;
  for (const PracticeKind kind : kPracticeKinds) {
    for (const PracticeLevel level : kPracticeLevels) {
      std::uint32_t drawn = 0;
      for (std::uint32_t number = kFirstProblemNumber; number <= kLastProblemNumber;
           number += static_cast<std::uint32_t>(share)) {
        expect_sound({kind, level, number}, drawn++ % solved_every == 0);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

// The sheets' names: the same seed the same sheet, another seed another; a
// sheet of every kind has each kind once in every five problems.
TEST(PracticeProblems, SheetsComeFromTheirSeeds) {
  for (const std::uint64_t seed : {0ULL, 1ULL, 2024ULL, 18446744073709551615ULL}) {
    const std::vector<ProblemName> sheet = sheet_names(std::nullopt, PracticeLevel::Mixed, 20, seed);
    EXPECT_EQ(sheet, sheet_names(std::nullopt, PracticeLevel::Mixed, 20, seed));
    EXPECT_NE(sheet, sheet_names(std::nullopt, PracticeLevel::Mixed, 20, seed + 1));
    ASSERT_EQ(sheet.size(), 20u);
    for (std::size_t round = 0; round < 20; round += 5) {
      std::set<PracticeKind> kinds;
      for (std::size_t i = round; i < round + 5; ++i) kinds.insert(sheet[i].kind);
      EXPECT_EQ(kinds.size(), 5u) << "seed " << seed << ", problems " << round + 1 << " to " << round + 5;
    }
    std::set<std::uint32_t> series;
    for (const ProblemName& name : sheet_names(PracticeKind::Series, PracticeLevel::Textbook, 100, seed)) {
      EXPECT_EQ(name.kind, PracticeKind::Series);
      EXPECT_TRUE(series.insert(name.number).second) << "problem " << name.number << " twice";
    }
  }
}

}  // namespace
}  // namespace voltrix::testing
