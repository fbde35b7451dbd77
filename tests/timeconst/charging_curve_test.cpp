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

TEST(AxisTimeText, ThreeDigitsInTheAxisUnit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const AxisUnit ms{"ms", 1e-3}, us{"µs", 1e-6}, s{"s", 1}, min{"min", 60}, h{"h", 3600};
  const struct {
    double seconds;
    AxisUnit unit;
    const char* text;
  } cases[] = {
      {0, ms, "0"},
      {1e-3, ms, "1ms"},
      {4.7e-3, ms, "4.7ms"},
      {3 * 4.7e-3, ms, "14.1ms"},
      {470e-6, us, "470µs"},
      {470e-6, ms, "0.47ms"},  // a small time in the axis's one unit
      {1.0 / 3 * 1e-3, ms, "0.333ms"},
      {999.7e-6, us, "1E3µs"},  // the form follows the rounded digits
      {2.5, s, "2.5s"},
      {100, min, "1.67min"},
      {1000, min, "16.7min"},
      {60000, h, "16.7h"},
      {3.6e6, s, "3.6E6s"},
      {-2e-3, ms, "-2ms"},
      {nan, ms, "---"},
      {std::numeric_limits<double>::infinity(), ms, "---"},
  };
  for (const auto& c : cases) EXPECT_EQ(axis_time_text(c.seconds, c.unit), c.text) << c.seconds << " " << c.unit.name;
}

TEST(AxisUnit, TheTablesUnitOrItsLastLines) {
  const auto unit = [](std::vector<std::string> times) { return axis_unit(times).name; };
  EXPECT_EQ(unit({"1.000 ms", "2.000 ms"}), "ms");
  EXPECT_EQ(unit({"1.667 min", "16.667 min"}), "min");
  // Where the table changes its unit, the last line's: the longest time.
  EXPECT_EQ(unit({"200.000 µs", "400.000 µs", "1.000 ms", "1.200 ms"}), "ms");
  EXPECT_EQ(unit({"---", "2.000 h"}), "h");
  EXPECT_EQ(unit({"3.600E6 s"}), "s");
  EXPECT_EQ(unit({"---"}), "s");
  EXPECT_DOUBLE_EQ(axis_unit({"1.000 min"}).seconds, 60);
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
  // τ as the working carries it on.
  EXPECT_EQ(curve.formula, "Vc = Vs ∙ (1 − e^(−t/τ)) = 10V ∙ (1 − e^(−t/1 ms))");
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
  EXPECT_EQ(curve.formula, "IL = Imax ∙ (1 − e^(−t/τ)) = 100mA ∙ (1 − e^(−t/100 µs))");
  EXPECT_EQ(curve.final_text, "100.00mA");
  EXPECT_EQ(curve.zero_text, "0A");
  EXPECT_EQ(curve.time_labels, (std::vector<std::string>{"0", "100µs", "200µs", "300µs"}));
  EXPECT_EQ(curve.point_texts, (std::vector<std::string>{"63.21mA", "86.47mA", "95.02mA"}));
  // Imax and τ with the digits the working carries.
  EXPECT_EQ(charging_curve(lr(12, 7, 10e-3, 1)).formula,
            "IL = Imax ∙ (1 − e^(−t/τ)) = 1.714285714A ∙ (1 − e^(−t/1.428571429 ms))");
}

// One unit on the axis, the table's: an L/R table of 100 s time constants
// writes minutes from the first line on, and so does the axis.
TEST(ChargingCurve, TheTimeAxisSpeaksOneUnit) {
  EXPECT_EQ(charging_curve(lr(12, 1, 100, 10)).time_labels,
            (std::vector<std::string>{"0", "1.67min", "3.33min", "5min", "6.67min", "8.33min", "10min", "11.7min",
                                      "13.3min", "15min", "16.7min"}));
  // The RC table turns from µs to ms within the lines: the last line's unit.
  EXPECT_EQ(charging_curve(rc(1, 200, 1e-6, 6)).time_labels,
            (std::vector<std::string>{"0", "0.2ms", "0.4ms", "0.6ms", "0.8ms", "1ms", "1.2ms"}));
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
