// Worked solutions of the five problems, by the kind of their solution.
#include "app/worked_solution.h"

#include <type_traits>

#include "dc/dc_working.h"
#include "timeconst/tc_working.h"

namespace voltrix {
namespace {

std::string resistors(int n) { return std::to_string(n) + " resistors"; }

// Each overload named worked serves one alternative of SolvedProblem; the visit in worked_solution
// picks among them by type, so a new kind of solution needs an overload here before that visit
// compiles.
WorkedSolution worked(const SeriesSolution& s) {
  const SeriesUnknown find = s.problem.find;
  const char* solved = find == SeriesUnknown::V ? "V" : find == SeriesUnknown::I ? "I" : "Rx";
  // The last braces leave the curve without a value, and the worked page then lays out no curve
  // rows.
  return {"Series circuit of " + resistors(s.problem.resistors) + ", solved for " + solved, series_working(s), {}};
}

WorkedSolution worked(const ParallelSolution& s) {
  return {"Parallel circuit of " + resistors(s.problem.resistors), parallel_working(s), {}};
}

WorkedSolution worked(const SeriesParallelSolution& s) {
  return {"Series-parallel circuit: R1 in series with R2 ∥ R3", series_parallel_working(s), {}};
}

// RC and L/R share one solution type, so the problem's rc flag tells them apart; a count of 1 ends
// the title in "1 time constant", 5 in "5 time constants".
WorkedSolution worked(const TimeConstantSolution& s) {
  const int n = s.problem.count;
  const std::string title = std::string(s.problem.rc ? "RC" : "L/R") + " circuit, " + std::to_string(n) +
                            (n == 1 ? " time constant" : " time constants");
  return {title, time_constant_working(s), charging_curve(s)};
}

}  // namespace

bool has_worked_solution(const SolvedProblem& solved) { return !std::holds_alternative<std::monostate>(solved); }

WorkedSolution worked_solution(const SolvedProblem& solved) {
  return std::visit(
      [](const auto& s) -> WorkedSolution {
        // The test is made at compile time because no overload of worked takes std::monostate; an
        // ordinary if would not compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) {
          return {};
        } else {
          return worked(s);
        }
      },
      solved);
}

}  // namespace voltrix
