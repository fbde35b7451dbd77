// Practice problems drawn from their names.
#include "practice/problem_draw.h"
#include "practice/overloaded.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <span>
#include <string>

#include "console/cp437.h"
#include "engvalue/entry_rules.h"
#include "practice/splitmix64.h"
#include "shell/field_limits.h"
#include "solution/standard_resistors.h"

namespace voltrix {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
const EntryRule kSeriesVoltageRule{Quantity::Voltage, kSeriesVoltageLimit};
const EntryRule kSupplyVoltageRule{Quantity::Voltage, kSupplyVoltageLimit};
const EntryRule kSeriesCurrentRule{Quantity::Current, kSeriesCurrentLimit, true};
const EntryRule kResistanceRule{Quantity::Resistance};
const EntryRule kCapacitanceRule{Quantity::Capacitance, kNoLimit, true};
const EntryRule kInductanceRule{Quantity::Inductance, kNoLimit, true};

// Textbook values, as typed.
constexpr const char* kTextbookVolts[] = {"1.5", "3", "4.5", "5", "6", "9", "12", "15", "18", "24"};
constexpr const char* kTextbookAmps[] = {"1m", "2m", "2.5m", "5m", "10m", "20m", "25m", "50m", "100m"};
constexpr const char* kTextbookFarads[] = {"100n", "220n", "470n", "1u", "2.2u", "4.7u", "10u", "22u", "47u", "100u"};
constexpr const char* kTextbookHenries[] = {"10m", "22m", "47m", "100m", "220m", "470m", "1"};

// `significand` * 10^`exponent` as a student types it: the digits with the
// point and a prefix letter of `kind` placed so that the number reads 1 to
// 999 ("4.7k", "470u", "12"); "" where no letter of the field reaches.
std::string typed(std::uint64_t significand, int exponent, EntryKind kind) {
  if (significand == 0) return "";
  while (significand % 10 == 0) {
    significand /= 10;
    ++exponent;
  }
  const std::string digits = std::to_string(significand);
  const int whole = static_cast<int>(digits.size()) + exponent;  // digits before the point
  // The prefix's power of a thousand: 1 to 3 whole digits in its unit.
  const int group = static_cast<int>(std::floor((whole - 1) / 3.0));
  const int least = kind == EntryKind::Ohms ? 0 : -4, most = kind == EntryKind::Ohms ? 2 : 0;
  if (group < least || group > most) return "";
  static const char* const ohms_letters[] = {"", "k", "M"};
  static const char* const value_letters[] = {"p", "n", "u", "m", ""};
  const char* letter = kind == EntryKind::Ohms ? ohms_letters[group] : value_letters[group + 4];
  const int in_unit = whole - 3 * group;  // 1 to 3
  std::string text;
  if (in_unit >= static_cast<int>(digits.size())) {
    text = digits + std::string(static_cast<std::size_t>(in_unit) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<std::size_t>(in_unit)) + "." + digits.substr(static_cast<std::size_t>(in_unit));
  }
  return text + letter;
}

// `value` rounded to three significant digits, as typed.
std::string typed_to_three_digits(double value, EntryKind kind) {
  if (!(value > 0) || !std::isfinite(value)) return "";
  const int exponent = static_cast<int>(std::floor(std::log10(value))) - 2;
  const double significand = std::round(value / std::pow(10.0, exponent));
  return typed(static_cast<std::uint64_t>(significand), exponent, kind);
}

// A value of a problem from its text, read by its field's rule: unknown when
// the field refuses it or it takes more than the field's cells.
Given given(const std::string& text, const EntryRule& rule) {
  if (text.empty() || static_cast<int>(text.size()) > kValueFieldCells) return {kUnknown, text};
  const CheckedEntry checked = check_entry(utf8_to_cp437(text), rule);
  return {checked.accepted() ? checked.value : kUnknown, text};
}

class Draw {
 public:
  Draw(SplitMix64& random, PracticeLevel level) : random_(random), textbook_(level == PracticeLevel::Textbook) {}

  bool textbook() const { return textbook_; }
  SplitMix64& random() { return random_; }
  int between(int least, int most) { return random_.between(least, most); }

  // Two significant digits of the E12 (textbook) or E24 series.
  std::uint64_t part_digits() {
    return static_cast<std::uint64_t>(random_.pick(series_digits(textbook_ ? ESeries::E12 : ESeries::E24)));
  }
  // A part of the series: its two digits times 10^(one of the exponents).
  std::string part(int least_exponent, int most_exponent, EntryKind kind) {
    const std::uint64_t digits = part_digits();
    return typed(digits, between(least_exponent, most_exponent), kind);
  }
  // A resistor of the DC problems: 100 Ω to 82 kΩ (textbook), or 10 Ω to
  // 9.1 MΩ across k and M.
  std::string resistor() { return textbook_ ? part(1, 3, EntryKind::Ohms) : part(0, 5, EntryKind::Ohms); }
  std::vector<std::string> resistors(int n) {
    std::vector<std::string> r;
    for (int k = 0; k < n; ++k) r.push_back(resistor());
    return r;
  }
  // A supply or source voltage: a round one, or 100 mV to 91 V in two digits.
  std::string volts() {
    if (textbook_) return pick(kTextbookVolts);
    return part(-2, 0, EntryKind::Value);
  }
  // A current of two digits about `near` amperes (within a factor of ten).
  std::string amps_near(double near) {
    if (!(near > 0) || !std::isfinite(near)) return "";
    const std::uint64_t digits = part_digits();
    return typed(digits, static_cast<int>(std::floor(std::log10(near))) - 1 + between(0, 1), EntryKind::Value);
  }
  // A textbook text of `items` that `fits` takes; "" when none does.
  template <std::size_t N>
  std::string pick_fitting(const char* const (&items)[N], const std::function<bool(double)>& fits,
                           const EntryRule& rule) {
    std::vector<std::string> fitting;
    for (const char* item : items) {
      const Given g = given(item, rule);
      if (g.known() && fits(g.value)) fitting.push_back(item);
    }
    if (fitting.empty()) return "";
    return random_.pick(std::span<const std::string>(fitting));
  }
  template <std::size_t N>
  std::string pick(const char* const (&items)[N]) {
    return random_.pick(std::span<const char* const>(items));
  }

  // A source voltage to aim at: 1 V to 100 V, spread over the decades.
  double aimed_volts() { return std::pow(10.0, static_cast<double>(between(0, 200)) / 100.0); }

 private:
  SplitMix64& random_;
  bool textbook_;
};

std::vector<Given> given_resistors(const std::vector<std::string>& texts) {
  std::vector<Given> r;
  for (const std::string& t : texts) r.push_back(given(t, kResistanceRule));
  return r;
}

double sum_of(const std::vector<Given>& values) {
  double sum = 0;
  for (const Given& g : values) sum += g.value;
  return sum;
}

SeriesProblem draw_series(Draw& d) {
  SeriesProblem p;
  p.find = static_cast<SeriesUnknown>(d.between(0, 2));
  p.resistors = d.textbook() ? d.between(2, 3) : d.between(4, 5);
  switch (p.find) {
    case SeriesUnknown::V: {
      p.resistances = given_resistors(d.resistors(p.resistors));
      const double rt = sum_of(p.resistances);
      const std::string amps =
          d.textbook() ? d.pick_fitting(kTextbookAmps, [rt](double i) { return i * rt >= 1 && i * rt <= 50; },
                                        kSeriesCurrentRule)
                       : d.amps_near(d.aimed_volts() / rt);
      p.current = given(amps, kSeriesCurrentRule);
      break;
    }
    case SeriesUnknown::I:
      p.volts = given(d.volts(), kSeriesVoltageRule);
      p.resistances = given_resistors(d.resistors(p.resistors));
      break;
    case SeriesUnknown::Rx: {
      p.resistances = given_resistors(d.resistors(p.resistors - 1));
      const double known = sum_of(p.resistances);
      if (d.textbook()) {
        // Round V and I whose V / I leaves Rx a tenth of it or more.
        const std::string volts = d.pick(kTextbookVolts);
        p.volts = given(volts, kSeriesVoltageRule);
        const double v = p.volts.value;
        p.current = given(d.pick_fitting(kTextbookAmps,
                                         [v, known](double i) { return v / i >= known / 0.9 && v / i <= known * 20; },
                                         kSeriesCurrentRule),
                          kSeriesCurrentRule);
      } else {
        // A circuit of parts, its current in two digits and the voltage that
        // drives it to three.
        const double rt = known + given(d.resistor(), kResistanceRule).value;
        p.current = given(d.amps_near(d.aimed_volts() / rt), kSeriesCurrentRule);
        p.volts = given(typed_to_three_digits(p.current.value * rt, EntryKind::Value), kSeriesVoltageRule);
      }
      break;
    }
  }
  return p;
}

ParallelProblem draw_parallel(Draw& d) {
  ParallelProblem p;
  p.resistors = d.textbook() ? d.between(2, 3) : d.between(4, 5);
  p.volts = given(d.volts(), kSupplyVoltageRule);
  p.resistances = given_resistors(d.resistors(p.resistors));
  return p;
}

SeriesParallelProblem draw_series_parallel(Draw& d) {
  SeriesParallelProblem p;
  p.volts = given(d.volts(), kSupplyVoltageRule);
  p.resistances = given_resistors(d.resistors(3));
  return p;
}

TimeConstantProblem draw_time_constants(Draw& d, bool rc) {
  TimeConstantProblem p;
  p.rc = rc;
  p.volts = given(d.volts(), kSupplyVoltageRule);
  if (rc) {
    // 1 kΩ to 82 kΩ with round capacitors; or 100 Ω to 9.1 MΩ and 100 pF to 82 µF.
    p.resistance = given(d.textbook() ? d.part(2, 3, EntryKind::Ohms) : d.part(1, 5, EntryKind::Ohms),
                         kResistanceRule);
    p.reactance = given(d.textbook() ? d.pick(kTextbookFarads) : d.part(-11, -6, EntryKind::Value), kCapacitanceRule);
  } else {
    // 10 Ω to 820 Ω with round coils; or 1 Ω to 9.1 kΩ and 10 µH to 8.2 H.
    p.resistance = given(d.textbook() ? d.part(0, 1, EntryKind::Ohms) : d.part(-1, 2, EntryKind::Ohms),
                         kResistanceRule);
    p.reactance = given(d.textbook() ? d.pick(kTextbookHenries) : d.part(-6, -1, EntryKind::Value), kInductanceRule);
  }
  p.count = d.textbook() ? d.between(1, 5) : d.between(1, kTimeConstantsLimit);
  return p;
}

// The quantity of `solved` named `name`, as asked.
AskedQuantity asked(const SolvedProblem& solved, const std::string& name) {
  const std::optional<SolvedQuantity> q = solved_quantity(solved, name);
  return {q->name, q->measure, q->meaning};
}

// `count` names of `pool`, each once, in the pool's order.
std::vector<std::string> distinct(Draw& d, std::vector<std::string> pool, int count) {
  std::vector<std::string> chosen;
  std::vector<bool> taken(pool.size(), false);
  for (int i = 0; i < count && i < static_cast<int>(pool.size()); ++i) {
    std::size_t at = static_cast<std::size_t>(d.random().below(pool.size() - static_cast<std::size_t>(i)));
    for (std::size_t k = 0;; ++k) {
      if (taken[k]) continue;
      if (at == 0) {
        taken[k] = true;
        break;
      }
      --at;
    }
  }
  for (std::size_t k = 0; k < pool.size(); ++k) {
    if (taken[k]) chosen.push_back(pool[k]);
  }
  return chosen;
}

std::vector<std::string> per_resistor(const char* name, int n) {
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back(name + std::to_string(k));
  return names;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What the problem asks: one to three quantities of its table (two or three
// at the mixed level), the series problem's unknown first, the time
// constants' τ and the last line's value.
std::vector<AskedQuantity> draw_asked(Draw& d, const PracticeCircuit& circuit, const SolvedProblem& solved) {
  const int count = d.textbook() ? d.between(1, 3) : d.between(2, 3);
  std::vector<std::string> names;
  std::visit(overloaded{
                 [&](const SeriesProblem& p) {
                   names.push_back(p.find == SeriesUnknown::V ? "V" : p.find == SeriesUnknown::I ? "IT" : "Rx");
                   std::vector<std::string> pool =
                       joined(joined({"Rtotal"}, per_resistor("VR", p.resistors)), per_resistor("PR", p.resistors));
                   pool.push_back("PT");
                   names = joined(names, distinct(d, pool, count - 1));
                 },
                 [&](const ParallelProblem& p) {
                   names = distinct(
                       d, joined(joined(per_resistor("IR", p.resistors), per_resistor("PR", p.resistors)),
                                 {"Rtotal", "Itotal", "Ptotal"}),
                       count);
                 },
                 [&](const SeriesParallelProblem&) {
                   names = distinct(d, {"VR1", "VR2", "IR2", "IR3", "PR1", "PR2", "PR3", "Rtotal", "Itotal", "Ptotal"},
                                    count);
                 },
                 [&](const TimeConstantProblem& p) {
                   const std::string n = std::to_string(p.count);
                   names = {"τ", (p.rc ? "Vc" : "IL") + n};
                   // A line's time other than τ itself, or for L/R Imax.
                   if (count == 3 && (p.count >= 2 || !p.rc)) {
                     const bool time = p.count >= 2 && (p.rc || d.between(0, 1) == 0);
                     names.push_back(time ? "t" + std::to_string(d.between(2, p.count)) : "Imax");
                   }
                 },
             },
             circuit);
  std::vector<AskedQuantity> out;
  for (const std::string& name : names) out.push_back(asked(solved, name));
  return out;
}

bool known_values(const PracticeProblem& problem) {
  const std::vector<GivenValue> given = given_values(problem);
  return std::all_of(given.begin(), given.end(), [](const GivenValue& g) { return !is_unknown(g.value); });
}

// Where the table shows a quantity of this measure with three digits or more.
bool in_table_range(Measure measure, double value) {
  const double size = std::fabs(value);
  switch (measure) {
    case Measure::Volts: return size >= 1e-3 && size <= kSeriesVoltageLimit;
    case Measure::Amps: return size >= 1e-9 && size <= kSeriesCurrentLimit;
    case Measure::Watts: return size >= 1e-9 && size < 999;
    case Measure::Ohms: return size >= 1 && size <= 1e8;
    case Measure::Seconds: return size >= 1e-9 && size < 3600;
    default: break;
  }
  return false;
}

std::size_t faults_count(const SolvedProblem& solved) {
  return std::visit(overloaded{
                        [](const std::monostate&) -> std::size_t { return 1; },
                        [](const auto& s) -> std::size_t { return faults_met(s).size(); },
                    },
                    solved);
}

// A solved Rx that is a part of the circuit: within the standard parts' reach
// and a tenth (textbook) or a twentieth of the whole at least.
bool sound_series(const SeriesSolution& s, bool textbook) {
  if (!s.complete() || s.impossible) return false;
  if (s.problem.find != SeriesUnknown::Rx) return true;
  return s.e24.nearest.coverage == Coverage::Within && s.Rx.value >= s.Rt.value * (textbook ? 0.1 : 0.05);
}

bool fits(const PracticeProblem& problem, const SolvedProblem& solved, bool textbook) {
  if (!known_values(problem) || faults_count(solved) != 0) return false;
  if (const auto* s = std::get_if<SeriesSolution>(&solved); s && !sound_series(*s, textbook)) return false;
  for (const SolvedQuantity& q : solved_quantities(solved)) {
    if (!q.value.known() || !in_table_range(q.measure, q.value.value)) return false;
    // Round numbers for a textbook: no found voltage above 100 V, no current below 1 µA.
    if (textbook && q.measure == Measure::Volts && q.value.value > 100) return false;
    if (textbook && q.measure == Measure::Amps && q.value.value < 1e-6) return false;
  }
  return true;
}

PracticeCircuit draw_circuit(Draw& d, PracticeKind kind) {
  switch (kind) {
    case PracticeKind::Series: return draw_series(d);
    case PracticeKind::Parallel: return draw_parallel(d);
    case PracticeKind::SeriesParallel: return draw_series_parallel(d);
    case PracticeKind::RC: return draw_time_constants(d, true);
    case PracticeKind::LR: break;
  }
  return draw_time_constants(d, false);
}

// The seed of a name's stream: the kind, the level and the number apart.
std::uint64_t name_seed(const ProblemName& name) {
  return (static_cast<std::uint64_t>(name.kind) + 1) << 48 | (static_cast<std::uint64_t>(name.level) + 1) << 40 |
         name.number;
}

// Draws that do not fit go on to the next; the problems there are all fit
// long before this many (tests/practice holds every name to that).
constexpr int kMostDraws = 10000;

}  // namespace

PracticeProblem draw_problem(const ProblemName& name) {
  SplitMix64 random(name_seed(name));
  Draw d(random, name.level);
  PracticeProblem problem{name, SeriesProblem{}, {}};
  for (int attempt = 0; attempt < kMostDraws; ++attempt) {
    problem.circuit = draw_circuit(d, name.kind);
    const SolvedProblem solved = solve_practice(problem);
    if (!fits(problem, solved, d.textbook())) continue;
    problem.asked = draw_asked(d, problem.circuit, solved);
    break;
  }
  return problem;
}

std::vector<ProblemName> sheet_names(std::optional<PracticeKind> kind, PracticeLevel level, int count,
                                     std::uint64_t seed) {
  SplitMix64 random(seed);
  std::vector<ProblemName> names;
  // Every kind: each five problems have each kind once, in a drawn order.
  std::vector<PracticeKind> round;
  while (static_cast<int>(names.size()) < count) {
    if (!kind && round.empty()) {
      round.assign(std::begin(kPracticeKinds), std::end(kPracticeKinds));
      for (std::size_t i = round.size() - 1; i > 0; --i) {
        std::swap(round[i], round[static_cast<std::size_t>(random.below(i + 1))]);
      }
    }
    const PracticeKind k = kind ? *kind : round.back();
    const ProblemName name{k, level,
                           static_cast<std::uint32_t>(random.between(static_cast<int>(kFirstProblemNumber),
                                                                     static_cast<int>(kLastProblemNumber)))};
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    names.push_back(name);
    if (!kind) round.pop_back();
  }
  return names;
}

}  // namespace voltrix
