// The DC problems' worked solutions.
#include "dc/dc_worked_solution.h"

#include <memory>
#include <string>
#include <vector>

#include "engvalue/working.h"

namespace voltrix {
namespace {

// The kept rows 1 to N as the model takes them (index k for row k).
std::vector<double> rows(const std::array<double, 6>& kept, int n) {
  // Takes n + 1 elements because row 0 comes along unused: for n = 3 the result holds indexes 0 to
  // 3. `kept` has six, so n may be 5 at most.
  return {kept.begin(), kept.begin() + n + 1};
}

// Moves the working into shared, constant storage, so copies of the solution can point to one
// working. The last member stays null.
WorkedSolution worked(std::string title, Working working) {
  return {std::move(title), std::make_shared<const Working>(std::move(working)), nullptr};
}

std::string resistors(int n) { return std::to_string(n) + " resistors"; }

}  // namespace

// `find` goes into both the title and the model, so the heading names the same unknown that the
// steps solve for.
WorkedSolution worked_series(const CircuitState& c, SeriesUnknown find, const StandardPart& e24,
                             const StandardPart& e12) {
  const int n = c.ResistorCount;
  const char* solved = find == SeriesUnknown::V ? "V" : find == SeriesUnknown::I ? "I" : "Rx";
  return worked("Series circuit of " + resistors(n) + ", solved for " + solved,
                series_working({find, c, rows(c.row_powers, n), e24, e12}, {}));
}

WorkedSolution worked_parallel(const CircuitState& c) {
  const int n = c.ResistorCount;
  return worked("Parallel circuit of " + resistors(n),
                parallel_working({c, rows(c.row_currents, n), rows(c.row_powers, n)}, {}));
}

// Needs no kept rows: this working reads its currents and powers from IR and PR.
WorkedSolution worked_series_parallel(const CircuitState& c) {
  return worked("Series-parallel circuit: R1 in series with R2 ∥ R3", series_parallel_working(c, {}));
}

}  // namespace voltrix
