// Marking answers: for a problem of each kind, every mistake of its kind's
// table, its value computed here from the problem's values, is named with its
// diagnosis; the right answer is taken in its equivalent forms; what lies off
// by more than 1 % and near no mistake is only wrong; what is no value, or no
// quantity of the problem, is told apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "practice/marking.h"
#include "practice/practice_problem.h"

namespace voltrix::testing {
namespace {

Given typed(double value) { return {value, ""}; }

std::vector<Given> typed(std::initializer_list<double> values) {
  std::vector<Given> out;
  for (const double v : values) out.push_back(typed(v));
  return out;
}

// `value` in base units as the batch takes it: 0.00151898734.
std::string plain(long double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9Lg", value);
  return text;
}

struct MistakeCase {
  std::string quantity;
  long double value;      // the mistake's value, computed here
  std::string diagnosis;  // what the diagnosis begins with
};

void expect_diagnoses(const SolvedProblem& solved, const std::vector<MistakeCase>& cases) {
  for (const MistakeCase& c : cases) {
    SCOPED_TRACE(c.quantity + " = " + plain(c.value));
    // At the mistake's value, and 0.5 % beside it.
    for (const long double off : {1.0L, 1.005L, 0.995L}) {
      const Mark mark = mark_answer(solved, c.quantity, plain(c.value * off));
      EXPECT_EQ(mark.verdict, Verdict::Wrong);
      EXPECT_EQ(mark.diagnosis.rfind(c.diagnosis, 0), 0u) << mark.diagnosis;
    }
  }
}

void expect_right(const SolvedProblem& solved, const std::string& quantity, const std::vector<std::string>& forms) {
  for (const std::string& form : forms) {
    const Mark mark = mark_answer(solved, quantity, form);
    EXPECT_EQ(mark.verdict, Verdict::Right) << quantity << " = " << form << ": " << mark.diagnosis;
  }
}

void expect_only_wrong(const SolvedProblem& solved, const std::string& quantity, const std::vector<std::string>& forms) {
  for (const std::string& form : forms) {
    const Mark mark = mark_answer(solved, quantity, form);
    EXPECT_EQ(mark.verdict, Verdict::Wrong) << quantity << " = " << form;
    EXPECT_EQ(mark.diagnosis, "") << quantity << " = " << form;
  }
}

// 12 V across 1 kΩ, 2.2 kΩ and 4.7 kΩ: I = 12 / 7900 A.
TEST(Marking, SeriesForTheCurrent) {
  const SolvedProblem s = solve_series({SeriesUnknown::I, 3, typed(12), {}, typed({1000, 2200, 4700})});
  const long double v = 12, r1 = 1000, r2 = 2200, r3 = 4700, rt = r1 + r2 + r3, i = v / rt;
  expect_diagnoses(s, {
                          {"IT", v / r1, "that is V ÷ R1: the current meets every resistor"},
                          {"IT", v / r3, "that is V ÷ R3"},
                          {"IT", v * rt, "that is V ∙ Rt: Ohm's law gives I = V ÷ Rt"},
                          {"IT", i * 1000, "check the prefix: this is mA, not A"},
                          {"IT", i / 1000, "check the prefix: this is mA, not µA"},
                          {"IT", i / 1e6, "check the prefix: this is mA, not nA"},
                          {"Rtotal", rt - r2, "that leaves out R2: in series every resistance adds"},
                          {"Rtotal", rt / 1000, "check the prefix: this is kΩ, not Ω"},
                          {"VR2", v, "that is the whole supply voltage: in series each resistor takes its share"},
                          {"VR2", v - i * r2, "that is the drop across the other resistors"},
                          {"PR2", v * i, "that is the total power: PR2 = I ∙ VR2"},
                          {"PR2", v * v / r2, "that is V² ÷ R2, the whole supply voltage across R2"},
                          {"PT", v * i - i * i * r1, "that leaves out PR1: the powers of all the resistors add up"},
                      });
  expect_right(s, "IT", {"1.519m", "1519u", "0.001519", "1.52m", "1.519mA", "1.519 mA", "1519µA", "1519μA",
                         "1.519e-3", "1m519"});
  expect_right(s, "it", {"1.519m"});
  expect_right(s, "Rt", {"7.9k", "7900", "7k9", "7.9kΩ", "7.9kohm", "7.9 kOhm", "0.0079M", "0.0079m"});
  expect_right(s, "VR2", {"3.342", "3342m", "3.342V"});
  // 1.5 % and 5 % off, near no mistake.
  expect_only_wrong(s, "IT", {"1.54m", "1.6m", "1.496m"});
}

// 20 mA through 1 kΩ, 2.2 kΩ and 4.7 kΩ: V = 158 V.
TEST(Marking, SeriesForTheVoltage) {
  const SolvedProblem s = solve_series({SeriesUnknown::V, 3, {}, typed(0.02), typed({1000, 2200, 4700})});
  const long double i = 0.02L, rt = 7900;
  expect_diagnoses(s, {
                          {"V", i * rt - i * 4700, "that leaves out VR3: the drops across all the resistors add up"},
                          {"V", i * rt - i * 1000, "that leaves out VR1"},
                          {"V", i / rt, "that is I ÷ Rt: V = I ∙ Rt"},
                          {"V", i * rt / 1000, "check the prefix: this is V, not mV"},
                      });
  expect_right(s, "V", {"158", "158V", "158.5", "157.2"});
}

// 10 V at 3 mA with 1 kΩ and 1 kΩ: Rx = 10 / 0.003 - 2000 Ω.
TEST(Marking, SeriesForTheLastResistor) {
  const SolvedProblem s = solve_series({SeriesUnknown::Rx, 3, typed(10), typed(0.003), typed({1000, 1000})});
  const long double whole = 10 / 0.003L;
  expect_diagnoses(s, {
                          {"Rx", whole, "that is V ÷ I, the whole Rt: take the other resistors from it"},
                          {"Rx", whole + 2000, "that adds the other resistors: Rx = V ÷ I − (R1 + R2)"},
                          {"Rx", (whole - 2000) * 1e6, "check the prefix: this is kΩ, not GΩ"},
                          {"Rtotal", 2000, "that is the given resistors alone"},
                      });
  expect_right(s, "Rx", {"1.333k", "1k333", "1333.33", "1.3333kΩ"});
}

// 12 V across 100 Ω and 300 Ω: 75 Ω, 160 mA, 1.92 W.
TEST(Marking, Parallel) {
  const SolvedProblem s = solve_parallel({2, typed(12), typed({100, 300})});
  const long double vs = 12, r1 = 100, r2 = 300, g = 1 / r1 + 1 / r2;
  expect_diagnoses(s, {
                          {"Rtotal", r1 + r2, "that is R1 + R2: in parallel the reciprocals add"},
                          {"Rtotal", g, "that is 1/R1 + 1/R2, the conductance: Rt is its reciprocal"},
                          {"Rtotal", r1, "that leaves out R2: the reciprocals of all the resistors add"},
                          {"Itotal", vs / (r1 + r2), "that is Vs ÷ (R1 + R2): in parallel the reciprocals add"},
                          {"Itotal", vs / r1, "that leaves out IR2: the branch currents add up to It"},
                          {"Ptotal", vs * vs / (r1 + r2), "that is Vs² ÷ (R1 + R2)"},
                          {"Ptotal", vs * vs / r2, "that leaves out PR1: the branch powers add up to Pt"},
                          {"IR1", vs * g, "that is the total current: each branch takes IR1 = Vs ÷ R1"},
                          {"IR2", r2 / vs, "that is R2 ÷ Vs: IR2 = Vs ÷ R2"},
                          {"PR1", vs * vs * g, "that is the total power: PR1 = Vs² ÷ R1"},
                          {"Ptotal", vs * vs * g * 1000, "check the prefix: this is W, not kW"},
                      });
  expect_right(s, "Rt", {"75", "75R", "75.5"});
  expect_right(s, "It", {"160m", "0.16", "160mA"});
  // A leading point without a letter is in micro-units, as in the fields.
  EXPECT_EQ(mark_answer(s, "It", ".16").diagnosis, "check the prefix: this is mA, not nA");
}

// 12 V, R1 = 100 Ω in series with 200 Ω parallel 300 Ω: Rp = 120 Ω.
TEST(Marking, SeriesParallel) {
  const SolvedProblem s = solve_series_parallel({typed(12), typed({100, 200, 300})});
  const long double vs = 12, r1 = 100, r2 = 200, r3 = 300, rp = 1 / (1 / r2 + 1 / r3), it = vs / (r1 + rp);
  const long double vp = it * rp;
  expect_diagnoses(s, {
                          {"Rtotal", r1 + r2 + r3, "that is R1 + R2 + R3: R2 and R3 are in parallel"},
                          {"Rtotal", rp, "that is R2 ∥ R3 alone: R1 is in series with it"},
                          {"Rtotal", 1 / (1 / r1 + 1 / r2 + 1 / r3), "that puts all three in parallel"},
                          {"Itotal", vs / (r1 + r2 + r3), "that is Vs ÷ (R1 + R2 + R3)"},
                          {"Itotal", vs / r1, "that is Vs ÷ R1: the current meets R1 and then R2 ∥ R3"},
                          {"Itotal", vs / rp, "that is Vs ÷ (R2 ∥ R3): R1 is in series with the pair"},
                          {"VR1", vs, "that is the whole supply voltage: R1 takes only its share"},
                          {"VR1", vp, "that is the drop across the pair"},
                          {"VR2", vs, "that is the whole supply voltage: R1 takes its share first, VR2 = Vs − VR1"},
                          {"VR3", it * r1, "that is the drop across R1: the pair takes Vs − VR1"},
                          {"IR2", it, "that is the whole current It: it divides between R2 and R3"},
                          {"IR3", vs / r3, "that is Vs ÷ R3: only VR2 lies across R3"},
                          {"IR1", vs / r1, "that is Vs ÷ R1"},
                          {"PR3", vs * vs / r3, "that is Vs² ÷ R3, the whole supply voltage across R3"},
                          {"Ptotal", vs * it - vp * vp / r2, "that leaves out PR2: the powers of all three add up"},
                      });
  expect_right(s, "Rt", {"220", "220Ω"});
  expect_right(s, "VR2", {"6.545", "6545m"});
}

// 10 V, 1 kΩ, 1 µF, five time constants: τ = 1 ms.
TEST(Marking, RC) {
  const SolvedProblem s = solve_time_constants({true, typed(10), typed(1000), typed(1e-6), 5});
  const long double vs = 10, r = 1000, c = 1e-6L;
  expect_diagnoses(s, {
                          {"τ", r / c, "that is R ÷ C: τ = R ∙ C"},
                          {"tau", c / r, "that is C ÷ R: τ = R ∙ C"},
                          {"t3", r * c, "that is τ, one time constant: t3 = 3 ∙ τ"},
                          {"Vc2", vs * std::exp(-2.0L), "that is what is still to charge: Vc2 = Vs ∙ (1 − e^(−2))"},
                          {"Vc2", vs * (1 - std::exp(-1.0L)), "that is the voltage after one time constant"},
                          {"Vc2", vs, "that is the whole supply voltage, which the capacitor only nears"},
                          {"τ", r * c * 1000, "check the prefix: this is ms, not s"},
                      });
  expect_right(s, "tau", {"1m", "1ms", "1 ms", "1000u", "0.001", "1000µs"});
  expect_right(s, "Vc2", {"8.647", "8.65V"});
  // A minute or more may be answered in minutes or hours.
  const SolvedProblem slow = solve_time_constants({true, typed(10), typed(1e6), typed(100e-6), 2});
  expect_right(slow, "τ", {"100", "100s", "1.667min", "0.02778h"});
}

// 12 V, 10 Ω, 10 mH, five time constants: τ = 1 ms, Imax = 1.2 A.
TEST(Marking, LR) {
  const SolvedProblem s = solve_time_constants({false, typed(12), typed(10), typed(0.01), 5});
  const long double vs = 12, r = 10, l = 0.01L, imax = vs / r;
  expect_diagnoses(s, {
                          {"τ", r / l, "that is R ÷ L: τ = L ÷ R"},
                          {"τ", l * r, "that is L ∙ R: τ = L ÷ R"},
                          {"Imax", r / vs, "that is R ÷ Vs: Imax = Vs ÷ R"},
                          {"Imax", vs * r, "that is Vs ∙ R: Imax = Vs ÷ R"},
                          {"t2", l / r, "that is τ, one time constant: t2 = 2 ∙ τ"},
                          {"IL3", imax * std::exp(-3.0L), "that is what is still to rise: IL3 = Imax ∙ (1 − e^(−3))"},
                          {"IL3", imax * (1 - std::exp(-1.0L)), "that is the current after one time constant"},
                          {"IL2", imax, "that is Imax, the current it rises toward"},
                      });
  expect_right(s, "Imax", {"1.2", "1200m", "1.2A"});
}

// A mistake whose value lies within 2 % of the right one names nothing: after
// ten time constants Vc is Vs less 0.005 %.
TEST(Marking, AMistakeTooNearTheRightValueNamesNothing) {
  const SolvedProblem s = solve_time_constants({true, typed(10), typed(1000), typed(1e-6), 10});
  EXPECT_EQ(mark_answer(s, "Vc10", "10").verdict, Verdict::Right);
  const Mark off = mark_answer(s, "Vc10", "10.3");
  EXPECT_EQ(off.verdict, Verdict::Wrong);
  EXPECT_EQ(off.diagnosis, "");
}

TEST(Marking, WhatIsNoValueOrNoQuantity) {
  const SolvedProblem s = solve_series({SeriesUnknown::I, 2, typed(12), {}, typed({1000, 2200})});
  for (const char* text : {"", "abc", "5k", "1.5mV", "1.52mA2", "--1"}) {
    EXPECT_EQ(mark_answer(s, "IT", text).verdict, Verdict::Unread) << text;
  }
  for (const char* name : {"VR3", "X", "Rx", "τ", ""}) {
    EXPECT_EQ(mark_answer(s, name, "1").verdict, Verdict::NoSuchQuantity) << name;
  }
  EXPECT_EQ(mark_answer(s, "VR1", "3.75").quantity, "VR1");
  EXPECT_EQ(mark_answer(s, "rtotal", "3.2k").quantity, "Rtotal");
}

// An answer on the screen is checked as a field of its quantity checks a
// value: the same reasons, the same notices, each unit after its value, and a
// time with its own units; no field's limit holds it.
TEST(Marking, AnAnswerIsCheckedAsTheFieldsCheckValues) {
  struct Case {
    const char* text;  // code page 437, as a field holds it
    Measure measure;
    double value;        // in base units, when it is taken
    const char* reason;  // when it is refused
    const char* notice = "";
  };
  const Case cases[] = {
      {"1.52m", Measure::Amps, 1.52e-3, ""},
      {"1.52mA ", Measure::Amps, 1.52e-3, ""},
      {".5", Measure::Amps, 0.5e-6, "", ".5 is 0.5 \xE6" "A here: a leading point means micro; type 0.5 for 0.5 A"},
      {"1m", Measure::Ohms, 1e6, "", "1m is 1 M\xEA here: m means mega; type 0.001 for 1 m\xEA"},
      {"4k7\xEA", Measure::Ohms, 4700, ""},
      {"24.38mW", Measure::Watts, 24.38e-3, ""},
      {"2w", Measure::Watts, 2, ""},
      {"9999", Measure::Volts, 9999, ""},  // above every field's limit, and only wrong if it is
      {"470ms", Measure::Seconds, 0.47, ""},
      {"470m", Measure::Seconds, 0.47, ""},
      {"2.5min", Measure::Seconds, 150, ""},
      {"1h", Measure::Seconds, 3600, ""},
      {"4.7\xE6" "F", Measure::Farads, 4.7e-6, ""},
      {"", Measure::Volts, 0, "Type a value, then Enter"},
      {"12A", Measure::Volts, 0, "This field is in volts"},
      {"5k", Measure::Amps, 0, "A current takes p, n, u (\xE6) or m"},
      {"5k", Measure::Watts, 0, "A power takes p, n, u (\xE6) or m"},
      {"5ks", Measure::Seconds, 0, "A time takes p, n, u (\xE6) or m"},
      {"0", Measure::Ohms, 0, "The resistance must be above zero"},
      {"1 2", Measure::Seconds, 0, "Type a number and at most one letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CheckedEntry checked = check_answer(Cp437Text::bytes(c.text), c.measure);
    EXPECT_EQ(checked.reason.bytes(), c.reason);
    EXPECT_EQ(checked.notice.bytes(), c.notice);
    if (c.reason[0] == '\0') {
      EXPECT_NEAR(checked.value, c.value, 1e-12 * c.value);
    }
  }
}

}  // namespace
}  // namespace voltrix::testing
