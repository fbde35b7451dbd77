// The RC and L/R workings.
#include "timeconst/tc_working.h"

#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "timeconst/time_display.h"

namespace voltrix {
namespace {

// Turns a solved RC or L/R problem into written steps, each pairing a formula with the numbers put
// into it, the shown result and the stored quantity behind it. The given values are formatted
// once, τ (and Imax for L/R) is taken from the first line, and a loop then adds a time step and a
// value step for each line. Results are read from the solution, so the text follows the table's
// own figures.
std::string numbered(const char* name, int i) { return name + std::to_string(i); }

}  // namespace

Working time_constant_working(const TimeConstantSolution& s) {
  const TimeConstantProblem& p = s.problem;
  const bool rc = p.rc;
  WorkingBuilder w;
  // The first line supplies τ and Imax below, so a solution without lines has to leave before
  // front() is called on it.
  if (s.lines.empty()) return w.working();
  // A time keeps its quantity for its form in seconds (minutes, hours).
  const auto time = [rc](double t) {
    return ShownValue{shown_text(rc ? rc_time_text(t) : lr_time_text(t)), Measure::Seconds, Digits::Shown, t};
  };
  const ShownValue vs{shown_text(volt_echo(p.volts.value, kEchoInFull)), Measure::Volts, Digits::Exact};
  const ShownValue r{shown_text(ohm_echo(p.resistance.value, kEchoInFull)), Measure::Ohms, Digits::Exact};
  const ShownValue x =
      rc ? ShownValue{shown_text(farad_echo(p.reactance.value, kEchoInFull)), Measure::Farads, Digits::Exact}
         : ShownValue{shown_text(henry_echo(p.reactance.value, kEchoInFull)), Measure::Henries, Digits::Exact};
  const TimeConstantLine& first = s.lines.front();
  const double tau = first.t.value, imax = first.Imax.value;
  const ShownValue imax_text{shown_text(amps_text(imax)), Measure::Amps};
  if (rc) {
    w.unlisted_step("τ", "The time constant is the resistance times the capacitance", "τ = R ∙ C",
                    Expression().value(r).symbol(" ∙ ").value(x), time(tau), first.t);
  } else {
    w.unlisted_step("τ", "The time constant is the inductance over the resistance", "τ = L ÷ R",
                    Expression().value(x).symbol(" ÷ ").value(r), time(tau), first.t);
    w.unlisted_step("Imax", "The current rises toward the supply voltage over the resistance", "Imax = Vs ÷ R",
                    Expression().value(vs).symbol(" ÷ ").value(r), imax_text, first.Imax);
  }
  // τ and Imax go on with more digits than they show.
  const ShownValue tau_carried = carried(time(tau), tau), imax_carried = carried(imax_text, imax);
  for (int i = 1; i <= static_cast<int>(s.lines.size()); ++i) {
    const TimeConstantLine& line = s.lines[static_cast<std::size_t>(i - 1)];
    const double t = line.t.value, value = line.value.value;
    const std::string count = std::to_string(i);
    w.step(numbered("t", i),
           i == 1 ? "Each line is a whole number of time constants: the first is one"
                  : "Line " + count + " is " + count + " time constants",
           numbered("t", i) + " = " + count + " ∙ τ", Expression().symbol(count + " ∙ ").value(tau_carried), time(t),
           line.t, {{"τ", tau}});
    const std::string exponent = " ∙ (1 − e^(−" + count + "))";
    if (rc) {
      w.step(numbered("Vc", i),
             i == 1 ? "The capacitor charges toward Vs; t/τ is the number of time constants"
                    : "The capacitor voltage after " + count + " time constants",
             numbered("Vc", i) + " = Vs ∙ (1 − e^(−t/τ))", Expression().value(vs).symbol(exponent),
             ShownValue{shown_text(volts_text(value)), Measure::Volts}, line.value, {{"t", t}});
    } else {
      // Unlike Vs in the RC step, Imax is itself a computed result, so it enters in its carried
      // form and is listed with t among the values this step uses.
      w.step(numbered("IL", i),
             i == 1 ? "The current rises toward Imax; t/τ is the number of time constants"
                    : "The inductor current after " + count + " time constants",
             numbered("IL", i) + " = Imax ∙ (1 − e^(−t/τ))", Expression().value(imax_carried).symbol(exponent),
             ShownValue{shown_text(amps_text(value)), Measure::Amps}, line.value, {{"t", t}, {"Imax", imax}});
    }
  }
  return w.working();
}

}  // namespace voltrix
