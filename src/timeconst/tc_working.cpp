// The RC and L/R workings.
#include "timeconst/tc_working.h"

#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "timeconst/time_display.h"

namespace voltrix {
namespace {

// Turns a table's stored results into explained steps, each pairing a general formula with the
// same formula filled in and its result. One builder gathers them in reading order, so τ comes
// before the line times written as multiples of it, and each time before the value that depends on
// it. The numbers come from the solved problem and are only formatted here.
std::string numbered(const char* name, int i) { return name + std::to_string(i); }

}  // namespace

// Line i sits at index i, so `times` and `values` need at least n + 1 entries; entry 0 is not
// read.
Working time_constant_working(const SolvedTimeConstants& solved, const std::vector<std::string>& faults_met) {
  const TimeConstantQuantities& q = solved.quantities;
  const bool rc = solved.rc;
  WorkingBuilder w(faults_met);
  // Without a first line there is no times[1] to take τ from.
  if (q.n < 1) return w.working();
  // The two ladders can differ for one time: 80 s stays in seconds for RC but shows in minutes for
  // L/R.
  const auto time = [rc](double t) {
    return ShownValue{shown_text(rc ? rc_time_text(t) : lr_time_text(t)),
                      Measure::Seconds};
  };
  const ShownValue vs{shown_text(volt_echo(q.Vs, kEchoInFull)), Measure::Volts};
  const ShownValue r{shown_text(ohm_echo(q.R, kEchoInFull)), Measure::Ohms};
  const ShownValue x = rc ? ShownValue{shown_text(farad_echo(q.X, kEchoInFull)), Measure::Farads}
                          : ShownValue{shown_text(henry_echo(q.X, kEchoInFull)), Measure::Henries};
  const double tau = solved.times[1];
  if (rc) {
    w.unlisted_step("τ", "The time constant is the resistance times the capacitance", "τ = R ∙ C",
                    Expression().value(r).symbol(" ∙ ").value(x), time(tau), tau, {});
  } else {
    // The last argument marks a zero divisor; the RC product above divides by nothing and passes
    // none.
    w.unlisted_step("τ", "The time constant is the inductance over the resistance", "τ = L ÷ R",
                    Expression().value(x).symbol(" ÷ ").value(r), time(tau), tau, {}, q.R == 0);
    w.unlisted_step("Imax", "The current rises toward the supply voltage over the resistance", "Imax = Vs ÷ R",
                    Expression().value(vs).symbol(" ÷ ").value(r),
                    ShownValue{shown_text(amps_text(q.Imax)), Measure::Amps}, q.Imax, {}, q.R == 0);
  }
  for (int i = 1; i <= q.n; ++i) {
    const double t = solved.times[static_cast<std::size_t>(i)], value = solved.values[static_cast<std::size_t>(i)];
    const std::string count = std::to_string(i);
    w.step(numbered("t", i),
           i == 1 ? "Each line is a whole number of time constants: the first is one"
                  : "Line " + count + " is " + count + " time constants",
           numbered("t", i) + " = " + count + " ∙ τ", Expression().symbol(count + " ∙ ").value(time(tau)), time(t), t,
           {{"τ", tau}});
    const std::string exponent = " ∙ (1 − e^(−" + count + "))";
    if (rc) {
      // The zero test uses the same double product that the table's formula divides by.
      w.step(numbered("Vc", i),
             i == 1 ? "The capacitor charges toward Vs; t/τ is the number of time constants"
                    : "The capacitor voltage after " + count + " time constants",
             numbered("Vc", i) + " = Vs ∙ (1 − e^(−t/τ))", Expression().value(vs).symbol(exponent),
             ShownValue{shown_text(volts_text(value)), Measure::Volts}, value, {{"t", t}},
             static_cast<double>(q.X) * q.R == 0);
    } else {
      w.step(numbered("IL", i),
             i == 1 ? "The current rises toward Vs ÷ R; t/τ is the number of time constants"
                    : "The inductor current after " + count + " time constants",
             numbered("IL", i) + " = Vs ÷ R ∙ (1 − e^(−t/τ))",
             Expression().value(vs).symbol(" ÷ ").value(r).symbol(exponent),
             ShownValue{shown_text(amps_text(value)), Measure::Amps}, value, {{"t", t}},
             q.R == 0 || q.X == 0);
    }
  }
  return w.working();
}

}  // namespace voltrix
