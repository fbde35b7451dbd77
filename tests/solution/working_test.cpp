// The working's own rules: the base-unit line (when it is written, and that
// it says the shown digits in base units), "=" or "≈" by what the digits put
// in give, the carried digits, the faults named for an unknown result, the
// checks, and the layout's wrapping, which breaks only before an "=", an "≈"
// or an operator and never cuts a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "solution/working.h"

namespace voltrix {
namespace {

int cells(const std::string& utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

double kNaN() { return std::numeric_limits<double>::quiet_NaN(); }

// A table's text, and a given value's echo (every digit it has).
ShownValue v(std::string text, Measure m) { return {std::move(text), m}; }
ShownValue g(std::string text, Measure m) { return {std::move(text), m, Digits::Exact}; }

TEST(Working, BaseUnitLineWhereAPrefixChanges) {
  struct Case {
    Expression substituted;
    ShownValue result;
    std::string base;  // "" for none
  };
  const std::vector<Case> cases = {
      // The example of a change of prefix, and none where every value has the same.
      {Expression().value(g("12V", Measure::Volts)).symbol(" ÷ ").value(g("7.9kΩ", Measure::Ohms)),
       v("1.52mA", Measure::Amps), "12 V ÷ 7900 Ω = 0.00152 A"},
      {Expression().value(g("1kΩ", Measure::Ohms)).symbol(" + ").value(g("2.2kΩ", Measure::Ohms)),
       v("3.2kΩ", Measure::Ohms), ""},
      // Mixed prefixes among the values put in.
      {Expression().value(g("1kΩ", Measure::Ohms)).symbol(" + ").value(g("470Ω", Measure::Ohms)),
       carried(v("1.470kΩ", Measure::Ohms), 1470), "1000 Ω + 470 Ω = 1470 Ω"},
      {Expression().value(g("3mA", Measure::Amps)).symbol(" ∙ ").value(g("1kΩ", Measure::Ohms)),
       v("3.00V", Measure::Volts), "0.003 A ∙ 1000 Ω = 3 V"},
      // The time cells: milli, micro, minutes and hours, in seconds; minutes
      // and hours from their quantity, to the digits they show.
      {Expression().value(g("1kΩ", Measure::Ohms)).symbol(" ∙ ").value(g("1µF", Measure::Farads)),
       v("1.000 ms", Measure::Seconds), "1000 Ω ∙ 0.000001 F = 0.001 s"},
      {Expression().symbol("2 ∙ ").value(v("1.675 min", Measure::Seconds)), v("3.350 min", Measure::Seconds), ""},
      {Expression().value(g("10MΩ", Measure::Ohms)).symbol(" ∙ ").value(g("10µF", Measure::Farads)),
       {"1.667 min", Measure::Seconds, Digits::Shown, 100}, "10000000 Ω ∙ 0.00001 F = 100 s"},
      {Expression().value(g("100MΩ", Measure::Ohms)).symbol(" ∙ ").value(g("1mF", Measure::Farads)),
       {"27.778 h", Measure::Seconds, Digits::Shown, 1e5}, "100000000 Ω ∙ 0.001 F = 100000 s"},
      {Expression().symbol("3 ∙ ").value(carried({"16.667 min", Measure::Seconds}, 1000)),
       {"50.000 min", Measure::Seconds, Digits::Shown, 3000}, ""},
      {Expression().symbol("3 ∙ ").value(carried({"33.333 min", Measure::Seconds}, 2000)),
       {"1.667 h", Measure::Seconds, Digits::Shown, 6000}, "3 ∙ 2000 s = 6000 s"},
      // The exponent forms, a sign, and a change in percent; past 12 digits,
      // and where a plain number would claim digits a value does not show, a
      // number in base units takes the exponent form.
      {Expression().value(g("1.2E6A", Measure::Amps)).symbol(" ∙ ").value(g("1kΩ", Measure::Ohms)),
       v("1.20E9V", Measure::Volts), "1200000 A ∙ 1000 Ω = 1.2E9 V"},
      {Expression().value(g("-5mV", Measure::Volts)).symbol(" ÷ ").value(g("4.9E-12A", Measure::Amps)),
       carried(v("-1.020GΩ", Measure::Ohms), -0.005 / 4.9e-12), "−0.005 V ÷ 4.9E-12 A = −1020408163 Ω"},
      {Expression().value(g("12V", Measure::Volts)).symbol(" ∙ ").value(g("1.5kA", Measure::Amps)),
       v("18.00kW", Measure::Watts), "12 V ∙ 1500 A = 1.8E4 W"},
      {Expression().value(g("1E-300A", Measure::Amps)).symbol(" ∙ ").value(g("1kΩ", Measure::Ohms)),
       v("1.0E-297V", Measure::Volts), "1E-300 A ∙ 1000 Ω = 1E-297 V"},
      {Expression().value(g("12V", Measure::Volts)).symbol(" ÷ ").value(carried(v("33.39MΩ", Measure::Ohms), 33391800)),
       v("359.37nA", Measure::Amps), "12 V ÷ 33391800 Ω = 0.00000035937 A"},
      {Expression().value(g("1V", Measure::Volts)).symbol(" ÷ ").value(g("1MΩ", Measure::Ohms)),
       v("1.00µA", Measure::Amps), "1 V ÷ 1000000 Ω = 0.000001 A"},
      {Expression().value(g("1V", Measure::Volts)).symbol(" ÷ ").value(g("10MΩ", Measure::Ohms)),
       v("100.00nA", Measure::Amps), "1 V ÷ 10000000 Ω = 0.0000001 A"},
      {Expression().symbol("(").value(carried(v("3.03mA", Measure::Amps), 1 / 330.0)).symbol(" − ")
           .value(g("3mA", Measure::Amps)).symbol(") ÷ ").value(g("3mA", Measure::Amps)),
       v("+1.01%", Measure::Percent), "(0.00303030303 A − 0.003 A) ÷ 0.003 A = +0.0101"},
      // Zero, and nothing to say in base units about an unknown value.
      {Expression().value(g("0A", Measure::Amps)).symbol(" ∙ ").value(g("2kΩ", Measure::Ohms)),
       v("0.00nV", Measure::Volts), "0 A ∙ 2000 Ω = 0 V"},
      {Expression().value(g("12V", Measure::Volts)).symbol(" ÷ ").value(v("---", Measure::Ohms)),
       v("---", Measure::Amps), ""},
  };
  for (const Case& c : cases) {
    const WorkedStep step = worked_step("X", "rule", "X = f", c.substituted, c.result);
    EXPECT_EQ(step.base_units, c.base) << c.substituted.text() << " = " << c.result.text;
    EXPECT_EQ(step.substituted, c.substituted.text());
    EXPECT_FALSE(step.approximate) << c.substituted.text() << " = " << c.result.text;
  }
}

// "=" only where the digits put in, worked out exactly, round to the result
// at its last digit, half away from zero; "≈" where they do not.
TEST(Working, EqualsOnlyWhereTheDigitsPutInRoundToTheResult) {
  struct Case {
    Expression substituted;
    ShownValue result;
    bool approximate;
  };
  const ShownValue ma{"3mA", Measure::Amps};
  const std::vector<Case> cases = {
      // The findings: a cut resistance and rounded currents put in.
      {Expression().value(v("100mA", Measure::Amps)).symbol(" ∙ ").value(v("5.606kΩ", Measure::Ohms)),
       v("560.68V", Measure::Volts), true},
      {Expression().value(v("100mA", Measure::Amps)).symbol(" ∙ ").value(v("5.6068kΩ", Measure::Ohms)),
       v("560.68V", Measure::Volts), false},
      {Expression().symbol("(").value(v("3.13mA", Measure::Amps)).symbol(" − ").value(ma).symbol(") ÷ ").value(ma),
       v("+4.17%", Measure::Percent), true},
      {Expression().symbol("(").value(v("3.125mA", Measure::Amps)).symbol(" − ").value(ma).symbol(") ÷ ").value(ma),
       v("+4.17%", Measure::Percent), false},
      {Expression().value(v("12V", Measure::Volts)).symbol(" ÷ ").value(v("17.45mA", Measure::Amps)),
       v("687.5Ω", Measure::Ohms), true},
      {Expression().symbol("1 ÷ (1/").value(v("1kΩ", Measure::Ohms)).symbol(" + 1/").value(v("2.2kΩ", Measure::Ohms))
           .symbol(")"),
       v("687.5Ω", Measure::Ohms), false},
      // A tie goes away from zero: 1.125 is 1.13 and −1.125 is −1.13, not 1.12.
      {Expression().value(v("1.5V", Measure::Volts)).symbol(" ∙ ").value(v("750mA", Measure::Amps)),
       v("1.13W", Measure::Watts), false},
      {Expression().value(v("1.5V", Measure::Volts)).symbol(" ∙ ").value(v("750mA", Measure::Amps)),
       v("1.12W", Measure::Watts), true},
      {Expression().value(v("-1.5V", Measure::Volts)).symbol(" ∙ ").value(v("750mA", Measure::Amps)),
       v("-1.13W", Measure::Watts), false},
      // Squares, e^(−n) (within the bounds of its expansion), minutes.
      {Expression().symbol("(").value(v("12V", Measure::Volts)).symbol(")² ÷ ").value(v("2.2kΩ", Measure::Ohms)),
       v("65.45mW", Measure::Watts), false},
      {Expression().value(v("10V", Measure::Volts)).symbol(" ∙ (1 − e^(−1))"), v("6.32V", Measure::Volts), false},
      {Expression().value(v("10V", Measure::Volts)).symbol(" ∙ (1 − e^(−1))"), v("6.33V", Measure::Volts), true},
      {Expression().symbol("3 ∙ ").value(v("33.33333333 s", Measure::Seconds)), v("1.667 min", Measure::Seconds),
       false},
      // No arithmetic to work out: "=" stands.
      {Expression().symbol("nearest(").value(v("1.333kΩ", Measure::Ohms)).symbol(")"), v("1.3kΩ", Measure::Ohms),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(worked_step("X", "rule", "X = f", c.substituted, c.result).approximate, c.approximate)
        << c.substituted.text() << " = " << c.result.text;
  }
}

// A found value goes on with ten significant digits, in the unit and form of
// its table text.
TEST(Working, CarriedDigits) {
  const struct {
    ShownValue shown;
    double value;
    const char* carried;
  } cases[] = {
      {v("1.52mA", Measure::Amps), 12.0 / 7900, "1.518987342mA"},
      {v("5.606kΩ", Measure::Ohms), 5606.8, "5.6068kΩ"},
      {v("7.900kΩ", Measure::Ohms), 7900, "7.9kΩ"},
      {v("66.666Ω", Measure::Ohms), 200.0 / 3, "66.66666667Ω"},
      {v("1.000 ms", Measure::Seconds), 1e-3, "1 ms"},
      {v("16.667 min", Measure::Seconds), 1000, "16.66666667 min"},
      {v("-9.50V", Measure::Volts), -9.5, "−9.5V"},
      {v("+1.01%", Measure::Percent), 1.0 / 99, "+1.01010101%"},
      {v("1.0E308V", Measure::Volts), 1e308, "1E308V"},
      {v("4.9E-12A", Measure::Amps), 4.9e-12, "4.9E-12A"},
      {v("0.00nV", Measure::Volts), 0, "0nV"},
      // Binary noise lies far below the digits kept.
      {v("300.000Ω", Measure::Ohms), 12 / 0.002 - 5700, "300Ω"},
      {v("---", Measure::Amps), kNaN(), "---"},
      {v("1.00mA", Measure::Amps), kNaN(), "---"},
  };
  for (const auto& c : cases) EXPECT_EQ(carried(c.shown, c.value).text, c.carried) << c.shown.text;
}

// A negative value after an operator is bracketed, its sign the minus sign.
TEST(Working, NegativeValuesAfterAnOperatorInBrackets) {
  const Expression e = Expression()
                           .value(v("-1.25V", Measure::Volts))
                           .symbol(" ∙ ")
                           .value(v("-12.50mA", Measure::Amps))
                           .symbol(" + (")
                           .value(v("-1V", Measure::Volts))
                           .symbol(")²");
  EXPECT_EQ(e.text(), "−1.25V ∙ (−12.50mA) + (−1V)²");
  EXPECT_EQ(e.in_base_units()->text(), "−1.25 V ∙ (−0.0125 A) + (−1 V)²");
}

TEST(Working, FaultOfAnUnknownResult) {
  const Found overflowed{kNaN(), "overflow"}, divided{kNaN(), "division by zero"};
  EXPECT_EQ(fault_of(found(1.5), {{"Rt", kNaN()}}), "");
  EXPECT_EQ(fault_of(overflowed, {{"R1", 1}, {"Rt", kNaN()}}), "computed from the unknown Rt");
  EXPECT_EQ(fault_of(divided, {{"Rt", 0}}), "division by zero");
  EXPECT_EQ(fault_of(overflowed, {}), "overflow");
  // Each step names its own formula's fault, whatever others met.
  EXPECT_EQ(fault_of(Found{kNaN(), "underflow"}, {{"R1", 1}}), "underflow");
  // An unknown result keeps its fault; a known one has none, whatever it was given.
  const Expression e = Expression().value(v("12V", Measure::Volts));
  EXPECT_EQ(worked_step("I", "r", "I = f", e, v("---", Measure::Amps), "division by zero").fault, "division by zero");
  EXPECT_EQ(worked_step("I", "r", "I = f", e, v("1.00mA", Measure::Amps), "division by zero").fault, "");
}

TEST(Working, ChecksAddUpWithinTheRoundingOfStoredValues) {
  EXPECT_TRUE(adds_up({1.52, 3.34, 7.14}, 12.0));
  EXPECT_TRUE(adds_up({0.1, 0.2}, 0.3));  // each the double nearest its decimal
  EXPECT_FALSE(adds_up({0.1, 0.2}, 0.3000001));
  EXPECT_TRUE(adds_up({-2, -3}, -5));
  EXPECT_TRUE(adds_up({0, 0}, 0));
  EXPECT_FALSE(adds_up({1.52, 3.34, 7.14}, 12.01));
  EXPECT_FALSE(adds_up({1, kNaN()}, 1));
  EXPECT_FALSE(adds_up({1, 2}, kNaN()));
}

// A check holds by the quantities, says "≈" where the shown values' sum is
// only a rounding of the shown total, and cannot be checked, saying why,
// where a value is unknown.
TEST(Working, ChecksHonestAboutRounding) {
  const ShownValue third{"3.33V", Measure::Volts};
  WorkingBuilder w;
  w.check("drops", {"VR1", "VR2", "VR3"}, {third, third, third}, {10.0 / 3, 10.0 / 3, 10.0 / 3}, "V",
          v("10V", Measure::Volts), 10);
  w.check("drops", {"VR1", "VR2"}, {v("1.52V", Measure::Volts), v("10.48V", Measure::Volts)}, {1.52, 10.48}, "V",
          v("12V", Measure::Volts), 12);
  // The shown values add up to the total, the quantities do not.
  w.check("drops", {"VR1", "VR2"}, {v("1.00V", Measure::Volts), v("1.00V", Measure::Volts)}, {1.0, 1.001}, "V",
          v("2.00V", Measure::Volts), 2);
  w.check("drops", {"VR1", "VR2"}, {v("1.52V", Measure::Volts), v("---", Measure::Volts)}, {1.52, kNaN()}, "V",
          v("12V", Measure::Volts), 12);
  w.check("powers", {"PR1", "PR2"}, {v("1.00W", Measure::Watts), v("1.00W", Measure::Watts)}, {1, 1}, "PT",
          v("---", Measure::Watts), kNaN());
  const std::vector<WorkedCheck> checks = w.working().checks;
  ASSERT_EQ(checks.size(), 5u);
  EXPECT_EQ(checks[0].holds, true);
  EXPECT_TRUE(checks[0].approximate);
  EXPECT_EQ(checks[1].holds, true);
  EXPECT_FALSE(checks[1].approximate);
  EXPECT_EQ(checks[2].holds, false);
  EXPECT_EQ(checks[3].holds, std::nullopt);
  EXPECT_EQ(checks[3].reason, "VR2 is unknown");
  EXPECT_FALSE(checks[3].approximate);
  EXPECT_EQ(checks[4].holds, std::nullopt);
  EXPECT_EQ(checks[4].reason, "PT is unknown");
}

// `lines` joined back into the one line they were cut from.
std::string rejoined(const std::vector<std::string>& lines, int indent) {
  std::string line = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) line += " " + lines[i].substr(static_cast<std::size_t>(indent + 4));
  return line;
}

TEST(Working, WrapsBeforeAnEqualsSignFirstThenAnOperator) {
  struct Case {
    std::string line;
    int width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"  a = b + c", 78, {"  a = b + c"}},
      {"  Pt = x ÷ y + z ÷ w = (6V)² ÷ 200Ω + (6V)² ÷ 100Ω = 0.72W", 40,
       {"  Pt = x ÷ y + z ÷ w", "      = (6V)² ÷ 200Ω + (6V)² ÷ 100Ω", "      = 0.72W"}},
      // A stretch between two "=" too long for a line of its own breaks at its operators.
      {"  S = 1.000kΩ + 2.000kΩ + 3.000kΩ + 4.000kΩ = 10.000kΩ", 30,
       {"  S = 1.000kΩ + 2.000kΩ", "      + 3.000kΩ + 4.000kΩ", "      = 10.000kΩ"}},
      // A value is never cut, even when it is wider than the line: "1.000 mS" keeps its blank.
      {"  t = 2 ∙ 1.000 mS", 10, {"  t = 2", "      ∙ 1.000 mS"}},
      {"  x = 123456789012345kΩ", 12, {"  x", "      = 123456789012345kΩ"}},
      // "≈" as "=".
      {"  Pt = x ÷ y ≈ 0.72W", 14, {"  Pt = x ÷ y", "      ≈ 0.72W"}},
      // An operator right behind an "=" is a place to break too.
      {"     t = 2 ∙ 1.000 mS", 14, {"     t = 2", "         ∙ 1.000 mS"}},
  };
  for (const Case& c : cases) {
    const int indent = static_cast<int>(c.line.find_first_not_of(' '));
    EXPECT_EQ(wrapped_at_operators(c.line, indent, c.width), c.lines) << c.line;
  }
}

TEST(Working, RandomLinesWrapWithinTheWidthAndJoinBack) {
  std::mt19937 random(20261221);
  const std::vector<std::string> values{"1kΩ", "4.75kΩ", "1.000 mS", "(12V)²", "e^(−2)", "---", "120.00mA", "1.200E6A"};
  const std::vector<std::string> operators{" = ", " ≈ ", " + ", " − ", " ∙ ", " ÷ "};
  for (int trial = 0; trial < 2000; ++trial) {
    std::string line = "     " + values[random() % values.size()];
    const int terms = 1 + static_cast<int>(random() % 24);
    for (int t = 0; t < terms; ++t) line += operators[random() % operators.size()] + values[random() % values.size()];
    const int width = 20 + static_cast<int>(random() % 60);
    const std::vector<std::string> lines = wrapped_at_operators(line, 5, width);
    EXPECT_EQ(rejoined(lines, 5), line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      // Only a line holding one value (and the operator before it) may be wider than the room.
      if (cells(l) > width) {
        std::string rest = l.substr(l.find_first_not_of(' '));
        if (i > 0) rest = rest.substr(rest.find(' ') + 1);
        for (const std::string& o : operators) EXPECT_EQ(rest.find(o), std::string::npos) << l;
      }
      if (i > 0) {
        const std::string op = l.substr(9, l.find(' ', 9) - 9);
        EXPECT_TRUE(std::any_of(operators.begin(), operators.end(), [&](const std::string& o) { return o == " " + op + " "; }))
            << "line " << i << " begins with " << op;
      }
    }
  }
}

TEST(Working, LayoutOfStepsAndChecks) {
  WorkingBuilder b;
  b.step("IT", "Ohm's law: the current is the voltage over the resistance", "I = V ÷ Rt",
         Expression().value(g("12V", Measure::Volts)).symbol(" ÷ ").value(carried(v("7.900kΩ", Measure::Ohms), 7900)),
         v("1.52mA", Measure::Amps), found(12 / 7900.0));
  b.step("VR3", "R3 lies across the same two points as R2", "VR3 = VR2", Expression(v("6.00V", Measure::Volts)),
         v("6.00V", Measure::Volts), found(6));
  b.step("V", "Ohm's law", "V = I ∙ Rt",
         Expression().value(v("10A", Measure::Amps)).symbol(" ∙ ").value(v("---", Measure::Ohms)),
         v("---", Measure::Volts), Found{}, {{"Rt", kNaN()}});
  b.step("PR1", "The power", "PR1 = VR1 ∙ I",
         Expression().value(v("1.52V", Measure::Volts)).symbol(" ∙ ").value(v("1.52mA", Measure::Amps)),
         v("2.30mW", Measure::Watts), found(2.30e-3));
  const ShownValue third{"3.33V", Measure::Volts};
  b.check("The drops add up to the source voltage V", {"VR1", "VR2"},
          {v("1.52V", Measure::Volts), v("10.48V", Measure::Volts)}, {1.52, 10.48}, "V", v("12V", Measure::Volts), 12);
  b.check("The drops add up to the source voltage V", {"VR1", "VR2", "VR3"}, {third, third, third},
          {10.0 / 3, 10.0 / 3, 10.0 / 3}, "V", v("10V", Measure::Volts), 10);
  b.check("The drops add up to the source voltage V", {"VR1", "VR2"}, {v("1.52V", Measure::Volts), v("---", Measure::Volts)},
          {1.52, kNaN()}, "V", v("12V", Measure::Volts), 12);
  b.check("The powers add up to the total power Pt", {"PR1", "PR2"},
          {v("1.00W", Measure::Watts), v("1.00W", Measure::Watts)}, {1, 1}, "PT", v("3.00W", Measure::Watts), 3);
  const std::vector<std::string> expected{
      "Working:",
      "  1. Ohm's law: the current is the voltage over the resistance.",
      "     I = V ÷ Rt = 12V ÷ 7.9kΩ = 1.52mA",
      "     in base units: 12 V ÷ 7900 Ω = 0.00152 A",
      "  2. R3 lies across the same two points as R2.",
      "     VR3 = VR2 = 6.00V",
      "  3. Ohm's law.",
      "     V = I ∙ Rt = 10A ∙ --- = ---",
      "     unknown: computed from the unknown Rt.",
      "  4. The power.",
      "     PR1 = VR1 ∙ I = 1.52V ∙ 1.52mA ≈ 2.30mW",
      "     in base units: 1.52 V ∙ 0.00152 A = 0.0023 W",
      "Checks:",
      "   - The drops add up to the source voltage V: it holds.",
      "     VR1 + VR2 = 1.52V + 10.48V = 12V",
      "   - The drops add up to the source voltage V: it holds.",
      "     VR1 + VR2 + VR3 = 3.33V + 3.33V + 3.33V ≈ 10V",
      "   - The drops add up to the source voltage V: it cannot be checked: VR2 is unknown.",
      "     VR1 + VR2 = 1.52V + ---",
      "   - The powers add up to the total power Pt: it does not hold.",
      "     PR1 + PR2 = 1.00W + 1.00W, against PT = 3.00W",
  };
  const Working w = b.working();
  std::vector<std::string> lines = working_lines(w, 200);
  EXPECT_EQ(lines, expected);
  // At 78 cells the long rule goes on under its text.
  lines = working_lines(w);
  EXPECT_EQ(lines[17], "   - The drops add up to the source voltage V: it cannot be checked: VR2 is");
  EXPECT_EQ(lines[18], "     unknown.");
}

}  // namespace
}  // namespace voltrix
