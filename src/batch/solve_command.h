// `voltrix solve ...`: one problem of the program solved from the command
// line, without a terminal and without the full-screen program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace voltrix {

// Runs `voltrix solve` with the arguments after "solve": writes the solution
// (a text table, or JSON with --json) or the help to `out`, a refusal to
// `err`. Returns the exit status: 0 solved (or help), 1 an impossible series
// problem, 2 a refused value or a usage error. Installs a fault handler for
// the run and leaves none behind; never touches a terminal.
int solve_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The text of `voltrix solve --help`.
const char* solve_help_text();

}  // namespace voltrix
