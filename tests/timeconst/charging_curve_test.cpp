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

TEST(AxisTimeText, ThreeDigitsInTheUnitOfTheirSize) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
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

// A solved problem as its table leaves it, its lines made here.
TimeConstantSolution rc(double vs, double r, double c, int n) {
  TimeConstantSolution s;
  s.problem = {true, {vs, {}}, {r, {}}, {c, {}}, n};
  for (int i = 1; i <= n; ++i) {
    const double vc = vs * (1 - std::exp(-double(i)));
    s.lines.push_back({found(i * r * c), {}, found(vc), found(vc)});
  }
  return s;
}

TimeConstantSolution lr(double vs, double r, double l, int n) {
  TimeConstantSolution s;
  s.problem = {false, {vs, {}}, {r, {}}, {l, {}}, n};
  for (int i = 1; i <= n; ++i) {
    const double il = vs / r * (1 - std::exp(-double(i)));
    s.lines.push_back({found(i * l / r), found(vs / r), found(il), found(il)});
  }
  return s;
}

TEST(ChargingCurve, TheRcCurveOfTheWorkedExample) {
  const ChargingCurve curve = charging_curve(rc(10, 1000, 1e-6, 6));
  EXPECT_TRUE(curve.drawable);
  EXPECT_EQ(curve.quantity, "Vc");
  EXPECT_EQ(curve.formula, "Vc = Vs ∙ (1 − e^(−t/τ)) = 10V ∙ (1 − e^(−t/1.000 ms))");
  EXPECT_EQ(curve.final_text, "10.00V");
  EXPECT_EQ(curve.zero_text, "0V");
  EXPECT_EQ(curve.time_labels, (std::vector<std::string>{"0", "1ms", "2ms", "3ms", "4ms", "5ms", "6ms"}));
  ASSERT_EQ(curve.point_fractions.size(), 6u);
  EXPECT_NEAR(curve.point_fractions[0], 1 - std::exp(-1.0), 1e-12);
  EXPECT_EQ(curve.point_texts[0], "6.32V");
}

TEST(ChargingCurve, TheLrCurveRisesTowardImax) {
  const ChargingCurve curve = charging_curve(lr(10, 100, 10e-3, 3));
  EXPECT_TRUE(curve.drawable);
  EXPECT_EQ(curve.quantity, "IL");
  EXPECT_EQ(curve.formula, "IL = Vs ÷ R ∙ (1 − e^(−t/τ)) = 10V ÷ 100Ω ∙ (1 − e^(−t/100.000 µs))");
  EXPECT_EQ(curve.final_text, "100.00mA");
  EXPECT_EQ(curve.zero_text, "0A");
  EXPECT_EQ(curve.time_labels, (std::vector<std::string>{"0", "100µs", "200µs", "300µs"}));
  EXPECT_EQ(curve.point_texts, (std::vector<std::string>{"63.21mA", "86.47mA", "95.02mA"}));
}

TEST(ChargingCurve, NoCurveWithoutATimeConstantOrAFinalValue) {
  EXPECT_FALSE(charging_curve(rc(0, 1000, 1e-6, 3)).drawable);
  EXPECT_FALSE(charging_curve(rc(10, 1000, 1e-6, 0)).drawable);
  TimeConstantSolution unknown_tau = lr(10, 100, 10e-3, 2);
  for (TimeConstantLine& line : unknown_tau.lines) line.t = Found{};
  EXPECT_FALSE(charging_curve(unknown_tau).drawable);
  TimeConstantSolution unknown_imax = lr(10, 100, 10e-3, 2);
  for (TimeConstantLine& line : unknown_imax.lines) line.Imax = Found{};
  EXPECT_FALSE(charging_curve(unknown_imax).drawable);
  // A negative supply still charges, toward its own value.
  const ChargingCurve down = charging_curve(rc(-5, 1000, 1e-6, 2));
  EXPECT_TRUE(down.drawable);
  EXPECT_NEAR(down.point_fractions[1], 1 - std::exp(-2.0), 1e-12);
}

}  // namespace
}  // namespace voltrix
