// The mistakes of each kind of practice problem.
#include "practice/mistakes.h"
#include "practice/overloaded.h"

#include <cmath>
#include <optional>

#include "practice/practice_problem.h"

namespace voltrix {
namespace {

// A table's name taken apart: "VR2" is "VR" and 2; "Rtotal" is itself and 0.
struct NamePart {
  std::string stem;
  // Stays 0 when the name has no index; the branches that test k >= 1 use this to refuse a bare
  // "VR" or "PR".
  int number = 0;
};

// Walks back over the trailing digits, so an index of several digits stays whole: "VR12" stops at
// 2 and gives "VR" and 12.
NamePart parted(const std::string& name) {
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  // A name with no trailing digit, or made of nothing but digits, is returned whole with number 0,
  // so std::stoi below never gets an empty text.
  if (digits == name.size() || digits == 0) return {name, 0};
  return {name.substr(0, digits), std::stoi(name.substr(digits))};
}

std::string n(const char* stem, int k) { return stem + std::to_string(k); }

// "R1 + R2 + R3".
std::string sum_names(const char* stem, int count) {
  std::string out;
  for (int k = 1; k <= count; ++k) out += (k > 1 ? " + " : "") + n(stem, k);
  return out;
}

// Collects the rows for one quantity. Their order matters: mark_value stops at the first row the
// answer fits, so a row added earlier wins over a later one of nearly the same value.
class Table {
 public:
  void add(double value, std::string diagnosis) { mistakes_.push_back({value, std::move(diagnosis)}); }
  // A sum of `terms` that leaves out each in turn: "that leaves out VR2: ...".
  void leaving_one_out(const char* stem, const std::vector<double>& terms, const std::string& rule) {
    double total = 0;
    for (const double t : terms) total += t;
    // Terms 2, 3 and 5 add to 10 and give the rows 8, 7 and 5. The index counts from 0 and the
    // names from 1, hence j + 1.
    for (std::size_t j = 0; j < terms.size(); ++j) {
      add(total - terms[j], "that leaves out " + n(stem, static_cast<int>(j + 1)) + ": " + rule);
    }
  }
  // Callable only on an rvalue, because it moves the rows out and leaves the table spent;
  // mistakes_for calls it last, through std::move.
  std::vector<Mistake> mistakes() && { return std::move(mistakes_); }

 private:
  std::vector<Mistake> mistakes_;
};

// Keeps the order of the givens, so that element k - 1 is the resistor named Rk in the messages.
std::vector<double> values_of(const std::vector<Given>& given) {
  std::vector<double> values;
  for (const Given& g : given) values.push_back(g.value);
  return values;
}

void series_mistakes(const SeriesSolution& s, const NamePart& q, Table& t) {
  const int count = s.problem.resistors;
  std::vector<double> r;
  // Asks the solution for each resistance, so that r covers all `count` resistors; the givens
  // alone are summed separately where Rx is the unknown.
  for (int k = 1; k <= count; ++k) r.push_back(s.resistance(k));
  const double v = s.V.value, i = s.I.value, rt = s.Rt.value;
  const bool rx = s.problem.find == SeriesUnknown::Rx;
  const int k = q.number;
  if (q.stem == "Rtotal") {
    if (rx) {
      // With R1 = 100 and R2 = 200 given and Rt = 600, this row is 300, the total without Rx.
      double known = 0;
      for (const Given& g : s.problem.resistances) known += g.value;
      t.add(known, "that is the given resistors alone: Rt = V ÷ I takes in Rx as well");
    } else {
      t.leaving_one_out("R", r, "in series every resistance adds to Rt");
    }
  } else if (q.stem == "IT") {
    // One row for each resistor taken as if it were alone: 12 V over 100 and 200 ohms gives 0.12
    // and 0.06, where the right current is 0.04.
    for (int j = 1; j <= count; ++j) {
      t.add(v / r[static_cast<std::size_t>(j - 1)],
            "that is V ÷ " + n("R", j) + ": the current meets every resistor, I = V ÷ Rt");
    }
    t.add(v * rt, "that is V ∙ Rt: Ohm's law gives I = V ÷ Rt");
  } else if (q.stem == "V") {
    std::vector<double> drops;
    for (const double rk : r) drops.push_back(i * rk);
    t.leaving_one_out("VR", drops, "the drops across all the resistors add up to V");
    t.add(i / rt, "that is I ÷ Rt: V = I ∙ Rt");
  } else if (q.stem == "Rx") {
    double known = 0;
    for (const Given& g : s.problem.resistances) known += g.value;
    t.add(v / i, "that is V ÷ I, the whole Rt: take the other resistors from it");
    t.add(v / i + known, "that adds the other resistors: Rx = V ÷ I − (" + sum_names("R", count - 1) + ")");
  } else if (q.stem == "VR" && k >= 1 && k <= count) {
    const double rk = r[static_cast<std::size_t>(k - 1)];
    t.add(v, "that is the whole supply voltage: in series each resistor takes its share, " + n("VR", k) + " = I ∙ " +
                 n("R", k));
    // With two equal resistors this equals the right drop. Such rows may be added freely, since
    // mark_value passes over any that lie within 2 % of the exact value.
    t.add(v - i * rk, "that is the drop across the other resistors: " + n("VR", k) + " = I ∙ " + n("R", k));
  } else if (q.stem == "PR" && k >= 1 && k <= count) {
    const double rk = r[static_cast<std::size_t>(k - 1)];
    t.add(v * i, "that is the total power: " + n("PR", k) + " = I ∙ " + n("VR", k));
    t.add(v * v / rk, "that is V² ÷ " + n("R", k) + ", the whole supply voltage across " + n("R", k) + ": " +
                          n("PR", k) + " = I ∙ " + n("VR", k));
  } else if (q.stem == "PT") {
    std::vector<double> powers;
    // The current is the same in every resistor, so each power is I² ∙ R and no single drop is
    // needed.
    for (const double rk : r) powers.push_back(i * i * rk);
    t.leaving_one_out("PR", powers, "the powers of all the resistors add up to Pt");
  }
}

void parallel_mistakes(const ParallelSolution& s, const NamePart& q, Table& t) {
  const std::vector<double> r = values_of(s.problem.resistances);
  const int count = static_cast<int>(r.size());
  const double vs = s.problem.volts.value;
  double series_total = 0, conductance = 0;
  // Both totals are gathered in one pass: the plain sum serves the rows that treat the circuit as
  // series, the sum of reciprocals those for Rt, a branch current and a branch power.
  for (const double rk : r) {
    series_total += rk;
    conductance += 1 / rk;
  }
  const std::string series = sum_names("R", count);
  const int k = q.number;
  if (q.stem == "Rtotal") {
    t.add(series_total, "that is " + series + ": in parallel the reciprocals add");
    t.add(conductance, "that is 1/R1 + 1/R2" + std::string(count > 2 ? " + …" : "") +
                           ", the conductance: Rt is its reciprocal");
    for (int j = 1; j <= count; ++j) {
      // Takes one reciprocal out before inverting, which leaving_one_out cannot do as it subtracts
      // from a plain sum. For 100, 200 and 200 ohms the conductance is 0.02, and without R1 the
      // row is 1 ÷ 0.01 = 100.
      t.add(1 / (conductance - 1 / r[static_cast<std::size_t>(j - 1)]),
            "that leaves out " + n("R", j) + ": the reciprocals of all the resistors add");
    }
  } else if (q.stem == "Itotal") {
    t.add(vs / series_total, "that is Vs ÷ (" + series + "): in parallel the reciprocals add");
    std::vector<double> currents;
    for (const double rk : r) currents.push_back(vs / rk);
    t.leaving_one_out("IR", currents, "the branch currents add up to It");
  } else if (q.stem == "Ptotal") {
    t.add(vs * vs / series_total, "that is Vs² ÷ (" + series + "): in parallel the reciprocals add");
    std::vector<double> powers;
    for (const double rk : r) powers.push_back(vs * vs / rk);
    t.leaving_one_out("PR", powers, "the branch powers add up to Pt");
  } else if (q.stem == "IR" && k >= 1 && k <= count) {
    t.add(vs * conductance, "that is the total current: each branch takes " + n("IR", k) + " = Vs ÷ " + n("R", k));
    t.add(r[static_cast<std::size_t>(k - 1)] / vs, "that is " + n("R", k) + " ÷ Vs: " + n("IR", k) + " = Vs ÷ " +
                                                       n("R", k));
  } else if (q.stem == "PR" && k >= 1 && k <= count) {
    t.add(vs * vs * conductance, "that is the total power: " + n("PR", k) + " = Vs² ÷ " + n("R", k));
  }
}

void series_parallel_mistakes(const SeriesParallelSolution& s, const NamePart& q, Table& t) {
  // Reads the first three elements without a check, so the problem must carry R1, R2 and R3 in
  // that order.
  const std::vector<double> r = values_of(s.problem.resistances);
  const double vs = s.problem.volts.value, r1 = r[0], r2 = r[1], r3 = r[2];
  // Works the circuit out from the givens: 12 V with three resistors of 100 ohms gives rp = 50, rt
  // = 150 and it = 0.08, so VR1 is 8 and VR2 and VR3 are 4.
  const double rp = 1 / (1 / r2 + 1 / r3), rt = r1 + rp, it = vs / rt;
  const int k = q.number;
  if (q.stem == "Rtotal") {
    t.add(r1 + r2 + r3, "that is R1 + R2 + R3: R2 and R3 are in parallel, so their reciprocals add");
    t.add(rp, "that is R2 ∥ R3 alone: R1 is in series with it");
    t.add(1 / (1 / r1 + 1 / r2 + 1 / r3), "that puts all three in parallel: R1 is in series with R2 ∥ R3");
  } else if (q.stem == "Itotal") {
    t.add(vs / (r1 + r2 + r3), "that is Vs ÷ (R1 + R2 + R3): R2 and R3 are in parallel");
    t.add(vs / r1, "that is Vs ÷ R1: the current meets R1 and then R2 ∥ R3");
    t.add(vs / rp, "that is Vs ÷ (R2 ∥ R3): R1 is in series with the pair");
  } else if (q.stem == "VR" && k == 1) {
    t.add(vs, "that is the whole supply voltage: R1 takes only its share, VR1 = It ∙ R1");
    t.add(it * rp, "that is the drop across the pair: VR1 = It ∙ R1");
  } else if (q.stem == "VR" && (k == 2 || k == 3)) {
    t.add(vs, "that is the whole supply voltage: R1 takes its share first, " + n("VR", k) + " = Vs − VR1");
    t.add(it * r1, "that is the drop across R1: the pair takes Vs − VR1");
  } else if (q.stem == "IR" && k == 1) {
    // R1 carries the whole current, so its wrong value is the one Itotal has for the same slip.
    t.add(vs / r1, "that is Vs ÷ R1: the current meets R1 and then R2 ∥ R3");
  } else if (q.stem == "IR" && (k == 2 || k == 3)) {
    t.add(it, "that is the whole current It: it divides between R2 and R3");
    // With 12 V and three resistors of 100 ohms this row is 0.12, while the 4 V really across the
    // pair drives 0.04.
    t.add(vs / r[static_cast<std::size_t>(k - 1)],
          "that is Vs ÷ " + n("R", k) + ": only VR2 lies across " + n("R", k));
  } else if (q.stem == "PR" && k >= 1 && k <= 3) {
    t.add(vs * vs / r[static_cast<std::size_t>(k - 1)], "that is Vs² ÷ " + n("R", k) +
                                                            ", the whole supply voltage across " + n("R", k) + ": " +
                                                            n("PR", k) + " = " + n("VR", k) + " ∙ " + n("IR", k));
  } else if (q.stem == "Ptotal") {
    // R2 and R3 share this one voltage, so their powers are vp² ÷ R, while that of R1 comes from
    // the total current.
    const double vp = it * rp;
    t.leaving_one_out("PR", {it * it * r1, vp * vp / r2, vp * vp / r3}, "the powers of all three add up to Pt");
  }
}

// Serves both circuits: p.rc tells whether x is a capacitance or an inductance, and with it which
// formula gives τ.
void time_constant_mistakes(const TimeConstantSolution& s, const NamePart& q, Table& t) {
  const TimeConstantProblem& p = s.problem;
  const double vs = p.volts.value, r = p.resistance.value, x = p.reactance.value;
  const double tau = p.rc ? r * x : x / r, imax = vs / r;
  const int k = q.number;
  const std::string line = std::to_string(k);
  if (q.stem == "τ") {
    if (p.rc) {
      t.add(r / x, "that is R ÷ C: τ = R ∙ C");
      t.add(x / r, "that is C ÷ R: τ = R ∙ C");
    } else {
      t.add(r / x, "that is R ÷ L: τ = L ÷ R");
      t.add(x * r, "that is L ∙ R: τ = L ÷ R");
    }
  } else if (q.stem == "Imax") {
    t.add(r / vs, "that is R ÷ Vs: Imax = Vs ÷ R");
    t.add(vs * r, "that is Vs ∙ R: Imax = Vs ÷ R");
  } else if (q.stem == "t" && k >= 2) {
    t.add(tau, "that is τ, one time constant: " + n("t", k) + " = " + line + " ∙ τ");
  } else if ((q.stem == "Vc" || q.stem == "IL") && k >= 1) {
    const bool rc = q.stem == "Vc";
    // The final value of the curve: Vs for the capacitor's voltage, Imax for the coil's current.
    // All the rows below scale from it.
    const double top = rc ? vs : imax;
    const std::string formula = n(q.stem.c_str(), k) + " = " + (rc ? "Vs" : "Imax") + " ∙ (1 − e^(−" + line + "))";
    // The part still missing after k time constants: for k = 1 it is 0.368 of the top, where the
    // right value is 0.632.
    t.add(top * std::exp(-k), std::string(rc ? "that is what is still to charge: " : "that is what is still to rise: ") +
                                  formula);
    // At k = 1 the value after one time constant is the right one, so the row is added only from 2
    // on.
    if (k >= 2) {
      t.add(top * (1 - std::exp(-1.0)),
            "that is the " + std::string(rc ? "voltage" : "current") + " after one time constant: " + formula);
    }
    // The curve closes in on this value: at k = 3 it is about 5 % above the right one and can be
    // named, but from k = 4 it is within 2 % and mark_value skips it.
    t.add(top, rc ? "that is the whole supply voltage, which the capacitor only nears: " + formula
                  : "that is Imax, the current it rises toward: " + formula);
  }
}

// The prefixes of the units, a thousand apart, from pico (-4) to giga (3).
const char* prefix_of(int group) {
  static const char* const prefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G"};
  // Null outside the table, so callers must test the result before making a string of it; for
  // group 0 the prefix is an empty text, not null.
  return group >= -4 && group <= 3 ? prefixes[group + 4] : nullptr;
}

// The right value read in a unit a thousand or a million times off: typed as
// A where it is mA, 10^3 times the value.
void prefix_mistakes(const SolvedQuantity& q, Table& t) {
  const double x = q.value.value;
  // Rounding down keeps the number before the prefix between 1 and 1000: 0.0047 has log10 of about
  // -2.33, a third of it is -0.78, and the group is -1, milli.
  const int group = static_cast<int>(std::floor(std::log10(std::fabs(x)) / 3));
  const char* right = prefix_of(group);
  if (right == nullptr) return;
  // For 0.0047 A the first row is 4.7, "this is mA, not A", and the second 0.0000047, "not µA".
  // Thousands come before millions, and a shift that leaves the table is passed over.
  for (const int shift : {1, -1, 2, -2}) {
    const char* typed = prefix_of(group + shift);
    if (typed == nullptr) continue;
    const std::string unit(unit_symbol(q.measure));
    t.add(x * std::pow(1000.0, shift),
          "check the prefix: this is " + std::string(right) + unit + ", not " + std::string(typed) + unit);
  }
}

}  // namespace

std::vector<Mistake> mistakes_for(const SolvedProblem& solved, std::string_view name) {
  const std::optional<SolvedQuantity> q = solved_quantity(solved, name);
  // An unknown name or a quantity without a value has no right answer to go wrong from, so the
  // list is empty.
  if (!q || !q->value.known()) return {};
  // Uses the table's spelling, not the caller's: the stems are compared exactly, and a name given
  // as "it" must arrive as "IT".
  const NamePart part = parted(q->name);
  Table t;
  // Exactly one handler runs, by the kind of circuit solved; a solution still empty
  // (std::monostate) adds nothing.
  std::visit(overloaded{
                 [](const std::monostate&) {},
                 [&](const SeriesSolution& s) { series_mistakes(s, part, t); },
                 [&](const ParallelSolution& s) { parallel_mistakes(s, part, t); },
                 [&](const SeriesParallelSolution& s) { series_parallel_mistakes(s, part, t); },
                 [&](const TimeConstantSolution& s) { time_constant_mistakes(s, part, t); },
             },
             solved);
  // Added last, so that a mistake in the circuit's own rules is named before a slip of prefix when
  // both fit the answer.
  prefix_mistakes(*q, t);
  return std::move(t).mistakes();
}

}  // namespace voltrix
