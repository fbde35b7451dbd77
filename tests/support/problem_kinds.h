// The problems of the solvers as the property tests draw them (the series
// problem once for each quantity it solves for), and the first step of each.
#pragma once

#include "dc/parallel.h"
#include "dc/series.h"
#include "dc/series_parallel.h"
#include "shell/program_state.h"
#include "shell/screens.h"
#include "timeconst/time_constants.h"

namespace voltrix::testing {

enum class ProblemKind { SeriesV, SeriesI, SeriesRx, Parallel, SeriesParallel, RC, LR };
inline constexpr int kProblemKinds = 7;

// The solver's first step for a problem of `kind`.
inline Next (*entry_of(ProblemKind kind))(ProgramState&) {
  switch (kind) {
    case ProblemKind::SeriesV:
    case ProblemKind::SeriesI:
    case ProblemKind::SeriesRx: return SERIESENTRY;
    case ProblemKind::Parallel: return PARENTRY;
    case ProblemKind::SeriesParallel: return SPENTRY;
    case ProblemKind::RC: return RCENTRY;
    case ProblemKind::LR: break;
  }
  return LRENTRY;
}

}  // namespace voltrix::testing
