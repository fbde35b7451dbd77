// The technician's jobs of `voltrix solve`: one resistor (ohms, every pair of
// given quantities), an LED's series resistor (led) and a voltage divider
// (divider). For random problems of technicians' values, every text of the
// table is held against the exact result, worked out here in rational
// arithmetic (GMP) of the decimals as typed: the found quantities, the power
// rating, the nearest parts with the current each gives, and the divider's
// pairs, found by trying every pair of the series. Then the working: every
// line, read from the digits it prints (working_reader.h), gives the result
// it prints.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/batch_solvers.h"
#include "batch/exact_results.h"
#include "batch/problem_request.h"
#include "batch/report_output.h"
#include "batch/working_reader.h"
#include "support/hunt.h"

namespace voltrix::testing {
namespace {

using namespace exact;

// The square root of an exact value, to 512 bits: far finer than any
// display's digit or the guard's rounding.
mpq_class root(const mpq_class& x) {
  mpf_class f(x, 512);
  f = sqrt(f);
  return mpq_class(f);
}

enum class Job { Ohms, Led, Divider };

// A job with the exact value of each quantity, and the names its table must
// not have (a series with no part for the resistance).
struct ExactJob {
  std::vector<std::string> batch;
  std::map<std::string, Truth> truths;
  std::set<std::string> absent;
};

const mpq_class kTiny(1, 1000000000);

class JobDrawer {
 public:
  explicit JobDrawer(std::uint64_t seed) : typist_(seed) {}
  int below(int n) { return typist_.below(n); }

  ExactJob job(Job kind) {
    ExactJob j;
    switch (kind) {
      case Job::Ohms: ohms(j); break;
      case Job::Led: led(j); break;
      case Job::Divider: divider(j); break;
    }
    return j;
  }

 private:
  mpq_class value(ExactJob& j, const std::string& option, EntryKind kind, const mpq_class& low, const mpq_class& high) {
    const std::string t = typist_.text(kind, 0, low, high);
    j.batch.insert(j.batch.end(), {option, t});
    return exact_typed(t, kind);
  }
  static void truth(ExactJob& j, const std::string& name, const std::string& unit, Rule rule, const mpq_class& exact,
                    Slack slack = {}) {
    j.truths[name] = {unit, rule, exact, slack};
  }

  // The parts of both series for `r`, with the current across `v` and its
  // change against `i`, named after `current` ("I", "IF").
  static void parts(ExactJob& j, const mpq_class& r, const mpq_class& v, const mpq_class& i,
                    const std::string& current) {
    for (const bool e24 : {true, false}) {
      const std::string series = e24 ? "E24" : "E12";
      bool clear = true;
      const std::optional<mpq_class> part = standard_part(r, e24, clear);
      if (!clear) continue;
      if (!part) {
        j.absent.insert(series);
        continue;
      }
      truth(j, series, "Ω", Rule::Truncated, *part);
      truth(j, current + "(" + series + ")", "A", Rule::Rounded, v / *part);
      truth(j, "change(" + series + ")", "%", Rule::Rounded, (v / *part - i) / i, Slack{1e-11, 1e-11});
    }
  }

  void ohms(ExactJob& j) {
    j.batch = {"ohms"};
    // Two of the four, each pair as often.
    const int pair = below(6);
    const bool gv = pair < 3, gi = pair == 0 || pair == 3 || pair == 4, gr = pair == 1 || pair == 3 || pair == 5;
    mpq_class v, i, r, p;
    if (gv) v = value(j, "--volts", EntryKind::Value, kTiny, 10000);
    if (gi) i = value(j, "--current", EntryKind::Value, kTiny, 100);
    if (gr) r = value(j, "--ohms", EntryKind::Ohms, kTiny, power_of_ten(9));
    if (!gv + !gi + !gr == 2) p = value(j, "--watts", EntryKind::Value, kTiny, 10000);
    if (gv && gi) {
      r = v / i;
      p = v * i;
    } else if (gv && gr) {
      i = v / r;
      p = v * v / r;
    } else if (gv) {
      i = p / v;
      r = v * v / p;
    } else if (gi && gr) {
      v = i * r;
      p = i * i * r;
    } else if (gi) {
      v = p / i;
      r = p / (i * i);
    } else {
      v = root(p * r);
      i = root(p / r);
    }
    truth(j, "V", "V", Rule::Rounded, v);
    truth(j, "I", "A", Rule::Rounded, i);
    truth(j, "R", "Ω", gr ? Rule::Rounded : Rule::Truncated, r);  // given: its echo, rounded
    truth(j, "P", "W", Rule::Rounded, p);
    truth(j, "rating(R)", "W", Rule::Rating, p);
    parts(j, r, v, i, "I");
  }

  void led(ExactJob& j) {
    j.batch = {"led"};
    std::string vs_text, vf_text;
    mpq_class vs, vf;
    do {
      vs_text = typist_.text(EntryKind::Value, 0, kTiny, 1000);
      vf_text = typist_.text(EntryKind::Value, 0, kTiny, 1000);
      vs = exact_typed(vs_text, EntryKind::Value);
      vf = exact_typed(vf_text, EntryKind::Value);
    } while (vf >= vs);
    j.batch.insert(j.batch.end(), {"--volts", vs_text, "--forward", vf_text});
    const mpq_class i = value(j, "--current", EntryKind::Value, kTiny, 10);
    const mpq_class vr = vs - vf, r = vr / i;
    truth(j, "VS", "V", Rule::Rounded, vs);
    truth(j, "VF", "V", Rule::Rounded, vf);
    truth(j, "IF", "A", Rule::Rounded, i);
    truth(j, "VR", "V", Rule::Rounded, vr);
    truth(j, "R", "Ω", Rule::Truncated, r);
    truth(j, "PR", "W", Rule::Rounded, vr * i);
    truth(j, "rating(R)", "W", Rule::Rating, vr * i);
    parts(j, r, vr, i, "IF");
  }

  void divider(ExactJob& j) {
    j.batch = {"divider"};
    std::string in_text, out_text;
    mpq_class vin, vout;
    do {
      in_text = typist_.text(EntryKind::Value, 0, kTiny, 1000);
      out_text = typist_.text(EntryKind::Value, 0, kTiny, 1000);
      vin = exact_typed(in_text, EntryKind::Value);
      vout = exact_typed(out_text, EntryKind::Value);
    } while (vout >= vin);
    j.batch.insert(j.batch.end(), {"--volts", in_text, "--out", out_text});
    const bool r1_given = below(2) == 0;
    const mpq_class given = value(j, r1_given ? "--r1" : "--r2", EntryKind::Ohms, kTiny, power_of_ten(9));
    truth(j, "Vin", "V", Rule::Rounded, vin);
    truth(j, "Vout", "V", Rule::Rounded, vout);
    truth(j, r1_given ? "R1" : "R2", "Ω", Rule::Rounded, given);
    truth(j, r1_given ? "R2" : "R1", "Ω", Rule::Truncated,
          r1_given ? mpq_class(given * vout / (vin - vout)) : mpq_class(given * (vin - vout) / vout));
    for (const bool e24 : {true, false}) {
      const std::string series = e24 ? "E24" : "E12";
      const auto [a, b] = best_pair(standard_values(e24), vin, vout, given, r1_given);
      const mpq_class output = vin * b / (a + b);
      truth(j, "R1(" + series + ")", "Ω", Rule::Truncated, a);
      truth(j, "R2(" + series + ")", "Ω", Rule::Truncated, b);
      truth(j, "Vout(" + series + ")", "V", Rule::Rounded, output);
      truth(j, "change(" + series + ")", "%", Rule::Rounded, (output - vout) / vout, Slack{1e-11, 1e-11});
    }
  }

  // Every pair (R1, R2) of `values`: the one whose output Vin ∙ R2 / (R1 + R2)
  // lies nearest Vout, exactly; of equally near ones, the one whose part on
  // the given side has the least max(part / given, given / part), then the
  // larger part there, then the larger other part. The pairs are sifted in
  // long double first and only the nearest few are compared exactly.
  static std::pair<mpq_class, mpq_class> best_pair(const std::vector<mpq_class>& values, const mpq_class& vin,
                                                   const mpq_class& vout, const mpq_class& given, bool r1_given) {
    const long double in = vin.get_d(), out = vout.get_d();
    std::vector<long double> ohms;
    for (const mpq_class& v : values) ohms.push_back(v.get_d());
    long double least = INFINITY;
    for (const long double a : ohms) {
      for (const long double b : ohms) least = std::min(least, std::fabs(in * b / (a + b) - out));
    }
    std::optional<std::pair<mpq_class, mpq_class>> best;
    mpq_class best_miss;
    const auto key = [&](const std::pair<mpq_class, mpq_class>& pair) {
      const mpq_class& mine = r1_given ? pair.first : pair.second;
      return mpq_class(std::max(mpq_class(mine / given), mpq_class(given / mine)));
    };
    for (std::size_t x = 0; x < values.size(); ++x) {
      for (std::size_t y = 0; y < values.size(); ++y) {
        if (std::fabs(in * ohms[y] / (ohms[x] + ohms[y]) - out) > least + 1e-12L * in) continue;
        const std::pair<mpq_class, mpq_class> pair{values[x], values[y]};
        const mpq_class miss = abs(vin * pair.second / (pair.first + pair.second) - vout);
        bool better = !best || miss < best_miss;
        if (best && miss == best_miss) {
          const mpq_class k = key(pair), best_k = key(*best);
          const mpq_class& mine = r1_given ? pair.first : pair.second;
          const mpq_class& theirs = r1_given ? best->first : best->second;
          const mpq_class& other = r1_given ? pair.second : pair.first;
          const mpq_class& best_other = r1_given ? best->second : best->first;
          better = k != best_k ? k < best_k : mine != theirs ? mine > theirs : other > best_other;
        }
        if (better) {
          best = pair;
          best_miss = miss;
        }
      }
    }
    return *best;
  }

  DecimalTypist typist_;
};

std::string command_of(const std::vector<std::string>& arguments) {
  std::string command = "voltrix solve";
  for (const std::string& a : arguments) command += " " + a;
  return command;
}

TEST(TechnicianJobs, EveryShownDigitIsTheExactResults) {
  const std::uint64_t seed = testing::hunt_seed(20241103);
  JobDrawer drawer(seed);
  const int problems = testing::problem_count(1500);
  for (int trial = 0; trial < problems; ++trial) {
    const ExactJob j = drawer.job(static_cast<Job>(trial % 3));
    SCOPED_TRACE(command_of(j.batch) + " (trial " + std::to_string(trial) + ", seed " + std::to_string(seed) + ")");
    const BatchRun run = run_solve(j.batch);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const Table table = read_table(run.out);
    for (const auto& [name, truth] : j.truths) {
      ASSERT_TRUE(table.shown.count(name)) << name << " missing from\n" << run.out;
      const std::string& text = table.shown.at(name);
      if (const auto why = judged(text, truth.unit, truth.rule, truth.exact, truth.slack)) {
        FAIL() << name << " shows \"" << text << "\" for " << truth.exact.get_d() << " (" << truth.exact
               << "): " << *why << "\n" << run.out;
      }
    }
    for (const std::string& name : j.absent) EXPECT_FALSE(table.shown.count(name)) << name << "\n" << run.out;
    if (::testing::Test::HasFailure()) return;
  }
}

// ---------------------------------------------------------------------------
// The working, checked from its own digits.

// Every line of the working of `report`, read by the working's independent
// reader (working_reader.h): each "=" holds to the last digit printed, each
// "≈" within the half digits of the values put in, the ratings against the
// power put in; a line it cannot read fails.
void expect_reproduces(const Report& report) {
  if (report.working.empty()) return;
  std::ostringstream text;
  write_text(report, text);
  const WorkingReading reading = WorkingReader().read(text.str());
  for (const std::string& why : reading.failures) ADD_FAILURE() << why << "\n" << text.str();
}

TEST(TechnicianJobs, EveryWorkedLineReproducesFromItsDigits) {
  const std::uint64_t seed = testing::hunt_seed(20241104);
  JobDrawer drawer(seed);
  const int problems = testing::problem_count(900);
  for (int trial = 0; trial < problems; ++trial) {
    std::vector<std::string> arguments = drawer.job(static_cast<Job>(trial % 3)).batch;
    arguments.push_back("--explain");
    SCOPED_TRACE(command_of(arguments));
    const ParsedCommand parsed = parse_solve_command(arguments);
    ASSERT_EQ(parsed.kind, ParsedCommand::Kind::Solve) << parsed.message;
    const std::optional<Report> report = solve_problem(parsed.request);
    ASSERT_TRUE(report);
    ASSERT_FALSE(report->working.steps.empty());
    expect_reproduces(*report);
    if (::testing::Test::HasFailure()) return;
  }
}

// The DC problems' rating steps reproduce too, with every other line.
TEST(TechnicianJobs, TheDcProblemsRatingsReproduce) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"series", "--find", "I", "--volts", "12", "1k", "2k2", "--explain"},
           {"series", "--find", "V", "--current", "25m", "100", "--", "100", "--explain"},
           {"series", "--find", "Rx", "--volts", "10", "--current", "3m", "1k", "1k", "--explain"},
           {"parallel", "--volts", "12", "100", "300", "4R7", "--explain"},
           {"parallel", "--volts", "5", "200", "400", "--explain"},
           {"series-parallel", "--volts", "12", "100", "200", "200", "--explain"},
       }) {
    SCOPED_TRACE(command_of(arguments));
    const std::optional<Report> report = solve_problem(parse_solve_command(arguments).request);
    ASSERT_TRUE(report);
    int ratings = 0;
    for (const WorkedStep& step : report->working.steps) ratings += step.quantity.rfind("rating(", 0) == 0;
    EXPECT_EQ(ratings, report->resistors);
    expect_reproduces(*report);
  }
}

// The jobs' findings: the answers the issue names, and the edges of the
// ratings and the parts.
struct JobCase {
  const char* name;
  std::vector<std::string> batch;
  std::map<std::string, std::string> shown;
  std::vector<std::string> notes;
};

void PrintTo(const JobCase& c, std::ostream* out) { *out << c.name; }

class JobCases : public ::testing::TestWithParam<JobCase> {};

TEST_P(JobCases, ShowTheirAnswer) {
  const JobCase& c = GetParam();
  const BatchRun run = run_solve(c.batch);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Table table = read_table(run.out);
  for (const auto& [name, text] : c.shown) {
    ASSERT_TRUE(table.shown.count(name)) << name << "\n" << run.out;
    EXPECT_EQ(table.shown.at(name), text) << name << "\n" << run.out;
  }
  EXPECT_EQ(table.notes, c.notes) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobCases,
    ::testing::Values(
        JobCase{"OhmsFrom12VAnd20mA",
                {"ohms", "--volts", "12", "--current", "20m"},
                {{"V", "12V"}, {"I", "20mA"}, {"R", "600.000Ω"}, {"P", "240.00mW"}, {"rating(R)", "1/2W"},
                 {"E24", "620Ω"}, {"I(E24)", "19.35mA"}, {"change(E24)", "-3.23%"}, {"E12", "560Ω"},
                 {"I(E12)", "21.43mA"}, {"change(E12)", "+7.14%"}},
                {}},
        // Twice 200 mW is 400 mW: 1/2 W.
        JobCase{"LedOf2VAt20mAFrom12V",
                {"led", "--volts", "12", "--forward", "2", "--current", "20m"},
                {{"VR", "10.00V"}, {"R", "500.000Ω"}, {"PR", "200.00mW"}, {"rating(R)", "1/2W"}, {"E24", "510Ω"},
                 {"IF(E24)", "19.61mA"}, {"E12", "470Ω"}, {"IF(E12)", "21.28mA"}},
                {}},
        // 5 V less 3.3 V is 1.7 V of the decimals, not of their doubles: a
        // part equal to the resistance changes nothing.
        JobCase{"LedDropOfTheDecimals",
                {"led", "--volts", "5", "--forward", "3.3", "--current", "20m"},
                {{"VR", "1.70V"}, {"R", "85.000Ω"}, {"E24", "82Ω"}, {"rating(R)", "1/8W"}},
                {}},
        // 0.3 / 0.1 is 2.9999999999999996 in doubles: the change of the 3 Ω
        // part is none, not the noise of that quotient.
        // 4.12 V less 3.3 V is 0.8200000000000003 in doubles.
        JobCase{"LedResistanceAPart",
                {"led", "--volts", "4.12", "--forward", "3.3", "--current", "10m"},
                {{"R", "82.000Ω"}, {"E24", "82Ω"}, {"change(E24)", "0.00%"}, {"E12", "82Ω"}, {"change(E12)", "0.00%"}},
                {}},
        JobCase{"OhmsPartEqualToTheResistance",
                {"ohms", "--volts", "0.3", "--current", "0.1"},
                {{"R", "3.000Ω"}, {"E24", "3Ω"}, {"change(E24)", "0.00%"}, {"E12", "3.3Ω"},
                 {"change(E12)", "-9.09%"}},
                {}},
        JobCase{"OhmsGivenPartChangesNothing",
                {"ohms", "--ohms", "4k7", "--watts", "250m"},
                {{"V", "34.28V"}, {"I", "7.29mA"}, {"E24", "4.7kΩ"}, {"change(E24)", "0.00%"}, {"rating(R)", "1/2W"}},
                {}},
        // Exactly 62.5 mW takes 1/8 W; exactly 2.5 W still 5 W.
        JobCase{"RatingOnItsEdge",
                {"ohms", "--volts", "2.5", "--current", "25m"},
                {{"P", "62.50mW"}, {"rating(R)", "1/8W"}},
                {}},
        JobCase{"FiveWattsAtTwoAndAHalf",
                {"ohms", "--watts", "2.5", "--ohms", "10"},
                {{"V", "5.00V"}, {"I", "500.00mA"}, {"rating(R)", "5W"}},
                {}},
        JobCase{"APowerResistor",
                {"ohms", "--volts", "12", "--ohms", "4R7"},
                {{"P", "30.638W"}, {"rating(R)", "power resistor"}},
                {"R takes 30.638W, more than 2.5W: choose a power resistor rated 61.277W or more, twice its power."}},
        JobCase{"OhmsBeyondTheSeries",
                {"ohms", "--volts", "100", "--current", "1u"},
                {{"R", "100.00MΩ"}},
                {"R lies above the E12 and E24 series (1Ω to 10MΩ, and their tolerance beyond): no standard part."}},
        JobCase{"DividerTo3V3From12V",
                {"divider", "--volts", "12", "--out", "3.3", "--r2", "10k"},
                {{"R1", "26.363kΩ"}, {"R1(E24)", "24.0kΩ"}, {"R2(E24)", "9.1kΩ"}, {"Vout(E24)", "3.30V"},
                 {"R1(E12)", "18.0kΩ"}, {"R2(E12)", "6.8kΩ"}},
                {}},
        // Half of Vin: every pair of equal parts is exact; the one at the
        // given 10 kΩ is taken.
        JobCase{"DividerEqualPartsAtTheGivenOne",
                {"divider", "--volts", "10", "--out", "5", "--r1", "10k"},
                {{"R2", "10.000kΩ"}, {"R1(E24)", "10.0kΩ"}, {"R2(E24)", "10.0kΩ"}, {"change(E24)", "0.00%"},
                 {"R1(E12)", "10.0kΩ"}, {"R2(E12)", "10.0kΩ"}},
                {}},
        JobCase{"DividerEqualPartsAtAnotherGivenOne",
                {"divider", "--volts", "10", "--out", "5", "--r2", "3k3"},
                {{"R1(E24)", "3.3kΩ"}, {"R2(E24)", "3.3kΩ"}},
                {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace voltrix::testing
