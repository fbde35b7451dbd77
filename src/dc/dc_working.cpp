// The series, parallel and series-parallel workings.
#include "dc/dc_working.h"

#include <cmath>

#include "dc/standard_part_rows.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"

namespace voltrix {
namespace {

// Given values, as their echoes say them in full.
ShownValue given_ohms(double v) { return {shown_text(ohm_echo(v, kEchoInFull)), Measure::Ohms}; }
ShownValue given_volts(double v) { return {shown_text(volt_echo(v, kEchoInFull)), Measure::Volts}; }
ShownValue given_amps(double v) { return {shown_text(amp_echo(v, kEchoInFull)), Measure::Amps}; }

// Computed values, as the tables show them.
ShownValue ohms(double v) { return {shown_text(ohms_text(v)), Measure::Ohms}; }
ShownValue amps(double v) { return {shown_text(amps_text(v)), Measure::Amps}; }
ShownValue volts(double v) { return {shown_text(volts_text(v)), Measure::Volts}; }
ShownValue watts(double v) { return {shown_text(watts_text(v)), Measure::Watts}; }
ShownValue source_volts(double v) { return {shown_text(source_volts_text(v)), Measure::Volts}; }
// The short resistor label, used here for the nearest value of a standard series.
ShownValue label(double v) { return {shown_text(FMTOHMS(v)), Measure::Ohms}; }
ShownValue change(double v) { return {shown_text(current_change_text(v)), Measure::Percent}; }

std::string numbered(const char* name, int k) { return name + std::to_string(k); }

// "R1 + R2 + R3" for R1 up to R(last).
std::string resistor_sum(int last) {
  std::string sum;
  for (int k = 1; k <= last; ++k) sum += (k > 1 ? " + " : "") + numbered("R", k);
  return sum;
}

// R(0) is skipped, so Rk lands at index k - 1 of the result. Passing n - 1 gives the known
// resistors when the last one is the unknown.
std::vector<ShownValue> given_resistors(const CircuitState& c, int last) {
  std::vector<ShownValue> values;
  for (int k = 1; k <= last; ++k) values.push_back(given_ohms(c.R[k]));
  return values;
}

// "(a + b)" for more than one value, "a" for one.
Expression& bracketed_sum(Expression& e, const std::vector<ShownValue>& values) {
  if (values.size() > 1) e.symbol("(");
  e.joined(values, " + ");
  if (values.size() > 1) e.symbol(")");
  return e;
}

// The names to match bracketed_sum's numbers, with brackets only where there is something to
// group: (1) gives "R1", (2) gives "(R1 + R2)", and (1, "E24") gives "(R1 + E24)".
std::string bracketed_names(int last, const std::string& more = "") {
  const std::string sum = resistor_sum(last) + (more.empty() ? "" : " + " + more);
  return last > 1 || !more.empty() ? "(" + sum + ")" : sum;
}

// The steps of a standard part fitted for Rx.
void standard_part_steps(WorkingBuilder& w, const CircuitState& c, const StandardPart& part, const ShownValue& v,
                         const ShownValue& i, const ShownValue& rx) {
  const int n = c.ResistorCount;
  const std::string series(series_name(part.series));
  const std::string current = "I(" + series + ")";
  // The nearest value was found beforehand and arrives in `part`; the step only shows it.
  w.step(series, "The nearest value of the " + series + " series (IEC 60063) to Rx", series + " = nearest(Rx)",
         Expression().symbol("nearest(").value(rx).symbol(")"), label(part.nearest.ohms), part.nearest.ohms, {});
  Expression fitted;
  // The n - 1 known resistors are followed by the part where Rx stood, so for n = 3 this reads V ÷
  // (R1 + R2 + part). The plus before the part is left out when no known resistor precedes it.
  fitted.value(v).symbol(" ÷ (").joined(given_resistors(c, n - 1), " + ").symbol(n > 1 ? " + " : "");
  fitted.value(label(part.nearest.ohms)).symbol(")");
  // The series name is part of the step's name, which keeps the E24 and E12 steps apart when both
  // are shown.
  w.step("IT(" + series + ")", "With the " + series + " part in place of Rx, the current is V over the new total",
         current + " = V ÷ " + bracketed_names(n - 1, series), fitted, amps(part.current), part.current, {});
  // The same text that the step above gave as its result, so that the reader can follow the number
  // from one line to the next.
  const ShownValue fitted_current = amps(part.current);
  // A fall in current gives a negative change: 0.0098 against an asked 0.01 is -0.0002 ÷ 0.01, or
  // -0.02 as a fraction.
  w.step("change(" + series + ")", "Its change against the asked current", "change = (" + current + " − I) ÷ I",
         Expression().symbol("(").value(fitted_current).symbol(" − ").value(i).symbol(") ÷ ").value(i),
         change(part.error), part.error, {{current, part.current}});
}

}  // namespace

// Sets out a solution that is already complete: each result is read from `solved`, and none is
// calculated here. The step for the total resistance comes first, then the unknown, each
// resistor's drop and power, the total power and the checks. `n` must be at least 1, as the Rx
// case removes the last resistor from the list.
Working series_working(const SolvedSeries& solved, const std::vector<std::string>& faults_met) {
  const CircuitState& c = solved.circuit;
  const int n = c.ResistorCount;
  WorkingBuilder w(faults_met);
  // The source voltage and the current as the steps put them in: given, or
  // as the table showed them once found.
  const ShownValue v = solved.find == SeriesUnknown::V ? source_volts(c.V) : given_volts(c.V);
  const ShownValue i = solved.find == SeriesUnknown::I ? amps(c.It) : given_amps(c.It);
  // All n resistors are listed as given at first; the Rx case below exchanges the last entry,
  // which was not given.
  std::vector<ShownValue> resistors = given_resistors(c, n);

  switch (solved.find) {
    // Both cases know every resistor, so they start from the same sum and part only at Ohm's law.
    case SeriesUnknown::V:
    case SeriesUnknown::I:
      w.step("Rtotal", "Resistances in series add up", "Rt = " + resistor_sum(n), Expression().joined(resistors, " + "),
             ohms(c.Rt), c.Rt, {});
      if (solved.find == SeriesUnknown::V) {
        w.step("V", "Ohm's law: the voltage is the current times the resistance", "V = I ∙ Rt",
               Expression().value(i).symbol(" ∙ ").value(ohms(c.Rt)), v, c.V, {{"Rt", c.Rt}});
      } else {
        // The closing condition is true when the divisor Rt is zero and the quotient has no
        // ordinary value.
        w.step("IT", "Ohm's law: the current is the voltage over the resistance", "I = V ÷ Rt",
               Expression().value(v).symbol(" ÷ ").value(ohms(c.Rt)), i, c.I, {{"Rt", c.Rt}}, c.Rt == 0);
      }
      break;
    case SeriesUnknown::Rx: {
      // Here the current is the divisor, so the condition tests It. The Rx step divides by the
      // same current and carries the same test.
      w.step("Rtotal", "Ohm's law: the whole resistance is the voltage over the current", "Rt = V ÷ I",
             Expression().value(v).symbol(" ÷ ").value(i), ohms(c.Rt), c.Rt, {}, c.It == 0);
      Expression rest;
      rest.value(v).symbol(" ÷ ").value(i).symbol(" − ");
      // Rx must not be subtracted from the whole along with the known resistors. With V = 12, I =
      // 0.02, R1 = 100 and R2 = 200, the step reads 12 ÷ 0.02 − (100 + 200), which is 300.
      resistors.pop_back();
      bracketed_sum(rest, resistors);
      w.step("Rx", "The last resistor is what the others leave of the whole", "Rx = V ÷ I − " + bracketed_names(n - 1),
             rest, ohms(c.R[n]), c.R[n], {}, c.It == 0);
      // Puts Rx back in its place, now written as a computed value. The loop over the drops takes
      // entry k - 1 for every k up to n and would run past the end without it.
      resistors.push_back(ohms(c.R[n]));
      // Each part that its series offers (E12 reaches further beyond the ends).
      for (const StandardPart* part : {&solved.e24, &solved.e12}) {
        // A part outside its series' coverage is left out, so the working may show E24, E12, both
        // or neither.
        if (part->nearest.coverage == Coverage::Within) standard_part_steps(w, c, *part, v, i, ohms(c.R[n]));
      }
      break;
    }
  }

  // Each quantity is kept twice, as the text shown and as the full double, in the same order; the
  // checks at the end take both.
  std::vector<ShownValue> drops, powers;
  std::vector<double> drop_values, power_values;
  for (int k = 1; k <= n; ++k) {
    const std::string r = numbered("R", k);
    // `resistors` starts at R1, so it is read at k - 1, while the drops and powers keep their row
    // numbers and are read at k.
    const ShownValue rk = resistors[static_cast<std::size_t>(k - 1)];
    const double drop = c.series_drop[k], power = solved.powers[static_cast<std::size_t>(k)];
    drops.push_back(volts(drop));
    drop_values.push_back(drop);
    w.step(numbered("VR", k),
           k == 1 ? "One current flows through every resistor: the drop across R1 is I times R1"
                  : "The drop across " + r + " is I times " + r,
           numbered("VR", k) + " = I ∙ " + r, Expression().value(i).symbol(" ∙ ").value(rk), volts(drop), drop,
           {{"I", c.It}, {r, c.R[k]}});
    powers.push_back(watts(power));
    power_values.push_back(power);
    // The last resistor's power is written from the current and the resistance, the others' from
    // the drop. Both forms agree because the drop is I ∙ R: with I = 2 and R = 3, 6 ∙ 2 and 2 ∙ 2
    // ∙ 3 are both 12. The operands passed along differ to match the formula.
    if (k < n) {
      w.step(numbered("PR", k), "The power in " + r + " is its drop times the current",
             numbered("PR", k) + " = " + numbered("VR", k) + " ∙ I",
             Expression().value(volts(drop)).symbol(" ∙ ").value(i), watts(power), power,
             {{numbered("VR", k), drop}, {"I", c.It}});
    } else {
      w.step(numbered("PR", k), "The power in the last resistor is the current squared times " + r,
             numbered("PR", k) + " = I ∙ I ∙ " + r, Expression().value(i).symbol(" ∙ ").value(i).symbol(" ∙ ").value(rk),
             watts(power), power, {{"I", c.It}, {r, c.R[k]}});
    }
  }
  w.step("PT", "The total power is the source voltage times the current", "Pt = V ∙ I",
         Expression().value(v).symbol(" ∙ ").value(i), watts(c.Pt), c.Pt, {{"V", c.V}, {"I", c.It}});

  // These names have to be spelled as in the steps above, since the checks refer to the drops and
  // powers by them.
  std::vector<std::string> drop_names, power_names;
  for (int k = 1; k <= n; ++k) {
    drop_names.push_back(numbered("VR", k));
    power_names.push_back(numbered("PR", k));
  }
  // Texts rounded for display need not add up exactly: 3.33 three times is 9.99 where the total
  // shows 10. The unrounded doubles therefore go along with the texts.
  w.check("The drops add up to the source voltage V", drop_names, drops, drop_values, "V", v, c.V);
  w.check("The powers add up to the total power Pt", power_names, powers, power_values, "PT", watts(c.Pt), c.Pt);
  return w.working();
}

// Sets out the solved branches in the order in which they depend on each other: branch currents,
// their sum, the total resistance, then the powers and their check. The currents and powers are
// the rows kept in `solved`, read at index k with row 0 unused.
Working parallel_working(const SolvedParallel& solved, const std::vector<std::string>& faults_met) {
  const CircuitState& c = solved.circuit;
  const int n = c.ResistorCount;
  WorkingBuilder w(faults_met);
  const ShownValue vs = given_volts(c.Vs);
  std::vector<ShownValue> currents, powers;
  std::vector<std::string> current_names, power_names;
  std::vector<double> power_values;
  // Gathers each branch current by name with its unrounded value, so that the total's step can
  // list all its operands at once.
  std::vector<Operand> current_operands;
  for (int k = 1; k <= n; ++k) {
    const std::string r = numbered("R", k);
    const double current = solved.currents[static_cast<std::size_t>(k)];
    w.step(numbered("IR", k),
           k == 1 ? "Every branch has the whole supply voltage across it: the current in R1 is Vs over R1"
                  : "The current in " + r + " is Vs over " + r,
           numbered("IR", k) + " = Vs ÷ " + r, Expression().value(vs).symbol(" ÷ ").value(given_ohms(c.R[k])),
           amps(current), current, {});
    currents.push_back(amps(current));
    current_names.push_back(numbered("IR", k));
    current_operands.push_back({numbered("IR", k), current});
  }
  // Builds the right side of the formula, "IR1 + IR2 + IR3" for three branches; the plus is left
  // out before the first name.
  std::string current_sum;
  for (const std::string& name : current_names) current_sum += (current_sum.empty() ? "" : " + ") + name;
  w.step("Itotal", "The branch currents add up to the total current", "It = " + current_sum,
         Expression().joined(currents, " + "), amps(c.It), c.It, current_operands);
  // The quotient says something only with a supply voltage and a finite current. With Vs = 0 it
  // would be 0 ÷ 0 for ordinary resistors, and a branch of 0 ohms makes the current infinite. With
  // Vs = 12 and It = 0.16 it gives 75.
  if (c.Vs != 0 && std::isfinite(c.It)) {
    w.step("Rtotal", "Ohm's law: the total resistance is the supply voltage over the total current", "Rt = Vs ÷ It",
           Expression().value(vs).symbol(" ÷ ").value(amps(c.It)), ohms(c.Rt), c.Rt, {});
  } else {
    // No current to measure it by: the branches' conductances add up.
    std::string reciprocals;
    // The names and the numbers grow in the same loop with the same separators, so both lines keep
    // the same form. For 100 and 300 ohms the numbers read 1 ÷ (1 ÷ 100 + 1 ÷ 300), which is 75.
    Expression e;
    e.symbol("1 ÷ (");
    for (int k = 1; k <= n; ++k) {
      reciprocals += (k > 1 ? " + 1 ÷ " : "1 ÷ ") + numbered("R", k);
      e.symbol(k > 1 ? " + 1 ÷ " : "1 ÷ ").value(given_ohms(c.R[k]));
    }
    e.symbol(")");
    w.step("Rtotal", "The conductances of the branches add up: the total resistance is the reciprocal of their sum",
           "Rt = 1 ÷ (" + reciprocals + ")", e, ohms(c.Rt), c.Rt, {});
  }
  for (int k = 1; k <= n; ++k) {
    const std::string r = numbered("R", k);
    const double power = solved.powers[static_cast<std::size_t>(k)];
    // Uses only the given Vs and R, so no earlier result is listed as an operand, and rounding in
    // a shown branch current does not enter the line.
    w.step(numbered("PR", k),
           k == 1 ? "The power in a branch is the supply voltage squared over its resistance"
                  : "The power in " + r + ", the same way",
           numbered("PR", k) + " = Vs² ÷ " + r,
           Expression().symbol("(").value(vs).symbol(")² ÷ ").value(given_ohms(c.R[k])), watts(power), power, {});
    powers.push_back(watts(power));
    power_names.push_back(numbered("PR", k));
    power_values.push_back(power);
  }
  // Only It is listed as an operand: it is the one factor that comes from an earlier step, while
  // Vs was given.
  w.step("Ptotal", "The total power is the supply voltage times the total current", "Pt = Vs ∙ It",
         Expression().value(vs).symbol(" ∙ ").value(amps(c.It)), watts(c.Pt), c.Pt, {{"It", c.It}});
  w.check("The branch powers add up to the total power Pt", power_names, powers, power_values, "Ptotal", watts(c.Pt),
          c.Pt);
  return w.working();
}

// Works for one fixed arrangement of three resistors, so ResistorCount plays no part. Each step
// uses given values or results of steps before it. As an example, Vs = 12 with R1 = 100, R2 = 300
// and R3 = 600 runs through the comments below.
Working series_parallel_working(const CircuitState& c, const std::vector<std::string>& faults_met) {
  WorkingBuilder w(faults_met);
  const ShownValue vs = given_volts(c.Vs);
  const ShownValue r1 = given_ohms(c.R[1]), r2 = given_ohms(c.R[2]), r3 = given_ohms(c.R[3]);
  // The pair's resistance gets a name of its own because the steps for Rtotal and VR2 both build
  // on it. In the example it is 1 ÷ (1 ÷ 300 + 1 ÷ 600) = 200.
  w.unlisted_step("R2∥R3", "Two resistors in parallel: the reciprocal of the sum of their reciprocals",
                  "R2 ∥ R3 = 1 ÷ (1 ÷ R2 + 1 ÷ R3)",
                  Expression().symbol("1 ÷ (1 ÷ ").value(r2).symbol(" + 1 ÷ ").value(r3).symbol(")"), ohms(c.Rp), c.Rp,
                  {});
  w.step("Rtotal", "R1 is in series with the pair: their resistances add up", "Rt = R1 + R2 ∥ R3",
         Expression().value(r1).symbol(" + ").value(ohms(c.Rp)), ohms(c.Rt), c.Rt, {{"R2∥R3", c.Rp}});
  // In the example Rt is 100 + 200 = 300, so the current is 12 ÷ 300 = 0.04. The condition marks a
  // total resistance of zero.
  w.step("IR1", "Ohm's law: the whole current flows through R1", "IR1 = Vs ÷ Rt",
         Expression().value(vs).symbol(" ÷ ").value(ohms(c.Rt)), amps(c.IR[1]), c.IR[1], {{"Rt", c.Rt}}, c.Rt == 0);
  w.step("VR1", "The drop across R1 is its current times R1", "VR1 = IR1 ∙ R1",
         Expression().value(amps(c.IR[1])).symbol(" ∙ ").value(r1), volts(c.VR[1]), c.VR[1], {{"IR1", c.IR[1]}});
  // One drop serves both resistors of the pair, since they join the same two points: 0.04 ∙ 200 =
  // 8, beside 4 across R1.
  w.step("VR2", "The same current makes the drop across the pair", "VR2 = IR1 ∙ (R2 ∥ R3)",
         Expression().value(amps(c.IR[1])).symbol(" ∙ ").value(ohms(c.Rp)), volts(c.VR[2]), c.VR[2],
         {{"IR1", c.IR[1]}, {"R2∥R3", c.Rp}});
  // Both currents come from VR2, because VR3 has its step only further down.
  for (const int j : {2, 3}) {
    const std::string r = numbered("R", j);
    w.step(numbered("IR", j), "The pair's drop drives the current in " + r, numbered("IR", j) + " = VR2 ÷ " + r,
           Expression().value(volts(c.VR[2])).symbol(" ÷ ").value(j == 2 ? r2 : r3), amps(c.IR[j]), c.IR[j],
           {{"VR2", c.VR[2]}});
  }
  for (const int j : {1, 2, 3}) {
    // R3's power takes the drop VR2 as well, which equals VR3 and already has its step: j = 1
    // picks drop 1, while 2 and 3 pick drop 2.
    const int drop = j == 1 ? 1 : 2;
    w.step(numbered("PR", j), "The power in " + numbered("R", j) + " is its drop times its current",
           numbered("PR", j) + " = " + numbered("VR", drop) + " ∙ " + numbered("IR", j),
           Expression().value(volts(c.VR[drop])).symbol(" ∙ ").value(amps(c.IR[j])), watts(c.PR[j]), c.PR[j],
           {{numbered("VR", drop), c.VR[drop]}, {numbered("IR", j), c.IR[j]}});
  }
  w.step("VR3", "R3 lies across the same two points as R2", "VR3 = VR2", Expression(volts(c.VR[2])), volts(c.VR[3]),
         c.VR[3], {{"VR2", c.VR[2]}});
  w.step("Itotal", "The whole current is the current in R1", "It = IR1", Expression(amps(c.IR[1])), amps(c.It), c.It,
         {{"IR1", c.IR[1]}});
  Expression total;
  // Counts down so that the numbers stand in the order of the formula's names, VR3 first. Only
  // that first term goes without a plus before it.
  for (const int j : {3, 2, 1}) {
    total.symbol(j == 3 ? "(" : " + (").value(volts(c.VR[j])).symbol(")² ÷ ").value(given_ohms(c.R[j]));
  }
  // In the example 64 ÷ 600 + 64 ÷ 300 + 16 ÷ 100 comes to 0.48, the same as Vs times It, 12 ∙
  // 0.04.
  w.step("Ptotal", "The total power: each drop squared over its resistance, added up",
         "Pt = VR3² ÷ R3 + VR2² ÷ R2 + VR1² ÷ R1", total, watts(c.Pt), c.Pt,
         {{"VR1", c.VR[1]}, {"VR2", c.VR[2]}, {"VR3", c.VR[3]}});

  // VR3 is left out: it is the same drop as VR2, and adding it would count the pair twice. In the
  // example 4 + 8 gives 12, where all three would give 20.
  w.check("The drops add up to the supply voltage Vs", {"VR1", "VR2"}, {volts(c.VR[1]), volts(c.VR[2])},
          {c.VR[1], c.VR[2]}, "Vs", vs, c.Vs);
  // IR1 is left out because it is the total itself, which divides between R2 and R3.
  w.check("The branch currents add up to the total current It", {"IR2", "IR3"}, {amps(c.IR[2]), amps(c.IR[3])},
          {c.IR[2], c.IR[3]}, "Itotal", amps(c.It), c.It);
  // Powers add up however the resistors are connected, so here all three take part.
  w.check("The powers add up to the total power Pt", {"PR1", "PR2", "PR3"},
          {watts(c.PR[1]), watts(c.PR[2]), watts(c.PR[3])}, {c.PR[1], c.PR[2], c.PR[3]}, "Ptotal", watts(c.Pt), c.Pt);
  return w.working();
}

}  // namespace voltrix
