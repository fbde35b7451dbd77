// Every number on a solved screen tells the truth: random problems from the
// whole input range, through every solver and mode on the scripted machine,
// each followed by Repeat with an ordinary problem. Every value shown must read
// as a number that agrees with the physics (double precision, from the values
// the program took) to the digits it shows, or be the unknown marker where the
// physics leaves the range of a double; the cell after it is blank; and
// the frames and rules are those of an ordinary solution.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/arith.h"
#include "console/cp437.h"
#include "dc/parallel.h"
#include "dc/series.h"
#include "dc/series_parallel.h"
#include "shell/field_limits.h"
#include "shell/program_state.h"
#include "support/error_trap.h"
#include "support/hunt.h"
#include "support/problem_kinds.h"
#include "support/scripted_machine.h"
#include "support/shown_number.h"
#include "timeconst/time_constants.h"

namespace voltrix {
namespace {

// ---------------------------------------------------------------------------
// Reading what the screen shows (support/shown_number.h).

// The units a cell of `unit` ("A", "V", "W", "Ω", "%", or "S" for the time
// cells) may show.
const std::vector<testing::ShownUnit>& units_of(const std::string& unit) {
  if (unit == "A") return testing::amp_units();
  if (unit == "V") return testing::volt_units();
  if (unit == "W") return testing::watt_units();
  if (unit == "S") return testing::time_units();
  if (unit == "%") return testing::percent_units();
  return testing::ohm_units();
}

// ---------------------------------------------------------------------------
// Typing values.

enum class FieldKind { Value, Ohms };

// A value to type: the text and what it means.
struct Typed {
  std::string text;
  double value;
};

class Typist {
 public:
  // An ordinary typist types values of everyday size: no exponents, no zero,
  // no sign.
  explicit Typist(std::uint32_t seed, bool ordinary = false) : random_(seed), ordinary_(ordinary) {}

  // A random text of at most `width` characters for a field of `kind`, whose
  // value lies in [low, high] (and is not zero when `nonzero`).
  Typed any(FieldKind kind, int width, double low, double high, bool nonzero) {
    for (;;) {
      const Typed t = candidate(kind, width);
      if (static_cast<int>(t.text.size()) > width) continue;
      const double stored = static_cast<double>(t.value);
      if (!std::isfinite(stored) || (t.value != 0 && std::fabs(t.value) < DBL_MIN)) continue;
      if (stored < low || stored > high || (nonzero && stored == 0)) continue;
      return {t.text, stored};
    }
  }

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  Typed candidate(FieldKind kind, int width) {
    const char* value_letters[] = {"p", "n", "u", "m"};
    const double value_factors[] = {1e-12, 1e-9, 1e-6, 1e-3};
    const char* ohm_letters[] = {"k", "M"};
    const double ohm_factors[] = {1e3, 1e6};
    std::string mantissa = std::to_string(1 + below(999));
    if (below(3) == 0 && mantissa.size() > 1) mantissa.insert(1, ".");
    if (below(6) == 0 && !ordinary_) mantissa = "0";
    double value = std::stod(mantissa);
    std::string text = mantissa;
    switch (below(ordinary_ ? 2 : 4)) {
      case 0: break;  // the plain number
      case 1: {       // with a prefix letter
        const int k = kind == FieldKind::Value ? below(4) : below(2);
        text += kind == FieldKind::Value ? value_letters[k] : ohm_letters[k];
        value *= kind == FieldKind::Value ? value_factors[k] : ohm_factors[k];
        break;
      }
      default: {  // an exponent, from the smallest to the largest
        const int exponent = below(77) - 38;
        text = std::to_string(1 + below(9)) + "e" + std::to_string(exponent);
        value = std::stod(text);
        break;
      }
    }
    if (kind == FieldKind::Value && !ordinary_ && below(8) == 0 && width > static_cast<int>(text.size())) {
      text = "-" + text;
      value = -value;
    }
    (void)width;
    return {text, value};
  }

  std::mt19937 random_;
  bool ordinary_;
};

// ---------------------------------------------------------------------------
// The exact physics, and what each cell should show.

struct Expected {
  int row, column, cells;
  std::string unit;
  double exact;
  bool representable;  // the exact value and what it is computed from fit a double
  std::string what;
  // What the program's double steps may add beyond the shown digit,
  // for a difference of two nearly equal quantities (in the shown unit's base).
  double slack = 0;
};

bool fits_double(double v) { return std::isfinite(v) && std::fabs(v) <= DBL_MAX && (v == 0 || std::fabs(v) >= DBL_MIN); }

// Collects the cells of one solution; `chain_ok` tells whether every exact
// intermediate of the problem fits a double.
class Solution {
 public:
  void add(int row, int column, int cells, const std::string& unit, double exact, const std::string& what,
           double slack = 0) {
    cells_.push_back({row, column, cells, unit, exact, fits_double(exact), what, slack});
  }
  void mark_chain(double v) { chain_ok_ = chain_ok_ && fits_double(v); }
  const std::vector<Expected>& cells() const { return cells_; }
  bool chain_ok() const { return chain_ok_; }

 private:
  std::vector<Expected> cells_;
  bool chain_ok_ = true;
};

// ---------------------------------------------------------------------------
// The check of one solved screen.

::testing::AssertionResult tells_the_truth(testing::ScriptedMachine& m, const Solution& solution,
                                           const std::string& problem) {
  for (const Expected& e : solution.cells()) {
    const std::string cell = m.text(e.row, e.column, e.cells);
    auto fail = [&](const std::string& why) {
      return ::testing::AssertionFailure() << problem << ": " << e.what << " at (" << e.row << "," << e.column
                                           << ") shows \"" << cell << "\" for " << e.exact << ": " << why << "\n"
                                           << m.screen().dump();
    };
    if (cell.find("---") != std::string::npos) {
      if (cell.find_first_of("0123456789") != std::string::npos) return fail("a marker with a digit");
      if (e.representable && solution.chain_ok()) return fail("unknown although the physics is finite");
      continue;
    }
    testing::ShownNumber shown;
    if (auto read = testing::read_shown(utf8_to_cp437(cell), units_of(e.unit), shown); !read) {
      return fail(read.message());
    }
    if (!e.representable) return fail("a number where the physics leaves the range of a double");
    const long double value = shown.value;
    const long double tolerance = shown.last_digit + 1e-6 * std::fabs(e.exact) + e.slack;
    if (std::fabs(value - e.exact) > tolerance) return fail("disagrees with the physics");
    if (std::fabs(e.exact) > e.slack && value == 0) return fail("a nonzero value reads zero");
  }
  return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// The standard parts of a solved Rx: the E24 and E12 values (IEC 60063) from
// 1 Ω to 10 MΩ, and the nearest on a logarithmic scale.

const std::vector<double>& standard_values(bool finer) {
  static const auto build = [](std::vector<double> decade) {
    std::vector<double> values;
    for (double power = 1; power <= 1e6; power *= 10) {
      for (const double v : decade) values.push_back(v * power);
    }
    values.push_back(1e7);
    return values;
  };
  static const std::vector<double> e12 = build({1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2});
  static const std::vector<double> e24 = build({1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                                3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1});
  return finer ? e24 : e12;
}

// The value nearest `ohms`, or nothing when the program's arithmetic
// could decide otherwise (too near a middle between two values).
std::optional<double> clearly_nearest(double ohms, bool e24) {
  double best = 0, best_distance = INFINITY, second_distance = INFINITY;
  for (const double v : standard_values(e24)) {
    const double distance = std::fabs(std::log(ohms / v));
    if (distance < best_distance) {
      second_distance = best_distance;
      best = v, best_distance = distance;
    } else if (distance < second_distance) {
      second_distance = distance;
    }
  }
  if (second_distance - best_distance < 1e-5) return std::nullopt;
  return best;
}

// The cells of the standard parts of an Rx of `rx` ohms with `known` ohms of
// the other resistors, beside a series table of `count` resistors: Rx, each
// part, its current and its change.
void add_standard_parts(Solution& s, int count, double v, double i, double known, double rx) {
  // Under the table where it leaves two rows, else above its heading.
  const int row = count <= 3 ? count + 14 : 7;
  s.add(row, 41, 9, "Ω", rx, "Rx");
  if (rx < 1 + 1e-5 || rx > 1e7 * (1 - 1e-5)) return;  // outside the series, or too near their ends to tell
  for (const bool e24 : {true, false}) {
    const auto part = clearly_nearest(rx, e24);
    if (!part) continue;
    const double current = v / (known + *part);
    const double change = (current - i) / i * 100;
    const std::string name = e24 ? "E24" : "E12";
    const double slack = 3e-5 + 1e-5 * std::fabs(change);
    const int r = e24 ? row : row + 1;
    s.add(r, 55, 6, "Ω", *part, name);
    s.add(r, 62, 8, "A", current, name + " current");
    s.add(r, 71, 6, "%", change, name + " change", slack);
  }
}

// ---------------------------------------------------------------------------
// The problems.

struct TypedProblem {
  std::string keys;
  Solution solution;
};

std::string typed(const Typed& t) { return t.text + "\r"; }

// Types `count` resistances into the series field (five cells) and notes
// them in `r`; returns their sum, each partial sum a step of the chain.
double type_resistances(Typist& typist, TypedProblem& p, int count, std::vector<double>& r) {
  double sum = 0;
  for (int k = 1; k <= count; ++k) {
    const Typed rk = typist.any(FieldKind::Ohms, kValueFieldCells, 0, 3.4e38, true);
    p.keys += typed(rk);
    r.push_back(rk.value);
    sum += rk.value;
    p.solution.mark_chain(sum);
  }
  return sum;
}

TypedProblem series_problem(Typist& typist, int count, char mode) {
  TypedProblem p;
  p.keys = std::string(1, mode);
  std::vector<double> r;
  double known_sum = 0;
  auto& s = p.solution;
  if (mode == 'V') {
    const Typed i = typist.any(FieldKind::Value, kValueFieldCells, 1e-30, 10, true);  // above zero
    p.keys += typed(i);
    const double rt = type_resistances(typist, p, count, r);
    const double v = i.value * rt;
    s.add(19, 58, 9, "Ω", rt, "Rtotal");
    s.add(11, 46, 8, "A", i.value, "IT");
    s.add(8, 10, 9, "V", v, "source");
    s.add(8, 58, 9, "V", v, "V");  // the solved V in the table too
    s.mark_chain(v);
    for (int k = 1; k <= count; ++k) {
      const double drop = r[k - 1] * i.value;
      s.add(12 + k, 46, 8, "V", drop, "VR" + std::to_string(k));
      s.add(12 + k, 67, 8, "W", drop * i.value, "PR" + std::to_string(k));
    }
    s.add(11, 67, 8, "W", i.value * v, "PT");
  } else if (mode == 'I') {
    const Typed v = typist.any(FieldKind::Value, kValueFieldCells, -1e30, 9999, false);
    p.keys += typed(v);
    const double rt = type_resistances(typist, p, count, r);
    const double i = v.value / rt;
    s.mark_chain(i);
    s.add(8, 10, 9, "V", v.value, "source");
    s.add(19, 58, 9, "Ω", rt, "Rtotal");
    s.add(11, 46, 8, "A", i, "IT");
    for (int k = 1; k <= count; ++k) {
      const double drop = r[k - 1] * i;
      s.add(12 + k, 46, 8, "V", drop, "VR" + std::to_string(k));
      s.add(12 + k, 67, 8, "W", drop * i, "PR" + std::to_string(k));
    }
    s.add(11, 67, 8, "W", i * v.value, "PT");
  } else {
    const Typed v = typist.any(FieldKind::Value, kValueFieldCells, 1e-30, 9999, true);
    const Typed i = typist.any(FieldKind::Value, kValueFieldCells, 1e-30, 10, true);
    p.keys += typed(v) + typed(i);
    for (int k = 1; k < count; ++k) {
      const Typed rk = typist.any(FieldKind::Ohms, kValueFieldCells, 0, 3.4e38, true);
      p.keys += typed(rk);
      r.push_back(rk.value);
      known_sum += rk.value;
      s.mark_chain(known_sum);
    }
    const double rt = double(v.value) / i.value;
    const double rx = rt - known_sum;
    s.mark_chain(rt);
    // Impossible (or too near it to tell in double), or beyond it.
    if (!(rx > 1e-5 * rt) || !fits_double(rx)) return {};
    r.push_back(rx);
    s.add(8, 10, 9, "V", v.value, "source");
    s.add(11, 46, 8, "A", i.value, "IT");
    s.add(19, 58, 9, "Ω", rt, "Rtotal");
    for (int k = 1; k <= count; ++k) {
      const double drop = r[k - 1] * i.value;
      s.add(12 + k, 46, 8, "V", drop, "VR" + std::to_string(k));
      s.add(12 + k, 67, 8, "W", drop * i.value, "PR" + std::to_string(k));
    }
    s.add(11, 67, 8, "W", i.value * v.value, "PT");
    add_standard_parts(s, count, v.value, i.value, known_sum, rx);
  }
  return p;
}

TypedProblem parallel_problem(Typist& typist, int count) {
  TypedProblem p;
  auto& s = p.solution;
  const Typed vs = typist.any(FieldKind::Value, kValueFieldCells, -1e30, 600, false);
  p.keys = typed(vs);
  double g = 0;
  for (int k = 1; k <= count; ++k) {
    const Typed rk = typist.any(FieldKind::Ohms, kValueFieldCells, 0, 3.4e38, true);
    p.keys += typed(rk);
    g += 1 / rk.value;
    const int row = 5 + 2 * k;
    s.add(row, 55, 8, "W", vs.value * vs.value / rk.value, "PR" + std::to_string(k));
    s.add(row, 69, 8, "A", vs.value / rk.value, "IR" + std::to_string(k));
  }
  const int r = 7 + 2 * count;
  s.add(r, 62, 9, "Ω", 1 / g, "Rt");
  s.add(r + 1, 62, 8, "A", vs.value * g, "It");
  s.add(r + 2, 62, 8, "W", vs.value * vs.value * g, "Pt");
  return p;
}

TypedProblem series_parallel_problem(Typist& typist) {
  TypedProblem p;
  auto& s = p.solution;
  const Typed vs = typist.any(FieldKind::Value, kValueFieldCells, -1e30, 600, false);
  p.keys = typed(vs);
  double r[4];
  for (int k = 1; k <= 3; ++k) {
    const Typed rk = typist.any(FieldKind::Ohms, kValueFieldCells, 0, 3.4e38, true);
    p.keys += typed(rk);
    r[k] = rk.value;
  }
  const double rp = 1 / (1 / r[2] + 1 / r[3]);
  const double rt = r[1] + rp;
  const double i1 = vs.value / rt;
  const double v1 = i1 * r[1], v2 = i1 * rp;
  const double i2 = v2 / r[2], i3 = v2 / r[3];
  for (const double v : {rp, rt, i1, v1, v2, i2, i3}) s.mark_chain(v);
  const double drops[] = {0, v1, v2, v2}, currents[] = {0, i1, i2, i3};
  for (int j = 1; j <= 3; ++j) {
    s.add(10 + j, 42, 8, "V", drops[j], "VR" + std::to_string(j));
    s.add(10 + j, 56, 8, "A", currents[j], "IR" + std::to_string(j));
    s.add(10 + j, 69, 8, "W", drops[j] * currents[j], "PR" + std::to_string(j));
  }
  s.add(15, 63, 9, "Ω", rt, "Rt");
  s.add(17, 63, 8, "A", i1, "It");
  s.add(19, 63, 8, "W", v2 * v2 / r[3] + v2 * v2 / r[2] + v1 * v1 / r[1], "Pt");
  return p;
}

TypedProblem time_constant_problem(Typist& typist, bool rc) {
  TypedProblem p;
  auto& s = p.solution;
  const Typed vs = typist.any(FieldKind::Value, kValueFieldCells, -1e30, 600, false);
  const Typed r = typist.any(FieldKind::Ohms, kValueFieldCells, 0, 3.4e38, true);
  const Typed x = typist.any(FieldKind::Value, kValueFieldCells, 1e-30, 3.4e38, true);
  const int n = 1 + typist.below(10);
  p.keys = typed(vs) + typed(r) + typed(x) + std::to_string(n) + "\r";
  const double tau = rc ? r.value * x.value : x.value / r.value;
  const double peak = rc ? vs.value : vs.value / r.value;
  s.mark_chain(tau);
  s.mark_chain(peak);
  for (int i = 1; i <= n; ++i) {
    s.mark_chain(i * tau);
    s.add(8 + i, 65, 10, "S", i * tau, "t" + std::to_string(i));
    s.add(8 + i, 49, 8, rc ? "V" : "A", peak * (1 - std::exp(-i)), "line " + std::to_string(i));
  }
  if (rc) {
    s.add(10, 22, 8, "V", peak * (1 - std::exp(-n)), "the picture's Vc");
  } else {
    s.add(17, 18, 8, "A", peak * (1 - std::exp(-n)), "the picture's IL");
  }
  return p;
}

// ---------------------------------------------------------------------------

using Kind = testing::ProblemKind;
using testing::entry_of;

struct Shape {
  Kind kind;
  int count;  // resistors, for the series and parallel problems
};

TypedProblem problem_of(Typist& typist, const Shape& run) {
  switch (run.kind) {
    case Kind::SeriesV: return series_problem(typist, run.count, 'V');
    case Kind::SeriesI: return series_problem(typist, run.count, 'I');
    case Kind::SeriesRx: return series_problem(typist, run.count, 'R');
    case Kind::Parallel: return parallel_problem(typist, run.count);
    case Kind::SeriesParallel: return series_parallel_problem(typist);
    case Kind::RC: return time_constant_problem(typist, true);
    case Kind::LR: break;
  }
  return time_constant_problem(typist, false);
}

// A box-drawing character of code page 437 (the frames and rules).
bool is_frame(Cell cell) {
  const int c = cell_character(cell);
  return c >= 179 && c <= 218;
}

// An environment setting, or `fallback` where it is not set: a hunt of a
// chosen length is VOLTRIX_TRUTH_PROBLEMS=100000 VOLTRIX_TRUTH_SEED=7
// build/tests/test_app (or VOLTRIX_HUNT for every property test; support/hunt.h).
std::uint32_t setting(const char* name, std::uint32_t fallback) {
  const char* text = std::getenv(name);
  return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

TEST(Truth, RandomProblemsShowOnlyTrueDigits) {
  Typist typist(setting("VOLTRIX_TRUTH_SEED", testing::hunt_seed(20261221)));
  const int problems = static_cast<int>(setting("VOLTRIX_TRUTH_PROBLEMS", testing::problem_count(3000)));
  int solved = 0;
  for (int trial = 0; trial < problems; ++trial) {
    const Kind kind = static_cast<Kind>(trial % testing::kProblemKinds);
    const Shape run{kind, 2 + typist.below(4)};
    TypedProblem extreme = problem_of(typist, run);
    if (extreme.keys.empty()) continue;
    // An ordinary problem of the same shape: its frames are the reference,
    // and it is the Repeat after the extreme one.
    Typist ordinary_typist(static_cast<std::uint32_t>(trial), true);
    TypedProblem ordinary;
    do ordinary = problem_of(ordinary_typist, run);
    while (ordinary.keys.empty() || !ordinary.solution.chain_ok());

    testing::ScriptedMachine m;
    testing::CountingErrorTrap trap;
    ProgramState state;
    const bool counted = kind != Kind::SeriesParallel && kind != Kind::RC && kind != Kind::LR;
    const std::string count_keys = counted ? std::to_string(run.count) + "\r" : "";
    std::vector<Cell> reference;

    auto solve = [&](const TypedProblem& p, const std::string& what) {
      m.platform.type(p.keys);
      const Next next = entry_of(kind)(state);
      ASSERT_EQ(next.screen, Screen::ChoiceBar) << what << "\n" << m.screen().dump();
      EXPECT_TRUE(tells_the_truth(m, p.solution, what + " " + p.keys));
      for (const Expected& e : p.solution.cells()) {
        if (e.column + e.cells <= 80 && !is_frame(m.screen().at(e.row, e.column + e.cells))) {
          EXPECT_EQ(m.text(e.row, e.column + e.cells, 1), " ")
              << what << " " << p.keys << ": the cell after " << e.what << "\n" << m.screen().dump();
        }
      }
    };
    m.platform.type(count_keys);
    solve(ordinary, "ordinary");
    for (int k = 0; k < kScreenCells; ++k) reference.push_back(m.screen().data()[k]);
    solve(extreme, "extreme");
    solve(ordinary, "repeat");
    for (int row = 4; row <= 20; ++row) {
      for (int column = 36; column <= 78; ++column) {
        const Cell expected = reference[static_cast<std::size_t>((row - 1) * 80 + column - 1)];
        if (is_frame(expected)) {
          ASSERT_EQ(m.screen().at(row, column), expected) << "frame cell (" << row << "," << column << ")\n"
                                                          << m.screen().dump();
        }
      }
    }
    if (::testing::Test::HasFailure()) return;
    ++solved;
  }
  EXPECT_GT(solved, problems * 2 / 3);
}


// ---------------------------------------------------------------------------
// The problems users met, with what their screens show now.

struct ShownCell {
  int row, column;
  std::string text;  // UTF-8, the whole room
};

struct MetCase {
  const char* name;
  Kind kind;
  std::string first;   // keys of a first problem (count question included); "" for none
  std::string second;  // the keys of the problem checked, after the first (a Repeat)
  std::vector<ShownCell> cells;
  int faults;  // error lines of the second problem
};

void PrintTo(const MetCase& c, std::ostream* out) { *out << c.name; }

class ProblemsUsersMet : public ::testing::TestWithParam<MetCase> {};

TEST_P(ProblemsUsersMet, ShowTrueValues) {
  const MetCase& c = GetParam();
  testing::ScriptedMachine m;
  testing::CountingErrorTrap trap;
  ProgramState state;
  if (!c.first.empty()) {
    m.platform.type(c.first);
    ASSERT_EQ(entry_of(c.kind)(state).screen, Screen::ChoiceBar) << m.screen().dump();
  }
  const int faults_before = trap.count();
  m.platform.type(c.second);
  ASSERT_EQ(entry_of(c.kind)(state).screen, Screen::ChoiceBar) << m.screen().dump();
  for (const ShownCell& cell : c.cells) {
    const int cells = static_cast<int>(utf8_to_cp437(cell.text).size());
    EXPECT_EQ(m.text(cell.row, cell.column, cells), cell.text) << "(" << cell.row << "," << cell.column << ")\n"
                                                              << m.screen().dump();
  }
  EXPECT_EQ(trap.count() - faults_before, c.faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProblemsUsersMet,
    ::testing::Values(
        MetCase{"SeriesSumsBeyondADouble", Kind::SeriesI, "", "2\rI1\r1e308\r1e308\r",
                {{19, 58, "     --- "}, {11, 46, "    --- "}, {13, 46, "    --- "}, {14, 67, "    --- "},
                 {11, 67, "    --- "}},
                1},
        MetCase{"SeriesShorterValuesOverLongerOnes", Kind::SeriesV, "4\rV10m\r1.11M\r1.11M\r1.11M\r1.11M\r",
                "V25m\r1\r2\r3\r4\r", {{8, 10, "250.00mV "}, {13, 46, " 25.00mV"}, {16, 46, "100.00mV"},
                                       {11, 67, "  6.25mW"}, {19, 58, "  10.000Ω"}, {8, 58, "250.00mV "}},
                0},
        MetCase{"ParallelAmpsAndWattsStayInTheirRooms", Kind::Parallel, "", "2\r600\r.001\r.001\r",
                {{7, 55, "360.00MW"}, {7, 69, "600.00kA"}, {7, 77, " "}, {11, 62, "  0.500mΩ"},
                 {12, 62, "1.200E6A"}, {13, 62, "720.00MW"}, {6, 14, "1.00mΩ"}},
                0},
        MetCase{"ParallelTotalFreeOfTheNoise", Kind::Parallel, "", "2\r12\r1k\r4k\r", {{11, 62, " 800.000Ω"}}, 0},
        MetCase{"ParallelAtZeroVolts", Kind::Parallel, "2\r12\r100\r300\r", "0\r100\r300\r",
                {{11, 62, "  75.000Ω"}, {12, 62, "  0.00nA"}, {13, 62, "  0.00nW"}},
                0},
        // The half once added to the fifth decimal of V put 0.000005 / I ohms
        // on Rt: 1 µV at 1 nA read 6 kΩ, Rx 5.9 kΩ, VR2 5.90 µV of a 1 µV source.
        MetCase{"SeriesRxAtNanoamps", Kind::SeriesRx, "", "2\rR1u\r1n\r100\r",
                {{19, 58, "  1.000kΩ"}, {16, 41, " 900.000Ω"}, {14, 46, "900.00nV"}}, 0},
        // Rx as a difference of single-precision sums kept five true digits;
        // 319 / 806e-9 less 395008870 is 772767.717 Ω.
        MetCase{"SeriesRxAsADifferenceOfLargeSums", Kind::SeriesRx, "", "3\rR319\r806n\r8.87k\r395M\r",
                {{17, 41, "772.767kΩ"}}, 0},
        MetCase{"LrTimeRoundsIntoTheNextUnit", Kind::LR, "", "10\r9\r3m\r3\r", {{11, 65, "  1.000 ms"}}, 0},
        MetCase{"RcNegativeSource", Kind::RC, "", "-5\r1k\r1u\r1\r", {{9, 49, "  -3.16V"}, {10, 22, "  -3.16V"}}, 0},
        // Below single precision, which made it unknown, and shown now.
        MetCase{"SeriesParallelCurrentBelowSinglePrecision", Kind::SeriesParallel, "", "1n\r3e38\r100\r100\r",
                {{11, 42, "  1.00nV"}, {11, 56, "3.3E-48A"}, {17, 63, "3.3E-48A"}, {15, 63, "3.000E38Ω"}},
                0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace voltrix
