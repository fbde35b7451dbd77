// `voltrix practice ...`: worksheets of practice problems with their answer
// keys and workings, and the marking of a student's answers, without a
// terminal.
//
// The problems, their names and the marking are the practice layer's
// (practice/); each problem is solved here as `voltrix solve` solves it (its
// arguments read by the same rules, batch_solvers.h), so the key carries the
// table's own texts and the working is the one --explain gives.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace voltrix {

// Runs `voltrix practice` with the arguments after "practice": a sheet (text,
// or JSON with --json), or the marks of the answers given (on the command
// line, or as lines of `in`), or the help, to `out`; refusals to `err`.
// Returns the exit status: 0 (a sheet or the help written; every answer
// right), 1 (the output could not be written), 2 (a refused option, name or
// quantity), 3 (an answer not right).
int practice_command(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                     std::ostream& err);

// The text of `voltrix practice --help`.
const char* practice_help_text();

}  // namespace voltrix
