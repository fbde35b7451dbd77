// The time-constant problems' worked solutions.
#include "timeconst/tc_worked_solution.h"

#include <memory>
#include <string>

#include "engvalue/working.h"
#include "timeconst/charging_curve.h"

namespace voltrix {

// Bundles a solved RC or L/R problem into its title, its step-by-step working with an empty fault
// list, and its charging curve; one line gives the singular title "RC circuit, 1 time constant".
WorkedSolution worked_time_constants(const SolvedTimeConstants& solved) {
  const int n = solved.quantities.n;
  const std::string title = std::string(solved.rc ? "RC" : "L/R") + " circuit, " + std::to_string(n) +
                            (n == 1 ? " time constant" : " time constants");
  return {title, std::make_shared<const Working>(time_constant_working(solved, {})),
          std::make_shared<const ChargingCurve>(charging_curve(solved))};
}

}  // namespace voltrix
