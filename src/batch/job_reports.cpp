// The technician's jobs, solved and written into reports.
#include "batch/job_reports.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "batch/led_resistor.h"
#include "batch/one_resistor.h"
#include "batch/rating_rows.h"
#include "batch/voltage_divider.h"
#include "dc/standard_part_rows.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "solution/working.h"

namespace voltrix {
namespace {

// A value in the room of the table's display for its measure.
Cp437String table_room(double value, Measure measure) {
  switch (measure) {
    case Measure::Volts: return volts_text(value);
    case Measure::Amps: return amps_text(value);
    case Measure::Ohms: return ohms_text(value);
    case Measure::Watts: return watts_text(value);
    case Measure::Percent: return current_change_text(value);
    // A measure without a case here gives an empty text, not an error, so a new measure needs its
    // own case before its rows show anything.
    default: break;
  }
  return {};
}

// As the table shows it.
ShownValue as_table(double value, Measure measure) { return {shown_text(table_room(value, measure)), measure}; }

// A given value as it was understood, with every digit it has. Unknown: the
// marker.
ShownValue in_full(double value, Measure measure) {
  // NaN and the infinities take the table's text and leave here without Digits::Exact, since an
  // unknown has no digits to give in full.
  if (!std::isfinite(value)) return as_table(value, measure);
  switch (measure) {
    case Measure::Volts: return {shown_text(volt_echo(value, kEchoInFull)), measure, Digits::Exact};
    case Measure::Amps: return {shown_text(amp_echo(value, kEchoInFull)), measure, Digits::Exact};
    case Measure::Ohms: return {shown_text(ohm_echo(value, kEchoInFull)), measure, Digits::Exact};
    case Measure::Watts: return {shown_text(watt_echo(value, kEchoInFull)), measure, Digits::Exact};
    // Percent has no case in this switch, so it falls back to the table's text and is not marked
    // exact.
    default: break;
  }
  return as_table(value, measure);
}

// A value as a later step puts it in: given, in full; found, with the digits
// the working carries (solution/working.h).
ShownValue put_in(const Found& q, Measure measure, bool given) {
  // `carried` gets both the table's text and the unrounded value, so a found quantity can go into
  // a later step with more digits than its row shows. A given one needs no such help, since its
  // echo already has all its digits.
  return given ? in_full(q.value, measure) : carried(as_table(q.value, measure), q.value);
}

// A step's result: as the table shows it, a resistance (which the table cuts)
// with the working's carried digits.
ShownValue result_of(double value, Measure measure) {
  return measure == Measure::Ohms ? carried(as_table(value, measure), value) : as_table(value, measure);
}

// A standard part, as its resistor label shows it (its two digits, exactly).
ShownValue part_label(double ohms) { return {shown_text(FMTOHMS(ohms)), Measure::Ohms, Digits::Exact}; }

// A measure not listed, Percent among them, has the empty unit, so the rows for a change carry
// their value with no unit beside it.
const char* unit_of(Measure measure) {
  switch (measure) {
    case Measure::Volts: return "V";
    case Measure::Amps: return "A";
    case Measure::Ohms: return "ohm";
    case Measure::Watts: return "W";
    default: break;
  }
  return "";
}

// Rows and steps of one report: the rows in order, the steps gathered until
// they are flushed into the report's working (the rating's step follows the
// steps before it, rating_rows.h).
class JobWriter {
 public:
  // The writer keeps a reference, so the report must outlive it. Other code may add to the same
  // report between two flushes, as add_power_rating does in the jobs below.
  JobWriter(Report& report, bool explain) : report_(report), explain_(explain) {}

  void given(std::string name, const Given& g, Measure measure, std::string meaning) {
    row(std::move(name), g.value, measure, in_full(g.value, measure), std::move(meaning), true);
  }
  void found(std::string name, const Found& q, Measure measure, std::string meaning) {
    row(std::move(name), q.value, measure, as_table(q.value, measure), std::move(meaning), false);
  }
  void part(std::string name, double ohms, std::string meaning) {
    // The row's value is the part's resistance as a double and its text is the resistor label. A
    // part is chosen by the solver, so it is not marked as given.
    row(std::move(name), ohms, Measure::Ohms, part_label(ohms), std::move(meaning), false);
  }
  // `name` given when `is_given`, found otherwise.
  void quantity(std::string name, const Found& q, Measure measure, std::string meaning, bool is_given) {
    if (is_given) {
      row(std::move(name), q.value, measure, in_full(q.value, measure), std::move(meaning), true);
    } else {
      found(std::move(name), q, measure, std::move(meaning));
    }
  }
  // The step finding `q` from `operands`, its result as the table shows it
  // (result_of).
  void step(std::string name, std::string rule, std::string formula, const Expression& substituted, const Found& q,
            Measure measure, const std::vector<Operand>& operands = {}) {
    // The result's text is made here from `q` and `measure`. A caller whose result needs another
    // text, such as a part's label, goes to step_with_result instead.
    step_with_result(std::move(name), std::move(rule), std::move(formula), substituted, result_of(q.value, measure),
                     q, operands);
  }
  void step_with_result(std::string name, std::string rule, std::string formula, const Expression& substituted,
                        const ShownValue& result, const Found& q, const std::vector<Operand>& operands = {}) {
    // Without `explain` the step is dropped here, though the caller has already built its texts
    // and expression. Rows and notes do not pass through this test and are written either way.
    if (explain_) steps_.step(std::move(name), std::move(rule), std::move(formula), substituted, result, q, operands);
  }
  // The builder is handed out whether or not the working is wanted. A check added without
  // `explain` stays in the builder, because flush returns before copying it.
  WorkingBuilder& checks() { return steps_; }
  // The steps and checks so far, after those already in the report's working.
  void flush() {
    if (!explain_) return;
    const Working w = steps_.working();
    report_.working.steps.insert(report_.working.steps.end(), w.steps.begin(), w.steps.end());
    report_.working.checks.insert(report_.working.checks.end(), w.checks.begin(), w.checks.end());
    // A fresh builder, so that the next flush appends only what came after this one. Without it
    // the second flush of a job would put the first steps into the report twice.
    steps_ = WorkingBuilder();
  }
  // Notes go straight into the report and wait for no flush.
  void note(std::string text) { report_.notes.push_back(std::move(text)); }

 private:
  void row(std::string name, double value, Measure measure, const ShownValue& text, std::string meaning,
           bool is_given) {
    // The unrounded value is kept beside its text, so the number in a row can have more digits
    // than the text shows.
    report_.quantities.push_back({std::move(name), value, unit_of(measure), text.text, std::move(meaning), is_given});
  }
  Report& report_;
  bool explain_;
  WorkingBuilder steps_;
};

// The faults by name, in the order met.
std::vector<std::string> fault_names(const std::vector<const char*>& faults) { return {faults.begin(), faults.end()}; }

// ---------------------------------------------------------------------------
// The standard parts of one resistor (ohms, led).

// How a job names the quantities its parts are held against: the resistor,
// the voltage across it and the current asked for, with their values in full.
struct PartTerms {
  std::string resistor;  // "R"
  std::string volts;     // "V", "VR"
  std::string current;   // "I", "IF"
  std::string current_meaning;  // "current with the": the series and " part" follow
  ShownValue resistance, volts_value, current_value;
  // The plain number behind `volts_value`, which is only a text with its measure. The current's
  // step names it as an operand.
  double volts_found;  // the voltage across it, maybe unknown
};

// Writes three rows and three steps for one series: the part, the current with it, and the change
// of that current. It expects a part whose coverage is Within, and standard_parts calls it for no
// other.
void part_rows(JobWriter& out, const FittedPart& part, const PartTerms& t) {
  const std::string series(series_name(part.series));
  const std::string current = t.current + "(" + series + ")";
  out.part(series, part.nearest.ohms, "nearest " + series + " part for " + t.resistor);
  out.found(current, part.current, Measure::Amps, t.current_meaning + " " + series + " part");
  // For 5 V and 2 mA, R is 2.5 kΩ. A part of 2.7 kΩ passes 5 V ÷ 2.7 kΩ = 1.852 mA, a change of
  // −7.4 %. Worked from a current rounded to 1.85 mA it would come out as −7.5 %, which is why the
  // change's step substitutes the voltage and the part again.
  out.found("change(" + series + ")", part.change, Measure::Percent, "its change against " + t.current);

  // One label serves as the result of the first step and as the divisor in the two after it, so
  // the working shows the part alike in all three.
  const ShownValue label = part_label(part.nearest.ohms);
  // step would give the part the table's text with carried digits. The label is exact, so it is
  // passed in as the result.
  out.step_with_result(series, "The nearest value of the " + series + " series (IEC 60063) to " + t.resistor,
                       series + " = nearest(" + t.resistor + ")",
                       Expression().symbol("nearest(").value(t.resistance).symbol(")"), label,
                       found(part.nearest.ohms));
  out.step(current, "With the " + series + " part in place of " + t.resistor + ", the current is " + t.volts +
                        " over it",
           current + " = " + t.volts + " ÷ " + series, Expression().value(t.volts_value).symbol(" ÷ ").value(label),
           part.current, Measure::Amps, {{t.volts, t.volts_found}});
  // The change from the voltage and the current with all their digits, not
  // from the rounded current above.
  out.step("change(" + series + ")", "Its change against the asked current",
           "change = (" + t.volts + " ÷ " + series + " − " + t.current + ") ÷ " + t.current,
           Expression()
               .symbol("(")
               .value(t.volts_value)
               .symbol(" ÷ ")
               .value(label)
               .symbol(" − ")
               .value(t.current_value)
               .symbol(") ÷ ")
               .value(t.current_value),
           part.change, Measure::Percent);
}

// The parts that reach the resistance, or a note for the series that do not
// (E12 reaches further beyond the ends than E24, its parts' tolerance).
void standard_parts(JobWriter& out, const FittedPart& e24, const FittedPart& e12, const PartTerms& t) {
  // Any coverage but Below reads as "above", Within and Unknown too, so the callers test the
  // coverage before they use this.
  const auto side = [](const FittedPart& part) {
    return std::string(part.nearest.coverage == Coverage::Below ? "below" : "above");
  };
  // E12 is tested first because its reach is the wider: when it fails, E24 is not looked at. A
  // resistance of 10.8 MΩ is past E24's end of 10 MΩ + 5 % = 10.5 MΩ, so E24 gets a note there
  // while E12 may still give its rows.
  if (e12.nearest.coverage == Coverage::Within) {
    if (e24.nearest.coverage == Coverage::Within) {
      part_rows(out, e24, t);
    } else {
      out.note(t.resistor + " lies " + side(e24) + " the E24 series (1Ω to 10MΩ, and 5 % beyond): no E24 part.");
    }
    part_rows(out, e12, t);
  } else if (e12.nearest.coverage != Coverage::Unknown) {
    // An unknown resistance gets neither rows nor a note, since it lies on no side of the series.
    out.note(t.resistor + " lies " + side(e12) +
             " the E12 and E24 series (1Ω to 10MΩ, and their tolerance beyond): no standard part.");
  }
}

// ---------------------------------------------------------------------------
// ohms

Report one_resistor_report(const OneResistorProblem& problem, bool explain) {
  const OneResistorSolution s = solve_one_resistor(problem);
  Report report;
  report.problem = "ohms";
  report.resistors = 1;
  const GivenPair g = s.given;
  // Each of the six pairs sets exactly two of these four flags. They decide which rows are marked
  // as given, which values are put in with all their digits, and the title.
  const bool v_given = g == GivenPair::VoltsAmps || g == GivenPair::VoltsOhms || g == GivenPair::VoltsWatts;
  const bool i_given = g == GivenPair::VoltsAmps || g == GivenPair::AmpsOhms || g == GivenPair::AmpsWatts;
  const bool r_given = g == GivenPair::VoltsOhms || g == GivenPair::AmpsOhms || g == GivenPair::OhmsWatts;
  const bool p_given = g == GivenPair::VoltsWatts || g == GivenPair::AmpsWatts || g == GivenPair::OhmsWatts;
  std::vector<std::string> named;
  if (v_given) named.push_back("voltage");
  if (i_given) named.push_back("current");
  if (r_given) named.push_back("resistance");
  if (p_given) named.push_back("power");
  // Both indexes rely on two flags being set. A new GivenPair left out of the flags above would
  // read past the end of `named`. The order is voltage, current, resistance, power, whichever way
  // the pair was entered.
  report.title = "One resistor, from its " + named[0] + " and " + named[1];

  JobWriter out(report, explain);
  out.quantity("V", s.V, Measure::Volts, "voltage across the resistor", v_given);
  out.quantity("I", s.I, Measure::Amps, "current through the resistor", i_given);
  out.quantity("R", s.R, Measure::Ohms, "resistance", r_given);
  out.quantity("P", s.P, Measure::Watts, "power in the resistor", p_given);

  // The given ones of these go into the steps of the switch, and the voltage, current and
  // resistance also into the steps of the standard parts, where a found one appears with its
  // carried digits.
  const ShownValue v = put_in(s.V, Measure::Volts, v_given), i = put_in(s.I, Measure::Amps, i_given);
  const ShownValue r = put_in(s.R, Measure::Ohms, r_given), p = put_in(s.P, Measure::Watts, p_given);
  // The brackets keep the unit under the square together with the number.
  const auto square = [](const ShownValue& x) { return Expression().symbol("(").value(x).symbol(")²"); };
  // Both steps of a case start from the two given values, never from the other step's result, so
  // no rounded text enters the second step. With 100 Ω and 0.25 W, V = √(0.25 ∙ 100) = 5 V and I =
  // √(0.25 ÷ 100) = 50 mA.
  switch (g) {
    case GivenPair::VoltsAmps:
      out.step("R", "Ohm's law: the resistance is the voltage over the current", "R = V ÷ I",
               Expression().value(v).symbol(" ÷ ").value(i), s.R, Measure::Ohms);
      out.step("P", "The power is the voltage times the current", "P = V ∙ I",
               Expression().value(v).symbol(" ∙ ").value(i), s.P, Measure::Watts);
      break;
    case GivenPair::VoltsOhms:
      out.step("I", "Ohm's law: the current is the voltage over the resistance", "I = V ÷ R",
               Expression().value(v).symbol(" ÷ ").value(r), s.I, Measure::Amps);
      out.step("P", "The power is the voltage squared over the resistance", "P = V² ÷ R",
               square(v).symbol(" ÷ ").value(r), s.P, Measure::Watts);
      break;
    case GivenPair::VoltsWatts:
      out.step("I", "The current is the power over the voltage", "I = P ÷ V",
               Expression().value(p).symbol(" ÷ ").value(v), s.I, Measure::Amps);
      out.step("R", "The resistance is the voltage squared over the power", "R = V² ÷ P",
               square(v).symbol(" ÷ ").value(p), s.R, Measure::Ohms);
      break;
    case GivenPair::AmpsOhms:
      out.step("V", "Ohm's law: the voltage is the current times the resistance", "V = I ∙ R",
               Expression().value(i).symbol(" ∙ ").value(r), s.V, Measure::Volts);
      out.step("P", "The power is the current squared times the resistance", "P = I² ∙ R",
               square(i).symbol(" ∙ ").value(r), s.P, Measure::Watts);
      break;
    case GivenPair::AmpsWatts:
      out.step("V", "The voltage is the power over the current", "V = P ÷ I",
               Expression().value(p).symbol(" ÷ ").value(i), s.V, Measure::Volts);
      out.step("R", "The resistance is the power over the current squared", "R = P ÷ I²",
               Expression().value(p).symbol(" ÷ ").symbol("(").value(i).symbol(")²"), s.R, Measure::Ohms);
      break;
    case GivenPair::OhmsWatts:
      out.step("V", "The voltage is the square root of the power times the resistance", "V = √(P ∙ R)",
               Expression().symbol("√(").value(p).symbol(" ∙ ").value(r).symbol(")"), s.V, Measure::Volts);
      out.step("I", "The current is the square root of the power over the resistance", "I = √(P ÷ R)",
               Expression().symbol("√(").value(p).symbol(" ÷ ").value(r).symbol(")"), s.I, Measure::Amps);
      break;
  }
  report.faults = fault_names(faults_met(s));
  // The rating is added to the report itself and not through the writer, so the steps gathered so
  // far must be in the report first, or they would land after the rating's step.
  out.flush();
  add_power_rating(report, "R", "P");
  standard_parts(out, s.e24, s.e12, {"R", "V", "I", "current with the", r, v, i, s.V.value});
  // The steps of the standard parts were gathered after the first flush and would be lost with the
  // writer without this one.
  out.flush();
  return report;
}

// ---------------------------------------------------------------------------
// led

Report led_report(const LedProblem& problem, bool explain) {
  const LedSolution s = solve_led_resistor(problem);
  Report report;
  report.problem = "led";
  report.resistors = 1;
  report.title = "Series resistor of an LED, from the supply, the LED's forward voltage and its current";
  JobWriter out(report, explain);
  // The rows read the problem as the solution holds it, not the argument. The reference stays good
  // because `s` lives to the end of the function.
  const LedProblem& p = s.problem;
  out.given("VS", p.supply, Measure::Volts, "supply voltage");
  out.given("VF", p.forward, Measure::Volts, "forward voltage of the LED");
  out.given("IF", p.current, Measure::Amps, "current of the LED");
  out.found("VR", s.VR, Measure::Volts, "drop across R, the supply less VF");
  out.found("R", s.R, Measure::Ohms, "series resistor");
  out.found("PR", s.PR, Measure::Watts, "power in R");

  const ShownValue vs = in_full(p.supply.value, Measure::Volts), vf = in_full(p.forward.value, Measure::Volts);
  const ShownValue i = in_full(p.current.value, Measure::Amps), vr = put_in(s.VR, Measure::Volts, false);
  // With VS = 5 V, VF = 2 V and IF = 20 mA: VR = 5 − 2 = 3 V, R = 3 V ÷ 20 mA = 150 Ω and PR = 3 V
  // ∙ 20 mA = 60 mW.
  out.step("VR", "The resistor takes what the LED leaves of the supply", "VR = VS − VF",
           Expression().value(vs).symbol(" − ").value(vf), s.VR, Measure::Volts);
  out.step("R", "Ohm's law: the resistor is its drop over the LED's current", "R = VR ÷ IF",
           Expression().value(vr).symbol(" ÷ ").value(i), s.R, Measure::Ohms);
  out.step("PR", "The power in the resistor is its drop times the current", "PR = VR ∙ IF",
           Expression().value(vr).symbol(" ∙ ").value(i), s.PR, Measure::Watts, {{"VR", s.VR.value}});
  report.faults = fault_names(faults_met(s));
  out.flush();
  add_power_rating(report, "R", "PR");
  // The parts are held against the drop VR, not the supply, because VR is the voltage across the
  // resistor.
  standard_parts(out, s.e24, s.e12,
                 {"R", "VR", "IF", "LED current with the", put_in(s.R, Measure::Ohms, false), vr, i, s.VR.value});
  // Adds the found drop to the given VF and holds the sum against VS, as in 3 V + 2 V = 5 V. It
  // must come before the last flush to reach the report.
  out.checks().check("The drops add up to the supply voltage VS", {"VR", "VF"}, {vr, vf},
                     {s.VR.value, p.forward.value}, "VS", vs, p.supply.value);
  out.flush();
  return report;
}

// ---------------------------------------------------------------------------
// divider

void pair_rows(JobWriter& out, const DividerPair& pair, bool r1_given, const ShownValue& vin,
               const ShownValue& vout) {
  const std::string series(series_name(pair.series));
  const std::string r1 = "R1(" + series + ")", r2 = "R2(" + series + ")", output = "Vout(" + series + ")";
  out.part(r1, pair.r1, "R1 of the " + series + " pair nearest Vout");
  out.part(r2, pair.r2, "R2 of the " + series + " pair nearest Vout");
  out.found(output, pair.output, Measure::Volts, "output with the " + series + " pair");
  out.found("change(" + series + ")", pair.change, Measure::Percent, "its change against Vout");

  const ShownValue a = part_label(pair.r1), b = part_label(pair.r2);
  // The text names the tie rule by the resistor that was given, so it depends on `r1_given`
  // although the pair itself is already chosen.
  const std::string rule = "Of all pairs of " + series + " values from 1Ω to 10MΩ, the one whose output comes " +
                           "nearest Vout (of equally near ones, the one nearest the given " +
                           (r1_given ? "R1" : "R2") + ")";
  // R1 comes first because its step states the whole rule, and the step for R2 only refers back to
  // "the same pair".
  for (const bool first : {true, false}) {
    const std::string which = first ? "R1" : "R2";
    out.step_with_result(first ? r1 : r2, first ? rule + ": its R1" : "The same pair's R2",
                         (first ? r1 : r2) + " = " + which + " of the " + series + " pair nearest Vout",
                         Expression().symbol(which + " of the " + series + " pair nearest " + vout.text),
                         first ? a : b, found(first ? pair.r1 : pair.r2));
  }
  // Appends the output's expression to `e` and returns the same object, so it can stand alone or
  // in the middle of a longer expression, as in the change below. Its shape must stay that of
  // `output_formula`, which states the same sum in names.
  const auto output_of = [&](Expression& e) -> Expression& {
    return e.value(vin).symbol(" ∙ ").value(b).symbol(" ÷ (").value(a).symbol(" + ").value(b).symbol(")");
  };
  const std::string output_formula = "Vin ∙ " + r2 + " ÷ (" + r1 + " + " + r2 + ")";
  // A named object, because output_of takes a non-const reference and a temporary cannot bind to
  // it.
  Expression given_output;
  out.step(output, "The output of the pair: Vin times its R2 over the sum of the two", output + " = " + output_formula,
           output_of(given_output), pair.output, Measure::Volts);
  // The change from the given values, not from the rounded output above.
  Expression change;
  // The bracket is opened before the output is appended and closed after Vout, which gives (output
  // − Vout) ÷ Vout. An output of 6.3 V where 6 V was wanted gives 0.3 ÷ 6 = 5 %.
  change.symbol("(");
  output_of(change).symbol(" − ").value(vout).symbol(") ÷ ").value(vout);
  out.step("change(" + series + ")", "Its change against the output wanted",
           "change = (" + output_formula + " − Vout) ÷ Vout", change, pair.change, Measure::Percent);
}

Report divider_report(const DividerProblem& problem, bool explain) {
  const DividerSolution s = solve_voltage_divider(problem);
  Report report;
  report.problem = "divider";
  report.resistors = 2;
  report.title = std::string("Voltage divider, unloaded: R1 from Vin to the output, R2 from the output to 0V; ") +
                 (s.r1_given ? "R2" : "R1") + " found";
  JobWriter out(report, explain);
  out.given("Vin", s.problem.input, Measure::Volts, "input voltage");
  out.given("Vout", s.problem.output, Measure::Volts, "output wanted");
  // Exactly one of the two resistors is given, so the two rows take opposite flags from
  // `r1_given`.
  out.quantity("R1", s.R1, Measure::Ohms, "resistor from the input to the output", s.r1_given);
  out.quantity("R2", s.R2, Measure::Ohms, "resistor from the output to 0V", !s.r1_given);

  const ShownValue vin = in_full(s.problem.input.value, Measure::Volts);
  const ShownValue vout = in_full(s.problem.output.value, Measure::Volts);
  const std::string rule = "An unloaded divider shares Vin between its resistors as their resistances: ";
  if (s.r1_given) {
    // With R1 = 1 kΩ, Vin = 9 V and Vout = 6 V, R2 = 1 kΩ ∙ 6 ÷ (9 − 6) = 2 kΩ.
    out.step("R2", rule + "R2 over R1 is Vout over the rest, Vin − Vout", "R2 = R1 ∙ Vout ÷ (Vin − Vout)",
             Expression()
                 .value(put_in(s.R1, Measure::Ohms, s.r1_given))
                 .symbol(" ∙ ")
                 .value(vout)
                 .symbol(" ÷ (")
                 .value(vin)
                 .symbol(" − ")
                 .value(vout)
                 .symbol(")"),
             s.R2, Measure::Ohms);
  } else {
    // The same divider from its other end: R2 = 2 kΩ gives R1 = 2 kΩ ∙ (9 − 6) ÷ 6 = 1 kΩ.
    out.step("R1", rule + "R1 over R2 is the rest, Vin − Vout, over Vout", "R1 = R2 ∙ (Vin − Vout) ÷ Vout",
             Expression()
                 .value(put_in(s.R2, Measure::Ohms, !s.r1_given))
                 .symbol(" ∙ (")
                 .value(vin)
                 .symbol(" − ")
                 .value(vout)
                 .symbol(") ÷ ")
                 .value(vout),
             s.R1, Measure::Ohms);
  }
  pair_rows(out, s.e24, s.r1_given, vin, vout);
  // The two series can differ much in their change. For R2 twice R1, E24 has 1 kΩ and 2 kΩ, while
  // no two E12 values stand exactly two to one.
  pair_rows(out, s.e12, s.r1_given, vin, vout);
  report.faults = fault_names(faults_met(s));
  // One flush is enough here: this job adds no power rating, so nothing has to come between its
  // steps.
  out.flush();
  return report;
}

}  // namespace

Report job_report(const ProblemRequest& request) {
  switch (request.problem) {
    case BatchProblem::Led: return led_report(request.led, request.explain);
    case BatchProblem::Divider: return divider_report(request.divider, request.explain);
    // Any other problem is reported as one resistor, so a new BatchProblem without a case here
    // would be solved from `request.one_resistor`.
    default: break;
  }
  return one_resistor_report(request.one_resistor, request.explain);
}

}  // namespace voltrix
