// The impossible series problem's reason.
#include "dc/series_verdict.h"

#include "engvalue/value_echo.h"
#include "solution/working.h"

namespace voltrix {

std::string impossible_reason(const SeriesSolution& s) {
  const SeriesProblem& p = s.problem;
  const auto echoed = [](Cp437Text room) { return shown_text(room); };
  std::string names;
  double entered = 0;
  // k starts at 1 to match the resistor labels, hence the k - 1 index: two entries of 10 kΩ give
  // "R1 + R2" and 20000.
  for (std::size_t k = 1; k <= p.resistances.size(); ++k) {
    names += (k > 1 ? " + R" : "R") + std::to_string(k);
    entered += p.resistances[k - 1].value;
  }
  // The quotient is not worked out again here: Rt is printed as it stands, so the sentence holds
  // only for a solution whose Rt is V / I.
  return names + " = " + echoed(ohm_echo(entered, kEchoInFull)) + ", at least V ÷ I = " +
         echoed(volt_echo(p.volts.value, kEchoInFull)) + " ÷ " + echoed(amp_echo(p.current.value, kEchoInFull)) +
         " = " + echoed(ohm_echo(s.Rt.value, kEchoInFull));
}

}  // namespace voltrix
