// `voltrix solve ...`: one problem of the program solved from the command
// line, or many read one a line (batch/line_mode.h), without a terminal and
// without the full-screen program.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/problem_request.h"
#include "batch/report.h"

namespace voltrix {

// The exit statuses of `voltrix solve`.
enum ExitStatus : int {
  kSolved = 0,         // every quantity known, all the output written (or the help)
  kOutputFailed = 1,   // the output could not be written (a full disk, a closed stdout)
  kRefused = 2,        // a refused value, option or problem on the command line
  kIncomplete = 3,     // no complete solution: an impossible problem, or a quantity
                       // left unknown (the faults on `err`, the table still written)
};

// What became of one problem: its exit status, and why where it is not
// kSolved (what follows "voltrix solve: " on the standard error).
struct Outcome {
  int status = kSolved;
  std::string reason;
};

// The solution of a parsed request (batch_solvers.h), with the request's
// notices first among its notes; nothing for an impossible series problem,
// whose reason then goes to `why_impossible`.
std::optional<Report> solve_request(const ProblemRequest& request, std::string& why_impossible);

// The outcome of a solved problem: kIncomplete for an impossible one (no
// report; `why_impossible` says why, with its numbers) or one with a quantity
// left unknown (its faults named).
Outcome solution_outcome(const std::optional<Report>& report, const std::string& why_impossible);

// Runs `voltrix solve` with the arguments after "solve": writes the solution
// (a text table, or JSON with --json) or the help to `out`, a refusal to
// `err`, and flushes `out`. With "-" or --input FILE, solves every line of
// the standard input or the file instead (batch/line_mode.h). Returns the
// exit status (ExitStatus). Installs a fault handler for each problem and
// leaves none behind; never touches a terminal.
int solve_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The text of `voltrix solve --help`.
const char* solve_help_text();

}  // namespace voltrix
