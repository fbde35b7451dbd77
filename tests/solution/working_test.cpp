// The working's own rules: the base-unit line (when it is written, and that
// it says the shown digits in base units), the faults named for an unknown
// result, the sums of the checks, and the layout's wrapping, which breaks only
// before an "=" or an operator and never cuts a value.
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

ShownValue v(std::string text, Measure m) { return {std::move(text), m}; }

TEST(Working, BaseUnitLineWhereAPrefixChanges) {
  struct Case {
    Expression substituted;
    ShownValue result;
    std::string base;  // "" for none
  };
  const std::vector<Case> cases = {
      // The example of a change of prefix, and none where every value has the same.
      {Expression().value(v("12.00V", Measure::Volts)).symbol(" ÷ ").value(v("7.900kΩ", Measure::Ohms)),
       v("1.52mA", Measure::Amps), "12 V ÷ 7900 Ω = 0.00152 A"},
      {Expression().value(v("1kΩ", Measure::Ohms)).symbol(" + ").value(v("2.2kΩ", Measure::Ohms)),
       v("3.200kΩ", Measure::Ohms), ""},
      // Mixed prefixes among the values put in.
      {Expression().value(v("1kΩ", Measure::Ohms)).symbol(" + ").value(v("470Ω", Measure::Ohms)),
       v("1.470kΩ", Measure::Ohms), "1000 Ω + 470 Ω = 1470 Ω"},
      // The time cells: milli, micro, minutes and hours, in seconds.
      {Expression().value(v("1kΩ", Measure::Ohms)).symbol(" ∙ ").value(v("1µF", Measure::Farads)),
       v("1.000 mS", Measure::Seconds), "1000 Ω ∙ 0.000001 F = 0.001 s"},
      {Expression().symbol("2 ∙ ").value(v("1.675 M", Measure::Seconds)), v("3.350 M", Measure::Seconds), ""},
      {Expression().value(v("10MΩ", Measure::Ohms)).symbol(" ∙ ").value(v("10µF", Measure::Farads)),
       v("1.667 M", Measure::Seconds), "10000000 Ω ∙ 0.00001 F = 100.02 s"},
      {Expression().symbol("6 ∙ ").value(v("16.667 H", Measure::Seconds)), v("1.000 mS", Measure::Seconds),
       "6 ∙ 60001.2 s = 0.001 s"},
      // The exponent forms, a sign, and a change in percent.
      {Expression().value(v("1.200E6A", Measure::Amps)).symbol(" ∙ ").value(v("1kΩ", Measure::Ohms)),
       v("1.20E9V", Measure::Volts), "1200000 A ∙ 1000 Ω = 1200000000 V"},
      {Expression().value(v("-5mV", Measure::Volts)).symbol(" ÷ ").value(v("4.9E-12A", Measure::Amps)),
       v("-1.020GΩ", Measure::Ohms), "-0.005 V ÷ 0.0000000000049 A = -1020000000 Ω"},
      {Expression().symbol("(").value(v("3.03mA", Measure::Amps)).symbol(" − ").value(v("3mA", Measure::Amps))
           .symbol(") ÷ ").value(v("3mA", Measure::Amps)),
       v("+1.01%", Measure::Percent), "(0.00303 A − 0.003 A) ÷ 0.003 A = +0.0101"},
      // Zero, and nothing to say in base units about an unknown value.
      {Expression().value(v("0A", Measure::Amps)).symbol(" ∙ ").value(v("2.000kΩ", Measure::Ohms)),
       v("0.00nV", Measure::Volts), "0 A ∙ 2000 Ω = 0 V"},
      {Expression().value(v("12V", Measure::Volts)).symbol(" ÷ ").value(v("---", Measure::Ohms)),
       v("---", Measure::Amps), ""},
  };
  for (const Case& c : cases) {
    const WorkedStep step = worked_step("X", "rule", "X = f", c.substituted, c.result);
    EXPECT_EQ(step.base_units, c.base) << c.substituted.text() << " = " << c.result.text;
    EXPECT_EQ(step.substituted, c.substituted.text());
    EXPECT_EQ(step.result, c.result.text);
  }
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
  const std::vector<std::string> operators{" = ", " + ", " − ", " ∙ ", " ÷ "};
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
  Working w;
  w.steps.push_back(worked_step("IT", "Ohm's law: the current is the voltage over the resistance", "I = V ÷ Rt",
                                Expression().value(v("12V", Measure::Volts)).symbol(" ÷ ").value(v("7.900kΩ", Measure::Ohms)),
                                v("1.52mA", Measure::Amps)));
  w.steps.push_back(worked_step("VR3", "R3 lies across the same two points as R2", "VR3 = VR2",
                                Expression(v("6.00V", Measure::Volts)), v("6.00V", Measure::Volts)));
  w.steps.push_back(worked_step("V", "Ohm's law", "V = I ∙ Rt",
                                Expression().value(v("10A", Measure::Amps)).symbol(" ∙ ").value(v("---", Measure::Ohms)),
                                v("---", Measure::Volts), "computed from the unknown Rt"));
  w.checks.push_back({"The drops add up to the source voltage V", "VR1 + VR2", "1.52V + 10.48V", "V", "12V", true});
  w.checks.push_back({"The drops add up to the source voltage V", "VR1 + VR2", "1.52V + ---", "V", "12V", false});
  w.checks.push_back({"The powers add up to the total power Pt", "PR1 + PR2", "1.00W + 1.00W", "PT", "3.00W", false});
  const std::vector<std::string> expected{
      "Working:",
      "  1. Ohm's law: the current is the voltage over the resistance.",
      "     I = V ÷ Rt = 12V ÷ 7.900kΩ = 1.52mA",
      "     in base units: 12 V ÷ 7900 Ω = 0.00152 A",
      "  2. R3 lies across the same two points as R2.",
      "     VR3 = VR2 = 6.00V",
      "  3. Ohm's law.",
      "     V = I ∙ Rt = 10A ∙ --- = ---",
      "     unknown: computed from the unknown Rt.",
      "Checks:",
      "   - The drops add up to the source voltage V: it holds.",
      "     VR1 + VR2 = 1.52V + 10.48V = 12V",
      "   - The drops add up to the source voltage V: it cannot be checked, a value is unknown.",
      "     VR1 + VR2 = 1.52V + ---",
      "   - The powers add up to the total power Pt: it does not hold.",
      "     PR1 + PR2 = 1.00W + 1.00W, against PT = 3.00W",
  };
  std::vector<std::string> lines = working_lines(w, 200);
  EXPECT_EQ(lines, expected);
  // At 78 cells the long rule goes on under its text.
  lines = working_lines(w);
  EXPECT_EQ(lines[12], "   - The drops add up to the source voltage V: it cannot be checked, a value");
  EXPECT_EQ(lines[13], "     is unknown.");
}

}  // namespace
}  // namespace voltrix
