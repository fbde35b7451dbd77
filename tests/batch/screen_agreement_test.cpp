// For random problems of every kind, `voltrix solve` and the screen on the
// scripted machine agree: the same text, digit for digit, for every quantity
// the screen shows, the same faults, and the same impossible problems. Both
// show the same solution of the solver core, so this holds the two front
// ends together: what each takes from the user, and how each shows what was
// found. The batch adds a power rating for each resistor, which the screen
// does not show. The values are typed into the screen's fields exactly as
// they are given on the command line, from the whole range the fields accept.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/json_reader.h"
#include "batch/problem_places.h"
#include "console/cp437.h"
#include "engvalue/entry_rules.h"
#include "shell/field_limits.h"
#include "support/error_trap.h"
#include "support/hunt.h"
#include "support/problem_kinds.h"
#include "support/scripted_machine.h"

namespace voltrix::testing {
namespace {

// Texts a user may type into a field of `width` cells, accepted by the field's
// rule.
class Typist {
 public:
  // A fixed seed repeats the same draws with the same library. Adding or removing a draw changes
  // every problem after it.
  explicit Typist(std::uint32_t seed) : random_(seed) {}

  // From 0 to n - 1, so n must be at least 1.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string text(const EntryRule& rule, int width = kValueFieldCells) {
    for (;;) {
      const std::string t = candidate(entry_kind(rule.quantity));
      if (static_cast<int>(t.size()) > width) continue;
      if (check_entry(utf8_to_cp437(t), rule).accepted()) return t;
    }
  }

 private:
  std::string digits(int n) {
    std::string d;
    for (int i = 0; i < n; ++i) d += static_cast<char>('0' + below(10));
    return d;
  }

  std::string candidate(EntryKind kind) {
    // A letter takes the place of a prefix or, between digits, of the decimal point. Both cases of
    // a letter are drawn where the string lists both.
    const std::string letters = kind == EntryKind::Ohms ? "kKmMR" : "pnumMU";
    const std::string letter(1, letters[static_cast<std::size_t>(below(static_cast<int>(letters.size())))]);
    std::string t;
    switch (below(7)) {
      case 0: t = digits(1 + below(3)); break;
      case 1: t = digits(1 + below(2)) + "." + digits(1 + below(2)); break;
      case 2: t = "." + digits(1 + below(3)); break;
      case 3: t = digits(1 + below(3)) + letter; break;
      case 4: t = digits(1) + letter + digits(1 + below(2)); break;  // 4k7, 2R2, 4u7
      // Exponents run from -38 to 38, which gives texts such as "7e-38". Values too large for a
      // limited field are dropped by text().
      case 5: t = std::to_string(1 + below(9)) + "e" + std::to_string(below(77) - 38); break;
      default: t = "0"; break;
    }
    // About one candidate in six gets a minus sign. Where the rule forbids it, text() draws again.
    if (kind == EntryKind::Value && below(6) == 0) t = "-" + t;
    return t;
  }

  std::mt19937 random_;
};

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
const EntryRule kSupply{Quantity::Voltage, kSupplyVoltageLimit};

Problem random_problem(Typist& typist, Kind kind) {
  Problem p{kind};
  auto value = [&](const std::string& option, const EntryRule& rule) {
    const std::string t = typist.text(rule);
    p.keys += t + "\r";
    p.batch.push_back(option);
    p.batch.push_back(t);
  };
  auto resistances = [&](int n) {
    for (int k = 0; k < n; ++k) {
      const std::string t = typist.text(EntryRule{Quantity::Resistance});
      p.keys += t + "\r";
      p.batch.push_back(t);
    }
  };
  switch (kind) {
    case Kind::SeriesV:
    case Kind::SeriesI:
    case Kind::SeriesRx: {
      p.count = 2 + typist.below(4);
      const char mode = kind == Kind::SeriesV ? 'V' : kind == Kind::SeriesI ? 'I' : 'R';
      // This assigns `keys` instead of appending, so it must come before the first value. The mode
      // letter is typed without Enter.
      p.keys = std::to_string(p.count) + "\r" + std::string(1, mode);
      p.batch = {"series", "--find", kind == Kind::SeriesRx ? "Rx" : std::string(1, mode)};
      if (kind != Kind::SeriesV) value("--volts", EntryRule{Quantity::Voltage, kSeriesVoltageLimit});
      if (kind != Kind::SeriesI) value("--current", EntryRule{Quantity::Current, kSeriesCurrentLimit, true});
      // For Rx the count includes the unknown last resistor, so one value fewer is given: a count
      // of 2 means one resistance.
      resistances(kind == Kind::SeriesRx ? p.count - 1 : p.count);
      break;
    }
    case Kind::Parallel:
      p.count = 2 + typist.below(4);
      p.keys = std::to_string(p.count) + "\r";
      p.batch = {"parallel"};
      value("--volts", kSupply);
      resistances(p.count);
      break;
    case Kind::SeriesParallel:
      p.count = 3;
      p.batch = {"series-parallel"};
      value("--volts", kSupply);
      resistances(3);
      break;
    case Kind::RC:
    case Kind::LR: {
      const bool rc = kind == Kind::RC;
      p.batch = {rc ? "rc" : "lr"};
      value("--volts", kSupply);
      resistances(1);
      const std::string x = typist.text(EntryRule{rc ? Quantity::Capacitance : Quantity::Inductance, kNoLimit, true});
      p.keys += x + "\r";
      p.batch.push_back(x);
      p.count = 1 + typist.below(10);
      const std::string n = std::to_string(p.count);  // the command line takes whole counts only
      p.keys += n + "\r";
      p.batch.push_back("--count");
      p.batch.push_back(n);
      break;
    }
  }
  return p;
}

TEST(ScreenAgreement, RandomProblemsShowTheSameDigits) {
  Typist typist(testing::hunt_seed(20240305));
  const int problems = testing::problem_count(3500);
  for (int trial = 0; trial < problems; ++trial) {
    const Problem p = random_problem(typist, static_cast<Kind>(trial % kProblemKinds));
    SCOPED_TRACE(command_of(p));

    ScriptedMachine m;
    CountingErrorTrap trap;
    ProgramState state;
    m.platform.type(p.keys);
    const Next next = entry_of(p.kind)(state);
    const BatchRun run = run_solve(p.batch);

    if (next.screen == Screen::SERIESSTART) {  // an impossible problem
      ASSERT_EQ(run.status, 3) << run.out;
      continue;
    }
    ASSERT_EQ(next.screen, Screen::ChoiceBar) << m.screen().dump();
    // 3 when a fault left a value unknown (the error line on the screen).
    ASSERT_EQ(run.status, trap.count() > 0 ? 3 : 0) << run.err;
    const Table table = read_table(run.out);
    int compared = 0, ratings = 0;
    for (const std::string& name : table.names) {
      // The power ratings are the batch's own: the screen's tables have no room for them.
      if (name.rfind("rating(", 0) == 0) {
        ++ratings;
        continue;
      }
      const std::optional<Place> place = screen_place(p, name);
      if (!place) continue;
      ++compared;
      EXPECT_EQ(trimmed(m.text(place->row, place->column, place->cells)), table.shown.at(name))
          << name << " at (" << place->row << "," << place->column << ")\n" << run.out << m.screen().dump();
    }
    const bool time_constants = p.kind == Kind::RC || p.kind == Kind::LR;
    EXPECT_EQ(ratings, time_constants ? 0 : p.count) << "a rating for each resistor\n" << run.out;
    EXPECT_GE(compared, static_cast<int>(table.names.size()) - ratings - 4) << "names the screen has no place for\n"
                                                                           << run.out;

    std::vector<std::string> json_arguments = p.batch;
    json_arguments.push_back("--json");
    const auto json = JsonReader::read(run_solve(json_arguments).out);
    ASSERT_TRUE(json);
    EXPECT_EQ(static_cast<int>((*json)["faults"].items.size()), trap.count()) << run.out;
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace voltrix::testing
