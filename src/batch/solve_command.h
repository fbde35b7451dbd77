// `voltrix solve ...`: one problem of the program solved from the command
// line, without a terminal and without the full-screen program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace voltrix {

// The exit statuses of `voltrix solve`.
enum ExitStatus : int {
  kSolved = 0,         // every quantity known, all the output written (or the help)
  kOutputFailed = 1,   // the output could not be written (a full disk, a closed stdout)
  kRefused = 2,        // a refused value, option or problem on the command line
  kIncomplete = 3,     // no complete solution: an impossible problem, or a quantity
                       // left unknown (the faults on `err`, the table still written)
};

// Runs `voltrix solve` with the arguments after "solve": writes the solution
// (a text table, or JSON with --json) or the help to `out`, a refusal to
// `err`, and flushes `out`. Returns the exit status (ExitStatus). Installs a
// fault handler for the run and leaves none behind; never touches a terminal.
int solve_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The text of `voltrix solve --help`.
const char* solve_help_text();

}  // namespace voltrix
