// The charging curve's data: the times under its axis, the formula with the
// values put in, its labels, and when there is no curve to draw.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/arith.h"
#include "timeconst/charging_curve.h"

namespace voltrix {
namespace {

// Checks charging_curve against numbers worked out here from the exponential law, and the axis's
// time text by itself. The builders rc and lr fill the quantities, times and values as a finished
// table would hold them; each curve test passes these on with a flag, true for RC and false for
// L/R, and reads back the labels, formula and fractions. The cases without a curve each lack one
// thing the drawing needs.
TEST(AxisTimeText, ThreeDigitsInTheUnitOfTheirSize) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Several cases sit at a change of unit: 999.4 s stays "999s", but 999.6 s would round to 1000
  // and so becomes 999.6 / 60 = "16.7min". Hours are the largest unit, so 3.6e6 s, or 1000 h,
  // takes an exponent.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1e-3, "1ms"},
      {4.7e-3, "4.7ms"},
      {3 * 4.7e-3, "14.1ms"},
      {470e-6, "470µs"},
      {999.7e-6, "1ms"},    // the unit follows the rounded digits
      {1.0 / 3 * 1e-3, "333µs"},
      {2.5, "2.5s"},
      {100, "100s"},
      {999.4, "999s"},
      {999.6, "16.7min"},
      {6000, "100min"},
      {60000, "16.7h"},
      {3.6e6, "1E3h"},
      {2.78e10, "7.72E6h"},
      {47e-12, "47ps"},
      {1e-9, "1ns"},
      {5e-15, "5E-15s"},
      {-2e-3, "-2ms"},
      {nan, "---"},
      {std::numeric_limits<double>::infinity(), "---"},
  };
  for (const auto& c : cases) EXPECT_EQ(axis_time_text(c.seconds), c.text) << c.seconds;
}

// A solved problem as its table leaves it: times and values at 1 to n.
struct CurveProblem {
  TimeConstantQuantities q;
  std::vector<double> times{kUnknown}, values{kUnknown};
};

CurveProblem rc(double vs, double r, double c, int n) {
  CurveProblem p;
  p.q.Vs = vs;
  p.q.R = r;
  p.q.X = c;
  p.q.n = n;
  for (int i = 1; i <= n; ++i) {
    p.times.push_back(i * r * c);
    p.values.push_back(vs * (1 - std::exp(-double(i))));
  }
  return p;
}

CurveProblem lr(double vs, double r, double l, int n) {
  CurveProblem p;
  p.q.Vs = vs;
  p.q.R = r;
  p.q.X = l;
  p.q.n = n;
  p.q.Imax = vs / r;
  for (int i = 1; i <= n; ++i) {
    p.times.push_back(i * l / r);
    p.values.push_back(vs / r * (1 - std::exp(-double(i))));
  }
  return p;
}

TEST(ChargingCurve, TheRcCurveOfTheWorkedExample) {
  const CurveProblem p = rc(10, 1000, 1e-6, 6);
  const ChargingCurve curve = charging_curve({true, p.q, p.times, p.values});
  EXPECT_TRUE(curve.drawable);
  EXPECT_EQ(curve.quantity, "Vc");
  EXPECT_EQ(curve.formula, "Vc = Vs ∙ (1 − e^(−t/τ)) = 10V ∙ (1 − e^(−t/1.000 ms))");
  EXPECT_EQ(curve.final_text, "10.00V");
  EXPECT_EQ(curve.zero_text, "0V");
  EXPECT_EQ(curve.time_labels, (std::vector<std::string>{"0", "1ms", "2ms", "3ms", "4ms", "5ms", "6ms"}));
  // An ASSERT, because the next lines index the list.
  ASSERT_EQ(curve.point_fractions.size(), 6u);
  EXPECT_NEAR(curve.point_fractions[0], 1 - std::exp(-1.0), 1e-12);
  EXPECT_EQ(curve.point_texts[0], "6.32V");
}

TEST(ChargingCurve, TheLrCurveRisesTowardImax) {
  const CurveProblem p = lr(10, 100, 10e-3, 3);
  const ChargingCurve curve = charging_curve({false, p.q, p.times, p.values});
  EXPECT_TRUE(curve.drawable);
  EXPECT_EQ(curve.quantity, "IL");
  EXPECT_EQ(curve.formula, "IL = Vs ÷ R ∙ (1 − e^(−t/τ)) = 10V ÷ 100Ω ∙ (1 − e^(−t/100.000 µs))");
  EXPECT_EQ(curve.final_text, "100.00mA");
  EXPECT_EQ(curve.zero_text, "0A");
  EXPECT_EQ(curve.time_labels, (std::vector<std::string>{"0", "100µs", "200µs", "300µs"}));
  EXPECT_EQ(curve.point_texts, (std::vector<std::string>{"63.21mA", "86.47mA", "95.02mA"}));
}

TEST(ChargingCurve, NoCurveWithoutATimeConstantOrAFinalValue) {
  // The final value is 0 V, so no point could be given as a fraction of it.
  const CurveProblem zero_volts = rc(0, 1000, 1e-6, 3);
  EXPECT_FALSE(charging_curve({true, zero_volts.q, zero_volts.times, zero_volts.values}).drawable);
  CurveProblem no_lines = rc(10, 1000, 1e-6, 0);
  EXPECT_FALSE(charging_curve({true, no_lines.q, no_lines.times, no_lines.values}).drawable);
  CurveProblem unknown_tau = lr(10, 100, 10e-3, 2);
  // R and X are still known here; unknown times alone are enough to prevent the curve.
  unknown_tau.times = {kUnknown, kUnknown, kUnknown};
  EXPECT_FALSE(charging_curve({false, unknown_tau.q, unknown_tau.times, unknown_tau.values}).drawable);
  CurveProblem unknown_imax = lr(10, 100, 10e-3, 2);
  unknown_imax.q.Imax = kUnknown;
  EXPECT_FALSE(charging_curve({false, unknown_imax.q, unknown_imax.times, unknown_imax.values}).drawable);
  // A negative supply still charges, toward its own value.
  const CurveProblem negative = rc(-5, 1000, 1e-6, 2);
  const ChargingCurve down = charging_curve({true, negative.q, negative.times, negative.values});
  EXPECT_TRUE(down.drawable);
  // Both values are negative, so the fraction is positive: -4.32 / -5 = 0.865.
  EXPECT_NEAR(down.point_fractions[1], 1 - std::exp(-2.0), 1e-12);
}

}  // namespace
}  // namespace voltrix
