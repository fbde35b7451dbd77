// The series, parallel and series-parallel workings.
#include "dc/dc_working.h"

#include <cmath>
#include <optional>

#include "dc/standard_part_rows.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"

namespace voltrix {
namespace {

// Given values, as their echoes say them in full: every digit they have.
ShownValue given_ohms(double v) { return {shown_text(ohm_echo(v, kEchoInFull)), Measure::Ohms, Digits::Exact}; }
ShownValue given_volts(double v) { return {shown_text(volt_echo(v, kEchoInFull)), Measure::Volts, Digits::Exact}; }
// The three given_ helpers mark their digits Exact. The computed values below don't, except a
// standard part's label.
ShownValue given_amps(double v) { return {shown_text(amp_echo(v, kEchoInFull)), Measure::Amps, Digits::Exact}; }

// Computed values, as the tables show them.
ShownValue ohms(double v) { return {shown_text(ohms_text(v)), Measure::Ohms}; }
ShownValue amps(double v) { return {shown_text(amps_text(v)), Measure::Amps}; }
ShownValue volts(double v) { return {shown_text(volts_text(v)), Measure::Volts}; }
ShownValue watts(double v) { return {shown_text(watts_text(v)), Measure::Watts}; }
ShownValue source_volts(double v) { return {shown_text(source_volts_text(v)), Measure::Volts}; }
// A standard part: its label is its value.
ShownValue label(double v) { return {shown_text(FMTOHMS(v)), Measure::Ohms, Digits::Exact}; }
ShownValue change(double v) { return {shown_text(current_change_text(v)), Measure::Percent}; }

// Found values as a later step puts them in: more digits than the table.
ShownValue carried_ohms(double v) { return carried(ohms(v), v); }
ShownValue carried_amps(double v) { return carried(amps(v), v); }
ShownValue carried_volts(double v) { return carried(volts(v), v); }

// The same spelling serves as step name, formula symbol and operand name, so these agree when all
// are built here: numbered("VR", 2) is "VR2" in each.
std::string numbered(const char* name, int k) { return name + std::to_string(k); }

// "R1 + R2 + R3" for R1 up to R(last).
std::string resistor_sum(int last) {
  // The separator goes before every term but the first; a `last` of 0 gives an empty string.
  std::string sum;
  for (int k = 1; k <= last; ++k) sum += (k > 1 ? " + " : "") + numbered("R", k);
  return sum;
}

// Keeps the order of the problem's list, so R(k) is found at index k - 1.
std::vector<ShownValue> given_resistors(const std::vector<Given>& resistances) {
  std::vector<ShownValue> values;
  for (const Given& r : resistances) values.push_back(given_ohms(r.value));
  return values;
}

// "(a + b)" for more than one value, "a" for one.
Expression& bracketed_sum(Expression& e, const std::vector<ShownValue>& values) {
  // The brackets matter after a minus sign: 600 − (100 + 200) is 300, but without them it would
  // read as 700. A single value needs none.
  if (values.size() > 1) e.symbol("(");
  e.joined(values, " + ");
  if (values.size() > 1) e.symbol(")");
  return e;
}

// `more` is one further term after the numbered ones and forces the brackets: (2, "E24") gives
// "(R1 + R2 + E24)", (2) gives "(R1 + R2)" and (1) plain "R1".
std::string bracketed_names(int last, const std::string& more = "") {
  const std::string sum = resistor_sum(last) + (more.empty() ? "" : " + " + more);
  return last > 1 || !more.empty() ? "(" + sum + ")" : sum;
}

// The steps of a standard part fitted for Rx (put in as `rx`, its carried
// digits).
void standard_part_steps(WorkingBuilder& w, const SeriesSolution& s, const StandardPart& part, const ShownValue& v,
                         const ShownValue& i, const ShownValue& rx) {
  // n counts Rx too, while the problem's resistances hold only the n - 1 given ones.
  const int n = s.problem.resistors;
  const std::string series(series_name(part.series));
  const std::string current = "I(" + series + ")";
  WorkedStep& nearest = w.step(series, "The nearest value of the " + series + " series (IEC 60063) to Rx",
                               series + " = nearest(Rx)", Expression().symbol("nearest(").value(rx).symbol(")"),
                               label(part.nearest.ohms), found(part.nearest.ohms));
  // No arithmetic to work out: the part is the one the digits put in give,
  // unless they lie on the other side of the middle between two parts.
  const std::optional<ShownDecimal> rx_digits = shown_decimal(rx);
  // The digits put in are read back as a decimal and fitted again in the same series. The step is
  // marked approximate when that gives another part, or when the digits can't be read back at all;
  // the test for that comes first, so an empty optional is never dereferenced.
  nearest.approximate = !rx_digits || nearest_standard(nearest_double(rx_digits->value), part.series).ohms !=
                                          part.nearest.ohms;
  // Puts in the values in the order of the names: for n = 3, "V ÷ (R1 + R2 + E24)" gets the two
  // given resistances and then the part's label.
  Expression fitted;
  fitted.value(v).symbol(" ÷ (").joined(given_resistors(s.problem.resistances), " + ").symbol(n > 1 ? " + " : "");
  fitted.value(label(part.nearest.ohms)).symbol(")");
  w.step("IT(" + series + ")", "With the " + series + " part in place of Rx, the current is V over the new total",
         current + " = V ÷ " + bracketed_names(n - 1, series), fitted, amps(part.current.value), part.current);
  // The next step subtracts two currents that may lie close together, so this one goes in with its
  // carried digits. If 10.04 mA went in as 10.0 against an asked 10 mA, the 0.4 % change would
  // vanish from the working.
  const ShownValue fitted_current = carried_amps(part.current.value);
  w.step("change(" + series + ")", "Its change against the asked current", "change = (" + current + " − I) ÷ I",
         Expression().symbol("(").value(fitted_current).symbol(" − ").value(i).symbol(") ÷ ").value(i),
         change(part.change.value), part.change, {{current, part.current.value}});
}

// "1 ÷ (1/R1 + 1/R2)": the reciprocal of the sum of the reciprocals, the
// names or the values put in.
std::string reciprocal_names(const std::vector<int>& resistors) {
  // Takes a list of numbers rather than a count because the series-parallel pair starts at R2: {2,
  // 3} gives "1 ÷ (1/R2 + 1/R3)".
  std::string sum;
  for (const int k : resistors) sum += (sum.empty() ? "1/" : " + 1/") + numbered("R", k);
  return "1 ÷ (" + sum + ")";
}

// Builds the same shape as reciprocal_names with values for names, so the values must come in the
// order of the numbers given there.
Expression reciprocal_values(const std::vector<ShownValue>& resistors) {
  Expression e;
  e.symbol("1 ÷ (");
  for (std::size_t k = 0; k < resistors.size(); ++k) e.symbol(k > 0 ? " + 1/" : "1/").value(resistors[k]);
  return e.symbol(")");
}

}  // namespace

// The steps run in the order of dependence: the total resistance, the unknown, any standard parts
// for Rx, the drop and power of each resistor, the total power, and last the two checks. Nothing
// is solved here: each figure comes from `s`, and the expressions only show how it arises.
Working series_working(const SeriesSolution& s) {
  const SeriesProblem& p = s.problem;
  const int n = p.resistors;
  WorkingBuilder w;
  // The source voltage and the current as the steps put them in: given, or
  // carried once found.
  const ShownValue v = p.find == SeriesUnknown::V ? carried(source_volts(s.V.value), s.V.value) : given_volts(s.V.value);
  const ShownValue i = p.find == SeriesUnknown::I ? carried_amps(s.I.value) : given_amps(s.I.value);
  std::vector<ShownValue> resistors = given_resistors(p.resistances);

  switch (p.find) {
    case SeriesUnknown::V:
    case SeriesUnknown::I:
      // Both unknowns need the total first, so they share this step and part ways after it.
      w.step("Rtotal", "Resistances in series add up", "Rt = " + resistor_sum(n), Expression().joined(resistors, " + "),
             carried_ohms(s.Rt.value), s.Rt);
      if (p.find == SeriesUnknown::V) {
        w.step("V", "Ohm's law: the voltage is the current times the resistance", "V = I ∙ Rt",
               Expression().value(i).symbol(" ∙ ").value(carried_ohms(s.Rt.value)), source_volts(s.V.value), s.V,
               {{"Rt", s.Rt.value}});
      } else {
        w.step("IT", "Ohm's law: the current is the voltage over the resistance", "I = V ÷ Rt",
               Expression().value(v).symbol(" ÷ ").value(carried_ohms(s.Rt.value)), amps(s.I.value), s.I,
               {{"Rt", s.Rt.value}});
      }
      break;
    case SeriesUnknown::Rx: {
      w.step("Rtotal", "Ohm's law: the whole resistance is the voltage over the current", "Rt = V ÷ I",
             Expression().value(v).symbol(" ÷ ").value(i), carried_ohms(s.Rt.value), s.Rt);
      Expression rest;
      rest.value(v).symbol(" ÷ ").value(i).symbol(" − ");
      bracketed_sum(rest, resistors);
      w.step("Rx", "The last resistor is what the others leave of the whole", "Rx = V ÷ I − " + bracketed_names(n - 1),
             rest, carried_ohms(s.Rx.value), s.Rx);
      // Must come after the Rx step, whose bracketed sum may hold only the given resistors, and
      // before the rows, which read index n - 1. The standard part steps use the problem's own
      // list, so Rx isn't counted there as well.
      resistors.push_back(carried_ohms(s.Rx.value));
      // Each part that its series offers (E12 reaches further beyond the ends).
      for (const StandardPart* part : {&s.e24, &s.e12}) {
        // A part outside its series' range gets no steps, so a working may show both parts, one or
        // neither.
        if (part->nearest.coverage == Coverage::Within) standard_part_steps(w, s, *part, v, i, carried_ohms(s.Rx.value));
      }
      break;
    }
  }

  // The shown texts and the unrounded doubles are kept in step, one entry per resistor in the same
  // order, because the checks at the end take both.
  std::vector<ShownValue> drops, powers;
  std::vector<double> drop_values, power_values;
  for (int k = 1; k <= n; ++k) {
    const std::string r = numbered("R", k);
    const ShownValue rk = resistors[static_cast<std::size_t>(k - 1)];
    const SeriesRow& row = s.rows[static_cast<std::size_t>(k - 1)];
    const double drop = row.drop.value, power = row.power.value;
    // The table's text is kept here rather than the carried digits, since the check adds up what
    // the table shows.
    drops.push_back(volts(drop));
    drop_values.push_back(drop);
    // The expression shows the digits put in, while the operands hand over the unrounded doubles
    // under the names used in the formula.
    w.step(numbered("VR", k),
           k == 1 ? "One current flows through every resistor: the drop across R1 is I times R1"
                  : "The drop across " + r + " is I times " + r,
           numbered("VR", k) + " = I ∙ " + r, Expression().value(i).symbol(" ∙ ").value(rk), volts(drop), row.drop,
           {{"I", s.I.value}, {r, s.resistance(k)}});
    powers.push_back(watts(power));
    power_values.push_back(power);
    // The last resistor's power is worked as I ∙ I ∙ R, the others' as VR ∙ I. Both ways agree:
    // 0.02 A through 300 Ω drops 6 V, and 6 ∙ 0.02 and 0.02 ∙ 0.02 ∙ 300 are both 0.12 W.
    if (k < n) {
      w.step(numbered("PR", k), "The power in " + r + " is its drop times the current",
             numbered("PR", k) + " = " + numbered("VR", k) + " ∙ I",
             Expression().value(carried_volts(drop)).symbol(" ∙ ").value(i), watts(power), row.power,
             {{numbered("VR", k), drop}, {"I", s.I.value}});
    } else {
      w.step(numbered("PR", k), "The power in the last resistor is the current squared times " + r,
             numbered("PR", k) + " = I ∙ I ∙ " + r, Expression().value(i).symbol(" ∙ ").value(i).symbol(" ∙ ").value(rk),
             watts(power), row.power, {{"I", s.I.value}, {r, s.resistance(k)}});
    }
  }
  // Worked from V and I, not by adding the rows, so that the power check below compares two
  // separate ways to the total.
  w.step("PT", "The total power is the source voltage times the current", "Pt = V ∙ I",
         Expression().value(v).symbol(" ∙ ").value(i), watts(s.Pt.value), s.Pt, {{"V", s.V.value}, {"I", s.I.value}});

  // The checks add up the table's own texts.
  std::vector<std::string> drop_names, power_names;
  // The names must match the texts and values gathered above in number and order.
  for (int k = 1; k <= n; ++k) {
    drop_names.push_back(numbered("VR", k));
    power_names.push_back(numbered("PR", k));
  }
  // A found V is shown here as the table shows it, not with the carried digits that `v` has,
  // because the check compares table texts.
  const ShownValue v_shown = p.find == SeriesUnknown::V ? source_volts(s.V.value) : given_volts(s.V.value);
  w.check("The drops add up to the source voltage V", drop_names, drops, drop_values, "V", v_shown, s.V.value);
  w.check("The powers add up to the total power Pt", power_names, powers, power_values, "PT", watts(s.Pt.value),
          s.Pt.value);
  return w.working();
}

Working parallel_working(const ParallelSolution& s) {
  const ParallelProblem& p = s.problem;
  const int n = p.resistors;
  WorkingBuilder w;
  const ShownValue vs = given_volts(p.volts.value);
  const std::vector<ShownValue> resistors = given_resistors(p.resistances);
  std::vector<ShownValue> carried_currents, powers;
  std::vector<std::string> current_names, power_names;
  std::vector<double> power_values;
  std::vector<Operand> current_operands;
  std::vector<int> all;
  // Each branch depends only on given values, so these steps carry no operands. The loop also
  // gathers what the later sums need: the carried currents, their names, their operands and the
  // resistor numbers.
  for (int k = 1; k <= n; ++k) {
    const std::string r = numbered("R", k);
    const Found& current = s.branches[static_cast<std::size_t>(k - 1)].current;
    w.step(numbered("IR", k),
           k == 1 ? "Every branch has the whole supply voltage across it: the current in R1 is Vs over R1"
                  : "The current in " + r + " is Vs over " + r,
           numbered("IR", k) + " = Vs ÷ " + r,
           Expression().value(vs).symbol(" ÷ ").value(resistors[static_cast<std::size_t>(k - 1)]),
           amps(current.value), current);
    carried_currents.push_back(carried_amps(current.value));
    current_names.push_back(numbered("IR", k));
    current_operands.push_back({numbered("IR", k), current.value});
    all.push_back(k);
  }
  // Built from the gathered names, so the formula lists the same currents in the same order as the
  // values joined below.
  std::string current_sum;
  for (const std::string& name : current_names) current_sum += (current_sum.empty() ? "" : " + ") + name;
  w.step("Itotal", "The branch currents add up to the total current", "It = " + current_sum,
         Expression().joined(carried_currents, " + "), amps(s.It.value), s.It, current_operands);
  // By the branches' resistances alone, whatever the voltage (0 V too).
  std::string taught;
  // Testing k > 1 is enough for the separator, as `all` starts at 1 and rises.
  for (const int k : all) taught += (k > 1 ? " + 1/" : "1/") + numbered("R", k);
  w.step("Rtotal",
         "The reciprocals of the branch resistances add up to the reciprocal of the total, 1/Rt = " + taught,
         "Rt = " + reciprocal_names(all), reciprocal_values(resistors), carried_ohms(s.Rt.value), s.Rt);
  // Worked from Vs and the resistance instead of the branch current, so no rounded current enters.
  // In the example above, 12² ÷ 100 is 1.44 W and 12² ÷ 300 is 0.48 W.
  for (int k = 1; k <= n; ++k) {
    const std::string r = numbered("R", k);
    const Found& power = s.branches[static_cast<std::size_t>(k - 1)].power;
    w.step(numbered("PR", k),
           k == 1 ? "The power in a branch is the supply voltage squared over its resistance"
                  : "The power in " + r + ", the same way",
           numbered("PR", k) + " = Vs² ÷ " + r,
           Expression().symbol("(").value(vs).symbol(")² ÷ ").value(resistors[static_cast<std::size_t>(k - 1)]),
           watts(power.value), power);
    powers.push_back(watts(power.value));
    power_names.push_back(numbered("PR", k));
    power_values.push_back(power.value);
  }
  // Reaches the total through the current, 12 ∙ 0.16 = 1.92 W in the example, which the check then
  // compares with 1.44 + 0.48. The currents get no check, because It is itself defined as their
  // sum.
  w.step("Ptotal", "The total power is the supply voltage times the total current", "Pt = Vs ∙ It",
         Expression().value(vs).symbol(" ∙ ").value(carried_amps(s.It.value)), watts(s.Pt.value), s.Pt,
         {{"It", s.It.value}});
  w.check("The branch powers add up to the total power Pt", power_names, powers, power_values, "Ptotal",
          watts(s.Pt.value), s.Pt.value);
  return w.working();
}

// Reduces the pair R2 and R3 to one resistance, finds the whole current, then works back to the
// drops, branch currents and powers. With 20 V, R1 = 100 Ω and R2 = R3 = 200 Ω, the pair is 100 Ω,
// Rt 200 Ω, IR1 0.1 A, both drops 10 V, and IR2 and IR3 0.05 A each.
Working series_parallel_working(const SeriesParallelSolution& s) {
  WorkingBuilder w;
  const SeriesParallelProblem& p = s.problem;
  const ShownValue vs = given_volts(p.volts.value);
  const ShownValue r1 = given_ohms(p.resistances[0].value), r2 = given_ohms(p.resistances[1].value),
                   r3 = given_ohms(p.resistances[2].value);
  // These three take the resistor's number, 1 to 3, and turn it into the solution's 0-based index;
  // a j of 0 would reach outside the array.
  const auto vr = [&](int j) { return s.VR[static_cast<std::size_t>(j - 1)]; };
  const auto ir = [&](int j) { return s.IR[static_cast<std::size_t>(j - 1)]; };
  const auto pr = [&](int j) { return s.PR[static_cast<std::size_t>(j - 1)]; };
  // Later steps put these in again, so they have carried digits; `drop` and `current` below do the
  // same for results looked up by resistor number.
  const ShownValue rp = carried_ohms(s.Rp.value), rt = carried_ohms(s.Rt.value);
  const auto drop = [&](int j) { return carried_volts(vr(j).value); };
  const auto current = [&](int j) { return carried_amps(ir(j).value); };
  // Comes first because Rt and VR2 both take the pair's resistance as an operand, under the name
  // R2∥R3.
  w.unlisted_step("R2∥R3", "The resistance of two resistors in parallel is the reciprocal of the sum of their reciprocals",
                  "R2 ∥ R3 = " + reciprocal_names({2, 3}), reciprocal_values({r2, r3}), rp, s.Rp);
  w.step("Rtotal", "R1 is in series with the pair: their resistances add up", "Rt = R1 + (R2 ∥ R3)",
         Expression().value(r1).symbol(" + ").value(rp), rt, s.Rt, {{"R2∥R3", s.Rp.value}});
  w.step("IR1", "Ohm's law: the whole current, which flows through R1, is the supply voltage over the total resistance",
         "IR1 = Vs ÷ Rt", Expression().value(vs).symbol(" ÷ ").value(rt), amps(ir(1).value), ir(1),
         {{"Rt", s.Rt.value}});
  w.step("VR1", "The drop across R1 is its current times R1", "VR1 = IR1 ∙ R1",
         Expression().value(current(1)).symbol(" ∙ ").value(r1), volts(vr(1).value), vr(1), {{"IR1", ir(1).value}});
  w.step("VR2", "The same current makes the drop across the pair", "VR2 = IR1 ∙ (R2 ∥ R3)",
         Expression().value(current(1)).symbol(" ∙ ").value(rp), volts(vr(2).value), vr(2),
         {{"IR1", ir(1).value}, {"R2∥R3", s.Rp.value}});
  // Both currents come from VR2, since VR3 has no step of its own until later.
  for (const int j : {2, 3}) {
    const std::string r = numbered("R", j);
    w.step(numbered("IR", j), "The pair's drop drives the current in " + r, numbered("IR", j) + " = VR2 ÷ " + r,
           Expression().value(drop(2)).symbol(" ÷ ").value(j == 2 ? r2 : r3), amps(ir(j).value), ir(j),
           {{"VR2", vr(2).value}});
  }
  for (const int j : {1, 2, 3}) {
    // R2 and R3 share the pair's drop, so PR3 is written as VR2 ∙ IR3; only R1 uses its own drop.
    const int across = j == 1 ? 1 : 2;
    w.step(numbered("PR", j),
           j == 1 ? "The power in R1 is its drop times its current"
                  : "The power in " + numbered("R", j) + " is the pair's drop times its current",
           numbered("PR", j) + " = " + numbered("VR", across) + " ∙ " + numbered("IR", j),
           Expression().value(drop(across)).symbol(" ∙ ").value(current(j)), watts(pr(j).value), pr(j),
           {{numbered("VR", across), vr(across).value}, {numbered("IR", j), ir(j).value}});
  }
  // A plain equality with no arithmetic, so the table's text stands on both sides and carried
  // digits would only make them look different. The It step below does likewise.
  w.step("VR3", "R3 lies across the same two points as R2", "VR3 = VR2", Expression(volts(vr(2).value)),
         volts(vr(3).value), vr(3), {{"VR2", vr(2).value}});
  w.step("Itotal", "The whole current is the current in R1", "It = IR1", Expression(amps(ir(1).value)),
         amps(s.It.value), s.It, {{"IR1", ir(1).value}});
  Expression total;
  // Runs from 3 down to 1 to put the values in the order of the formula's terms; only the first
  // term goes without a leading plus. In the example this gives 10² ÷ 200 + 10² ÷ 200 + 10² ÷ 100,
  // or 2 W.
  for (const int j : {3, 2, 1}) {
    total.symbol(j == 3 ? "(" : " + (")
        .value(drop(j))
        .symbol(")² ÷ ")
        .value(given_ohms(p.resistances[static_cast<std::size_t>(j - 1)].value));
  }
  w.step("Ptotal", "The total power: each drop squared over its resistance, added up",
         "Pt = VR3² ÷ R3 + VR2² ÷ R2 + VR1² ÷ R1", total, watts(s.Pt.value), s.Pt,
         {{"VR1", vr(1).value}, {"VR2", vr(2).value}, {"VR3", vr(3).value}});

  // VR3 is left out because it is the same drop as VR2, and adding it would count the pair twice:
  // 10 + 10 makes the 20 V, a third 10 would not.
  w.check("The drops add up to the supply voltage Vs", {"VR1", "VR2"}, {volts(vr(1).value), volts(vr(2).value)},
          {vr(1).value, vr(2).value}, "Vs", vs, p.volts.value);
  // IR1 is the whole current before it divides, so only the two branches of the pair are added:
  // 0.05 + 0.05 makes 0.1 A.
  w.check("The branch currents add up to the total current It", {"IR2", "IR3"},
          {amps(ir(2).value), amps(ir(3).value)}, {ir(2).value, ir(3).value}, "Itotal", amps(s.It.value),
          s.It.value);
  // Here all three resistors count, as each turns its own power into heat: 1 + 0.5 + 0.5 makes 2
  // W.
  w.check("The powers add up to the total power Pt", {"PR1", "PR2", "PR3"},
          {watts(pr(1).value), watts(pr(2).value), watts(pr(3).value)}, {pr(1).value, pr(2).value, pr(3).value},
          "Ptotal", watts(s.Pt.value), s.Pt.value);
  return w.working();
}

}  // namespace voltrix
