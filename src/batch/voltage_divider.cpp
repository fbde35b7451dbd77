// The other resistor of a divider, and its nearest pairs of standard parts.
#include "batch/voltage_divider.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "batch/exact_quotient.h"
#include "console/typed_decimals.h"

namespace voltrix {
namespace {

// A standard value, as a double and as its decimal.
struct StandardValue {
  double ohms;
  ExactDecimal exact;
};

// The values of `series` from 1 Ω to 10 MΩ, rising: seven decades and 10 MΩ.
std::vector<StandardValue> standard_values(ESeries series) {
  std::vector<StandardValue> values;
  for (int decade = 0; decade <= 6; ++decade) {
    for (const int d : series_digits(series)) {
      // As nearest_standard forms them: 1.2 Ω is 12 / 10, not 12 × 0.1, the
      // double whose shortest decimal is the part's.
      const double ohms = decade == 0 ? d / 10.0 : d * std::pow(10.0, decade - 1);
      values.push_back({ohms, typed_decimal(ohms)});
    }
  }
  values.push_back({1e7, typed_decimal(1e7)});
  return values;
}

const std::vector<StandardValue>& values_of(ESeries series) {
  static const std::vector<StandardValue> e12 = standard_values(ESeries::E12);
  static const std::vector<StandardValue> e24 = standard_values(ESeries::E24);
  return series == ESeries::E12 ? e12 : e24;
}

// The sign of a − b: -1, 0 or 1.
int compare(const ExactDecimal& a, const ExactDecimal& b) {
  const ExactDecimal d = a - b;
  if (d.digits.empty()) return 0;
  return d.negative ? -1 : 1;
}

ExactDecimal magnitude(ExactDecimal d) {
  d.negative = false;
  return d;
}

// Which of the parts p and q lies nearer `given` on a scale of ratios (the
// larger of p / given and given / p is the smaller): -1 for p, 1 for q, 0 for
// neither.
int nearer(const ExactDecimal& p, const ExactDecimal& q, const ExactDecimal& given) {
  const int p_side = compare(p, given), q_side = compare(q, given);
  if (p_side >= 0 && q_side >= 0) return compare(p, q);
  if (p_side <= 0 && q_side <= 0) return compare(q, p);
  // On either side: p / given against given / q, or given / p against q / given.
  const int product = compare(p * q, given * given);
  return p_side > 0 ? product : -product;
}

// A pair of parts a (R1) and b (R2) with what decides between pairs: the
// output's miss, b ∙ Vin − Vout ∙ (a + b), over a + b (the miss of the output
// times Vin); a long double estimate of it with a bound on its error, and
// exactly where two estimates cannot tell.
struct Candidate {
  std::size_t a = 0, b = 0;
  long double miss = 0, bound = 0;
  std::optional<ExactDecimal> numerator, sum;  // exactly, once needed
};

class PairSearch {
 public:
  PairSearch(ESeries series, const DividerProblem& p, bool r1_given)
      : values_(values_of(series)),
        vin_(p.input.value),
        vout_(p.output.value),
        exact_vin_(typed_decimal(p.input.value)),
        exact_vout_(typed_decimal(p.output.value)),
        r1_given_(r1_given),
        given_known_((r1_given ? p.r1 : p.r2).known()),
        given_(typed_decimal((r1_given ? p.r1 : p.r2).value)) {}

  Candidate best() {
    // For each R2 part, the best R1 lies beside R2 ∙ (Vin − Vout) / Vout: the
    // output falls as R1 rises. Its neighbours, one more on either side for
    // the double's rounding.
    const long double ratio = (static_cast<long double>(vin_) - vout_) / vout_;
    std::optional<Candidate> best;
    for (std::size_t b = 0; b < values_.size(); ++b) {
      const long double ideal = values_[b].ohms * ratio;
      const auto above = std::lower_bound(values_.begin(), values_.end(), ideal,
                                          [](const StandardValue& v, long double x) { return v.ohms < x; });
      const std::size_t at = static_cast<std::size_t>(above - values_.begin());
      for (std::size_t a = at < 2 ? 0 : at - 2; a <= at + 1 && a < values_.size(); ++a) {
        Candidate c = candidate(a, b);
        if (!best || better(c, *best)) best = std::move(c);
      }
    }
    exact(*best);
    return *best;
  }

  const ExactDecimal& exact_part(std::size_t i) const { return values_[i].exact; }
  double part(std::size_t i) const { return values_[i].ohms; }

  // The candidate's miss exactly: fills in its numerator and sum.
  void exact(Candidate& c) const {
    if (c.numerator) return;
    c.sum = values_[c.a].exact + values_[c.b].exact;
    c.numerator = values_[c.b].exact * exact_vin_ - exact_vout_ * *c.sum;
  }

 private:
  Candidate candidate(std::size_t a, std::size_t b) const {
    Candidate c;
    c.a = a;
    c.b = b;
    const long double ra = values_[a].ohms, rb = values_[b].ohms, sum = ra + rb;
    c.miss = std::fabs(rb * vin_ - vout_ * sum) / sum;
    // The parts' doubles and the typed values' are within 2^-53 of their
    // decimals; the rest is long double's rounding.
    c.bound = 1e-14L * (rb * vin_ + vout_ * sum) / sum;
    return c;
  }

  // Whether c beats the best so far.
  bool better(Candidate& c, Candidate& best) const {
    if (c.miss - c.bound > best.miss + best.bound) return false;
    if (c.miss + c.bound < best.miss - best.bound) return true;
    exact(c);
    exact(best);
    // |n_c| / s_c against |n_best| / s_best.
    const int order = compare(magnitude(*c.numerator) * *best.sum, magnitude(*best.numerator) * *c.sum);
    if (order != 0) return order < 0;
    // Equally near Vout: the part on the given resistor's side nearest it,
    // then the larger parts.
    const std::size_t mine = r1_given_ ? c.a : c.b, theirs = r1_given_ ? best.a : best.b;
    if (given_known_ && mine != theirs) {
      const int side = nearer(values_[mine].exact, values_[theirs].exact, given_);
      if (side != 0) return side < 0;
    }
    if (mine != theirs) return mine > theirs;
    const std::size_t other = r1_given_ ? c.b : c.a, best_other = r1_given_ ? best.b : best.a;
    return other > best_other;
  }

  const std::vector<StandardValue>& values_;
  double vin_, vout_;
  ExactDecimal exact_vin_, exact_vout_;
  bool r1_given_, given_known_;
  ExactDecimal given_;
};

DividerPair nearest_pair(ESeries series, const DividerProblem& p, bool r1_given) {
  DividerPair pair;
  pair.series = series;
  PairSearch search(series, p, r1_given);
  const Candidate best = search.best();
  pair.r1 = search.part(best.a);
  pair.r2 = search.part(best.b);
  const bool given = p.input.known() && p.output.known();
  const ExactDecimal vin = typed_decimal(p.input.value), vout = typed_decimal(p.output.value);
  pair.output =
      evaluate([&] { return given ? exact_quotient(search.exact_part(best.b) * vin, *best.sum) : kUnknown; });
  pair.change = evaluate([&] { return given ? exact_quotient(*best.numerator, vout * *best.sum) : kUnknown; });
  return pair;
}

}  // namespace

DividerSolution solve_voltage_divider(const DividerProblem& problem) {
  DividerSolution s;
  s.problem = problem;
  s.r1_given = problem.r1.known();
  const Given& resistor = s.r1_given ? problem.r1 : problem.r2;
  const bool given = problem.input.known() && problem.output.known() && resistor.known();
  const ExactDecimal vin = typed_decimal(problem.input.value), vout = typed_decimal(problem.output.value);
  const ExactDecimal r = typed_decimal(resistor.value);
  // The resistors share Vin as the voltages across them: R1 / R2 = (Vin − Vout) / Vout.
  if (s.r1_given) {
    s.R1 = found(problem.r1.value);
    s.R2 = evaluate([&] { return given ? exact_quotient(r * vout, vin - vout) : kUnknown; });
  } else {
    s.R2 = found(problem.r2.value);
    s.R1 = evaluate([&] { return given ? exact_quotient(r * (vin - vout), vout) : kUnknown; });
  }
  s.e24 = nearest_pair(ESeries::E24, problem, s.r1_given);
  s.e12 = nearest_pair(ESeries::E12, problem, s.r1_given);
  return s;
}

std::vector<const char*> faults_met(const DividerSolution& s) {
  return faults_of({&s.R1, &s.R2, &s.e24.output, &s.e24.change, &s.e12.output, &s.e12.change});
}

}  // namespace voltrix
