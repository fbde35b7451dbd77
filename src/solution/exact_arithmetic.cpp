// Rationals of exact decimals and their intervals.
#include "solution/exact_arithmetic.h"

#include <array>
#include <cmath>
#include <string_view>

namespace voltrix {
namespace {

// Calculates with fractions of exact decimals, and with intervals of such fractions where a value
// can only be enclosed. The fraction operators never round and never reduce, so digits grow with
// each operation. Interval results enclose every value their operands allow, and an operation
// without a usable result returns nullopt. rounds_to finally asks whether a whole interval rounds
// to a displayed number.
bool is_zero(const ExactDecimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// Zero is tested first because negated can leave the negative flag set on a zero.
int sign_of(const ExactDecimal& d) { return is_zero(d) ? 0 : d.negative ? -1 : 1; }

ExactDecimal negated(ExactDecimal d) {
  d.negative = !d.negative;
  return d;
}

const Ratio& lesser(const Ratio& a, const Ratio& b) { return compare(a, b) <= 0 ? a : b; }
const Ratio& greater(const Ratio& a, const Ratio& b) { return compare(a, b) >= 0 ? a : b; }

// e^−n for n = 1 to 10, the first 40 digits after the point (cut).
constexpr std::array<std::string_view, 10> kExpansions{
    "3678794411714423215955237701614608674458", "1353352832366126918939994949724844034076",
    "0497870683678639429793424156500617766316", "0183156388887341802937180212732412422119",
    "0067379469990854670966360484231484242488", "0024787521766663584230451674308166678915",
    "0009118819655545162080031360844092826264", "0003354626279025118388213891257808610193",
    "0001234098040866795494976366907300338260", "0000453999297624848515355915155605506102"};

}  // namespace

Ratio ratio_of(const ExactDecimal& d) { return Ratio{d, {false, "1", 0}}; }

// Cross-multiplying keeps the order only while both denominators are above zero. For 1/3 and 2/5
// it takes the sign of 5 − 6, giving −1.
int compare(const Ratio& a, const Ratio& b) { return sign_of(a.over * b.under - b.over * a.under); }

Ratio operator+(const Ratio& a, const Ratio& b) { return {a.over * b.under + b.over * a.under, a.under * b.under}; }

Ratio operator-(const Ratio& a) { return {negated(a.over), a.under}; }

Ratio operator-(const Ratio& a, const Ratio& b) { return a + -b; }

Ratio operator*(const Ratio& a, const Ratio& b) { return {a.over * b.over, a.under * b.under}; }

std::optional<Ratio> quotient(const Ratio& a, const Ratio& b) {
  const int sign = sign_of(b.over);
  if (sign == 0) return std::nullopt;
  Ratio q{a.over * b.under, a.under * b.over};
  // Moves the sign to the numerator, since compare relies on positive denominators: 1/2 by −3/4
  // gives 4/−6, then −4/6.
  if (sign < 0) q = {negated(q.over), negated(q.under)};
  return q;
}

Bounds exactly(const ExactDecimal& d) { return exactly(ratio_of(d)); }

Bounds exactly(const Ratio& r) { return {r, r}; }

Bounds operator+(const Bounds& a, const Bounds& b) { return {a.low + b.low, a.high + b.high}; }

// Negating reverses the order, so the ends change places: [1, 2] becomes [−2, −1].
Bounds operator-(const Bounds& a) { return {-a.high, -a.low}; }

Bounds operator-(const Bounds& a, const Bounds& b) { return a + -b; }

Bounds operator*(const Bounds& a, const Bounds& b) {
  if (a.exact() && b.exact()) return exactly(a.low * b.low);
  // With mixed signs any corner can be the extreme: [−2, 3] times [4, 5] gives −8, −10, 12 and 15,
  // hence [−10, 15].
  const Ratio p[] = {a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high};
  return {lesser(lesser(p[0], p[1]), lesser(p[2], p[3])), greater(greater(p[0], p[1]), greater(p[2], p[3]))};
}

std::optional<Bounds> quotient(const Bounds& a, const Bounds& b) {
  const Ratio zero;
  // A divisor interval that touches or spans zero has no bounded reciprocal.
  if (compare(b.low, zero) <= 0 && compare(b.high, zero) >= 0) return std::nullopt;
  // 1 / b, then a times it.
  const Ratio one = ratio_of({false, "1", 0});
  // The reciprocal swaps the ends: [2, 4] gives [1/4, 1/2]. Neither end is zero here, so both
  // quotients hold a value.
  const std::optional<Ratio> low = quotient(one, b.high), high = quotient(one, b.low);
  return a * Bounds{*low, *high};
}

// Answers only for a single value equal to 0, −1 and so on down to −10; other exponents give
// nullopt.
std::optional<Bounds> exponential(const Bounds& x) {
  if (!x.exact()) return std::nullopt;
  for (int n = 0; n <= static_cast<int>(kExpansions.size()); ++n) {
    if (compare(x.low, ratio_of({n > 0, std::to_string(n), 0})) != 0) continue;
    if (n == 0) return exactly(ExactDecimal{false, "1", 0});
    std::string digits(kExpansions[static_cast<std::size_t>(n - 1)]);
    // Dropping leading zeros keeps the value, because the exponent stays −40 whatever the digit
    // count.
    digits.erase(0, digits.find_first_not_of('0'));
    const ExactDecimal cut{false, digits, -40};
    // The digits are cut, not rounded, so the true value lies between them and one unit more in
    // the 40th place.
    return Bounds{ratio_of(cut), ratio_of(cut + ExactDecimal{false, "1", -40})};
  }
  return std::nullopt;
}

namespace {

// A decimal below (or above) √r: from the double's root, moved off it until
// its square is on the right side of r. Nothing where no double holds r.
std::optional<ExactDecimal> root_beside(const Ratio& r, bool above) {
  const double v = nearest_double(r.over) / nearest_double(r.under);
  if (!std::isfinite(v) || v < 0) return std::nullopt;
  if (v == 0) return ExactDecimal{};
  const double root = std::sqrt(v);
  // The exact comparison of squares decides, not the double; the offset grows tenfold until the
  // candidate lies on the wanted side.
  for (double off = 1e-15; off < 1e-3; off *= 10) {
    const ExactDecimal d = typed_decimal(root * (above ? 1 + off : 1 - off));
    const int side = compare(ratio_of(d * d), r);
    if (above ? side >= 0 : side <= 0) return d;
  }
  return std::nullopt;
}

}  // namespace

// The root rises with its argument, so each end is rooted separately and pushed outwards. An
// interval reaching below zero is refused, even if its upper end is positive.
std::optional<Bounds> square_root(const Bounds& x) {
  if (compare(x.low, Ratio{}) < 0) return std::nullopt;
  const std::optional<ExactDecimal> low = root_beside(x.low, false), high = root_beside(x.high, true);
  if (!low || !high) return std::nullopt;
  return Bounds{ratio_of(*low), ratio_of(*high)};
}

bool rounds_to(const Bounds& value, const ExactDecimal& shown, const ExactDecimal& unit) {
  const ExactDecimal half = unit * ExactDecimal{false, "5", -1};
  const Ratio below = ratio_of(shown - half), above = ratio_of(shown + half);
  // A tie rounds away from zero: to `shown` from below when it is above
  // zero, from above when it is below.
  const int sign = sign_of(shown);
  const int low = compare(value.low, below), high = compare(value.high, above);
  // Both ends must pass, so false can also mean the interval is too wide to decide. For 12.65 with
  // unit 0.01 it must lie from 12.645 up to, but excluding, 12.655; for −12.65 the end nearer zero
  // is the included one.
  return (sign > 0 ? low >= 0 : low > 0) && (sign < 0 ? high <= 0 : high < 0);
}

}  // namespace voltrix
