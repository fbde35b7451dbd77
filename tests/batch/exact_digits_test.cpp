// Every shown digit is the exact result's: random problems of all five kinds,
// drawn from the round values and technicians' notation people type (1, 12,
// 2m, 4k7, 300, 9999, 999.999, 1n) as well as random digits, solved on the
// scripted screen and by `voltrix solve`; each text, on the screen and in the
// table, is held against the exact result at its display's rule. The exact
// result is rational arithmetic (GMP) of the decimals as typed for every
// resistor problem and for the times, a long-double exp for the capacitor
// voltage and the inductor current. Each resistor's power rating is held to
// the smallest common rating of at least twice its exact power.
//
// A rounding display must show the exact value rounded half away from zero at
// its last digit; a truncating one (the resistances, the labels) the exact
// value cut there. Only where the exact value lies within the guard rounding
// (12 significant digits, console/numbers.h) of such a boundary without lying
// on it may the program's double go either way, and the cell is not judged;
// a value exactly on a boundary (300 Ω, a tie such as 0.245) is judged.
//
// The routine suite solves a few thousand problems; VOLTRIX_HUNT=<count>
// solves that many instead (VOLTRIX_HUNT_SEED=<seed> draws another sequence).
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/exact_results.h"
#include "batch/problem_places.h"
#include "console/cp437.h"
#include "engvalue/value_reading.h"
#include "support/error_trap.h"
#include "support/hunt.h"
#include "support/scripted_machine.h"

namespace voltrix::testing {
namespace {

// The exact decimals, the display rules, the typist and the standard parts
// are batch/exact_results.h's.
using namespace exact;

// A problem, with the exact value of every quantity the report names.
struct ExactProblem {
  Problem problem;
  std::map<std::string, Truth> truths;
  bool impossible = false;
};

const mpq_class kZero(0);

// ---------------------------------------------------------------------------
// Drawing problems.

// Every typed value becomes a key press and a command-line word.
struct Builder {
  ExactProblem& p;
  DecimalTypist& typist;
  bool fits;  // held to the screen's field widths (and typed on it too)

  mpq_class value(const std::string& option, EntryKind kind, int width, const mpq_class& low, const mpq_class& high) {
    const std::string t = typist.text(kind, fits ? width : 0, low, high);
    p.problem.keys += t + "\r";
    if (!option.empty()) p.problem.batch.push_back(option);
    p.problem.batch.push_back(t);
    return exact_typed(t, kind);
  }
  void truth(const std::string& name, const std::string& unit, Rule rule, const mpq_class& exact, Slack slack = {}) {
    p.truths[name] = {unit, rule, exact, slack};
  }
};

const mpq_class kAnyOhms = power_of_ten(12);

ExactProblem series_problem(DecimalTypist& typist, Kind kind, bool fits) {
  ExactProblem p;
  Builder b{p, typist, fits};
  const int n = 2 + typist.below(4);
  const char mode = kind == Kind::SeriesV ? 'V' : kind == Kind::SeriesI ? 'I' : 'R';
  p.problem = {kind, n, std::to_string(n) + "\r" + std::string(1, mode),
               {"series", "--find", kind == Kind::SeriesRx ? "Rx" : std::string(1, mode)}};
  const mpq_class tiny(1, 1000000000);
  std::vector<mpq_class> r(static_cast<std::size_t>(n) + 1);
  mpq_class v, i, rt, known;
  if (kind == Kind::SeriesV) {
    i = b.value("--current", EntryKind::Value, 5, tiny, 10);
    for (int k = 1; k <= n; ++k) rt += r[static_cast<std::size_t>(k)] = b.value("", EntryKind::Ohms, 5, tiny, kAnyOhms);
    v = i * rt;
    b.truth("IT", "A", Rule::Rounded, i);
    b.truth("V", "V", Rule::Rounded, v);
  } else if (kind == Kind::SeriesI) {
    v = b.value("--volts", EntryKind::Value, 5, -9999, 9999);
    for (int k = 1; k <= n; ++k) rt += r[static_cast<std::size_t>(k)] = b.value("", EntryKind::Ohms, 5, tiny, kAnyOhms);
    i = v / rt;
    b.truth("V", "V", Rule::Rounded, v);
    b.truth("IT", "A", Rule::Rounded, i);
  } else {
    // Half the problems are made to come out round: a round Rx, and V the
    // exact I × (the others + Rx), when that is a short decimal.
    const bool made_round = typist.below(2) == 0;
    const mpq_class round_rx = exact_typed(typist.text(EntryKind::Ohms, 0, tiny, kAnyOhms), EntryKind::Ohms);
    std::string v_text, i_text;
    std::vector<std::string> r_texts;
    for (int attempt = 0; attempt < 20; ++attempt) {
      i_text = typist.text(EntryKind::Value, fits ? 5 : 0, tiny, 10);
      r_texts.clear();
      known = 0;
      for (int k = 1; k < n; ++k) {
        r_texts.push_back(typist.text(EntryKind::Ohms, fits ? 5 : 0, tiny, kAnyOhms));
        known += exact_typed(r_texts.back(), EntryKind::Ohms);
      }
      if (made_round) {
        const std::optional<std::string> text = decimal_text(exact_typed(i_text, EntryKind::Value) * (known + round_rx));
        if (!text || (fits && text->size() > 5) || text->size() > 14) continue;
        if (*exact_decimal(*text) > 9999) continue;
        v_text = *text;
      } else {
        v_text = typist.text(EntryKind::Value, fits ? 5 : 0, tiny, 9999);
      }
      break;
    }
    if (v_text.empty()) v_text = typist.text(EntryKind::Value, fits ? 5 : 0, tiny, 9999);
    p.problem.keys += v_text + "\r" + i_text + "\r";
    p.problem.batch.insert(p.problem.batch.end(), {"--volts", v_text, "--current", i_text});
    for (const std::string& t : r_texts) {
      p.problem.keys += t + "\r";
      p.problem.batch.push_back(t);
    }
    v = exact_typed(v_text, EntryKind::Value);
    i = exact_typed(i_text, EntryKind::Value);
    for (int k = 1; k < n; ++k) r[static_cast<std::size_t>(k)] = exact_typed(r_texts[static_cast<std::size_t>(k - 1)], EntryKind::Ohms);
    rt = v / i;
    const mpq_class rx = rt - known;
    // Impossible exactly when the others reach V / I.
    if (rx <= 0) {
      p.impossible = true;
      return p;
    }
    r[static_cast<std::size_t>(n)] = rx;
    b.truth("V", "V", Rule::Rounded, v);
    b.truth("IT", "A", Rule::Rounded, i);
    b.truth("Rx", "Ω", Rule::Truncated, rx);
    b.truth("R" + std::to_string(n), "Ω", Rule::Truncated, rx);
    for (const bool e24 : {true, false}) {
      bool clear = true;
      const std::optional<mpq_class> part = standard_part(rx, e24, clear);
      if (!clear || !part) continue;
      const std::string series = e24 ? "E24" : "E12";
      b.truth(series, "Ω", Rule::Truncated, *part);
      b.truth("IT(" + series + ")", "A", Rule::Rounded, v / (known + *part));
      b.truth("change(" + series + ")", "%", Rule::Rounded, (rx - *part) / (known + *part),
              Slack{1e-11, 1e-11});
    }
  }
  b.truth("Rtotal", "Ω", Rule::Truncated, rt);
  for (int k = 1; k <= n; ++k) {
    const mpq_class rk = r[static_cast<std::size_t>(k)];
    if (!(kind == Kind::SeriesRx && k == n)) b.truth("R" + std::to_string(k), "Ω", Rule::Truncated, rk);
    b.truth("VR" + std::to_string(k), "V", Rule::Rounded, rk * i);
    b.truth("PR" + std::to_string(k), "W", Rule::Rounded, rk * i * i);
    b.truth("rating(R" + std::to_string(k) + ")", "W", Rule::Rating, rk * i * i);
  }
  b.truth("PT", "W", Rule::Rounded, i * v);
  return p;
}

ExactProblem parallel_problem(DecimalTypist& typist, bool fits) {
  ExactProblem p;
  Builder b{p, typist, fits};
  const int n = 2 + typist.below(4);
  p.problem = {Kind::Parallel, n, std::to_string(n) + "\r", {"parallel"}};
  const mpq_class vs = b.value("--volts", EntryKind::Value, 3, -600, 600);
  mpq_class g;
  b.truth("Vs", "V", Rule::Rounded, vs);
  for (int k = 1; k <= n; ++k) {
    const mpq_class r = b.value("", EntryKind::Ohms, 4, mpq_class(1, 1000000000), kAnyOhms);
    g += 1 / r;
    b.truth("R" + std::to_string(k), "Ω", Rule::Truncated, r);
    b.truth("PR" + std::to_string(k), "W", Rule::Rounded, vs * vs / r);
    b.truth("IR" + std::to_string(k), "A", Rule::Rounded, vs / r);
    b.truth("rating(R" + std::to_string(k) + ")", "W", Rule::Rating, vs * vs / r);
  }
  b.truth("Rtotal", "Ω", Rule::Truncated, 1 / g);
  b.truth("Itotal", "A", Rule::Rounded, vs * g);
  b.truth("Ptotal", "W", Rule::Rounded, vs * vs * g);
  return p;
}

ExactProblem series_parallel_problem(DecimalTypist& typist, bool fits) {
  ExactProblem p;
  Builder b{p, typist, fits};
  p.problem = {Kind::SeriesParallel, 3, "", {"series-parallel"}};
  const mpq_class vs = b.value("--volts", EntryKind::Value, 3, -600, 600);
  mpq_class r[4];
  for (int k = 1; k <= 3; ++k) r[k] = b.value("", EntryKind::Ohms, 4, mpq_class(1, 1000000000), kAnyOhms);
  const mpq_class rp = 1 / (1 / r[2] + 1 / r[3]), rt = r[1] + rp, i1 = vs / rt;
  const mpq_class v1 = i1 * r[1], v2 = i1 * rp;
  const mpq_class drops[] = {0, v1, v2, v2}, currents[] = {0, i1, v2 / r[2], v2 / r[3]};
  b.truth("Vs", "V", Rule::Rounded, vs);
  for (int j = 1; j <= 3; ++j) {
    b.truth("R" + std::to_string(j), "Ω", Rule::Truncated, r[j]);
    b.truth("VR" + std::to_string(j), "V", Rule::Rounded, drops[j]);
    b.truth("IR" + std::to_string(j), "A", Rule::Rounded, currents[j]);
    b.truth("PR" + std::to_string(j), "W", Rule::Rounded, drops[j] * currents[j]);
    b.truth("rating(R" + std::to_string(j) + ")", "W", Rule::Rating, drops[j] * currents[j]);
  }
  b.truth("Rtotal", "Ω", Rule::Truncated, rt);
  b.truth("Itotal", "A", Rule::Rounded, i1);
  b.truth("Ptotal", "W", Rule::Rounded, v1 * i1 + v2 * currents[2] + v2 * currents[3]);
  return p;
}

// 1 - e^-i, in long double, as an exact rational of its digits.
mpq_class charged(int i) { return mpq_class(static_cast<double>(1.0L - std::exp(-static_cast<long double>(i)))) ; }

ExactProblem time_constant_problem(DecimalTypist& typist, bool rc, bool fits) {
  ExactProblem p;
  Builder b{p, typist, fits};
  const int n = 1 + typist.below(10);
  p.problem = {rc ? Kind::RC : Kind::LR, n, "", {rc ? "rc" : "lr"}};
  const mpq_class vs = b.value("--volts", EntryKind::Value, 3, -600, 600);
  const mpq_class r = b.value("", EntryKind::Ohms, 4, mpq_class(1, 1000000000), kAnyOhms);
  const mpq_class x = b.value("", EntryKind::Value, rc ? 5 : 4, power_of_ten(-12), 1000);
  p.problem.keys += std::to_string(n) + "\r";
  p.problem.batch.insert(p.problem.batch.end(), {"--count", std::to_string(n)});
  const mpq_class tau = rc ? mpq_class(r * x) : mpq_class(x / r);
  const mpq_class peak = rc ? vs : mpq_class(vs / r);
  const std::string value_name = rc ? "Vc" : "IL", value_unit = rc ? "V" : "A";
  b.truth("Vs", "V", Rule::Rounded, vs);
  b.truth("R", "Ω", Rule::Rounded, r);
  b.truth(rc ? "C" : "L", rc ? "F" : "H", Rule::Rounded, x);
  // The exponential is long double's: a few units in its last place, 1e-18.
  const Slack exp_slack{1e-11, 0};
  for (int k = 1; k <= n; ++k) {
    b.truth("t" + std::to_string(k), "s", Rule::Rounded, tau * k);
    b.truth(value_name + std::to_string(k), value_unit, Rule::Rounded, peak * charged(k), exp_slack);
  }
  b.truth(value_name, value_unit, Rule::Rounded, peak * charged(n), exp_slack);
  return p;
}

ExactProblem random_problem(DecimalTypist& typist, Kind kind, bool fits) {
  switch (kind) {
    case Kind::SeriesV:
    case Kind::SeriesI:
    case Kind::SeriesRx: return series_problem(typist, kind, fits);
    case Kind::Parallel: return parallel_problem(typist, fits);
    case Kind::SeriesParallel: return series_parallel_problem(typist, fits);
    case Kind::RC: return time_constant_problem(typist, true, fits);
    case Kind::LR: break;
  }
  return time_constant_problem(typist, false, fits);
}

TEST(ExactDigits, EveryShownDigitIsTheExactResults) {
  const std::uint64_t seed = testing::hunt_seed(20261221);
  const std::uint64_t problems = static_cast<std::uint64_t>(testing::problem_count(3000));
  DecimalTypist typist(seed);
  std::uint64_t judged_cells = 0, solved = 0;
  for (std::uint64_t trial = 0; trial < problems; ++trial) {
    const Kind kind = static_cast<Kind>(trial % kProblemKinds);
    // Every other problem is held to the screen's fields and typed there too;
    // the others, on the command line only, take values of any length.
    const bool fits = trial / kProblemKinds % 2 == 0;
    const ExactProblem p = random_problem(typist, kind, fits);
    if (p.problem.batch.empty()) continue;
    SCOPED_TRACE(command_of(p.problem) + " (trial " + std::to_string(trial) + ", seed " + std::to_string(seed) + ")");

    const BatchRun run = run_solve(p.problem.batch);
    if (p.impossible) {
      ASSERT_EQ(run.status, 3) << run.out;
      ASSERT_NE(run.err.find("impossible"), std::string::npos) << run.err;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const Table table = read_table(run.out);

    std::optional<ScriptedMachine> m;
    if (fits) {
      m.emplace();
      CountingErrorTrap trap;
      ProgramState state;
      m->platform.type(p.problem.keys);
      ASSERT_EQ(entry_of(kind)(state).screen, Screen::ChoiceBar) << m->screen().dump();
      ASSERT_EQ(trap.count(), 0) << m->screen().dump();
    }
    ++solved;
    for (const auto& [name, truth] : p.truths) {
      ASSERT_TRUE(table.shown.count(name)) << name << " missing from\n" << run.out;
      const std::string& text = table.shown.at(name);
      if (const auto why = judged(text, truth.unit, truth.rule, truth.exact, truth.slack)) {
        FAIL() << name << " shows \"" << text << "\" for " << truth.exact.get_d() << " (" << truth.exact
               << "): " << *why << "\n" << run.out;
      }
      ++judged_cells;
      if (!m) continue;
      const std::optional<Place> place = screen_place(p.problem, name);
      if (!place) continue;
      const std::string cell = m->text(place->row, place->column, place->cells);
      if (const auto why = judged(cell, truth.unit, truth.rule, truth.exact, truth.slack)) {
        FAIL() << name << " on the screen shows \"" << cell << "\" for " << truth.exact.get_d() << ": " << *why << "\n"
               << m->screen().dump();
      }
    }
  }
  EXPECT_GT(solved, problems / 2);
  RecordProperty("judged_cells", std::to_string(judged_cells));
}

// ---------------------------------------------------------------------------
// The findings, as they were met.

struct Finding {
  const char* name;
  std::vector<std::string> batch;
  std::map<std::string, std::string> shown;  // quantity -> its text
  std::vector<std::string> notes;
};

void PrintTo(const Finding& f, std::ostream* out) { *out << f.name; }

class Findings : public ::testing::TestWithParam<Finding> {};

TEST_P(Findings, ShowTheExactResult) {
  const Finding& f = GetParam();
  const BatchRun run = run_solve(f.batch);
  ASSERT_EQ(run.status, 0) << run.err;
  const Table table = read_table(run.out);
  for (const auto& [name, text] : f.shown) {
    ASSERT_TRUE(table.shown.count(name)) << name << "\n" << run.out;
    EXPECT_EQ(table.shown.at(name), text) << name << "\n" << run.out;
  }
  EXPECT_EQ(table.notes, f.notes) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Findings,
    ::testing::Values(
        // 12 V at 2 mA less 4.7 kΩ and 1 kΩ: 299.999Ω, the label 299Ω.
        Finding{"RoundRxShownRound",
                {"series", "--find", "Rx", "--volts", "12", "--current", "2m", "4k7", "1k"},
                {{"Rx", "300.000Ω"}, {"R3", "300Ω"}, {"E24", "300Ω"}, {"change(E24)", "0.00%"}, {"VR3", "600.00mV"}},
                {}},
        // 1 V at 1 mA less 987 Ω: 12.999Ω.
        Finding{"ThirteenOhms",
                {"series", "--find", "Rx", "--volts", "1", "--current", "1m", "987"},
                {{"Rx", "13.000Ω"}, {"R2", "13Ω"}, {"E24", "13Ω"}, {"change(E24)", "0.00%"}},
                {}},
        // 10 V at 1 mA less 9999 Ω: 0.999Ω and "no E12/E24 part", though 1 Ω is one.
        Finding{"OneOhmIsAPart",
                {"series", "--find", "Rx", "--volts", "10", "--current", "1m", "9999"},
                {{"Rx", "1.000Ω"}, {"R2", "1Ω"}, {"E24", "1Ω"}, {"E12", "1Ω"}, {"change(E12)", "0.00%"}},
                {}},
        // 10.01 MΩ: "no standard part", though 10 MΩ is 0.1 % away.
        Finding{"TenMegohmsIsAPart",
                {"series", "--find", "Rx", "--volts", "1002", "--current", "100u", "10k"},
                {{"Rx", "10.01MΩ"}, {"E24", "10.0MΩ"}, {"E12", "10.0MΩ"}, {"change(E24)", "+0.10%"}},
                {}},
        // 0.92 Ω: E12's 1 Ω reaches it (10 %), E24's does not (5 %).
        Finding{"OnlyE12ReachesBelowOneOhm",
                {"series", "--find", "Rx", "--volts", "1", "--current", "1m", "999.08"},
                {{"Rx", "0.92Ω"}, {"E12", "1Ω"}},
                {"Rx lies below the E24 series (1Ω to 10MΩ, and 5 % beyond): no E24 part."}},
        // A typed 1.255 V is a tie of the source's two decimals and rounds up
        // (its double, a little below, gave 1.25).
        Finding{"ATieRoundsUp", {"series", "--find", "I", "--volts", "1.255", "1k", "1k"}, {{"V", "1.26V"}}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace voltrix::testing
