// The problems of `voltrix solve`: a request made a problem, solved by the
// solver core (solution/), and reported with the texts the screens show.
//
// The request becomes the core's problem; its solution is the one the screen
// reaches for the same values, faults and unknowns included; and each
// quantity is reported with the text the screen shows for it (engvalue's
// display and echo texts, FMTOHMS, the time texts), the faults by name,
// never shown. The working is built only with --explain. Needs no machine:
// nothing here touches a screen, a key or a clock.
#pragma once

#include <optional>
#include <string>

#include "batch/problem_request.h"
#include "batch/report.h"

namespace voltrix {

// The solution of `request`; nothing for an impossible series problem (the
// entered resistors already reach V / I, so no positive Rx is left), and
// then `why_impossible`, where given, says so with its numbers
// (dc/series_verdict.h).
std::optional<Report> solve_problem(const ProblemRequest& request, std::string* why_impossible = nullptr);

}  // namespace voltrix
