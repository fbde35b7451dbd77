// `voltrix solve -` and `voltrix solve --input FILE`: many problems in one run,
// one a line, in the same words as the command line
// (`series --find I --volts 12 1k 2k2`).
//
// Blank lines and comments (# to the end of the line) are skipped; every other
// line is answered, in the order read: with --json one JSON object a line
// (JSON Lines) {"line", "status", "reason" unless solved, "solution" where
// there is one, the object a single --json solve writes}; without, the text
// tables one after another, each title headed "line N: ", and a bad line as
// "line N: refused: ...". A line's status is the one a single solve of it
// gives (0, 2 or 3); a line that is not 0 is also named on the standard error
// with its reason, and so is a value's notice (as a single solve gives it),
// and the run goes on. The run's exit status is 1 when the
// output could not be written (a message says which answers were written
// whole), otherwise the largest status of its lines.
//
// The answers are written out whenever the next line has not come yet, before
// the run waits for it: a pipe from a slow producer gets each answer as its
// line arrives, and a file's answers go out in large writes. Nothing of a
// line is kept after its answer is written, so memory stays the same over any
// number of lines. --explain (for the run, or on a line) adds the working, and
// only then is it built.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace voltrix {

struct LineRun {
  bool json = false;     // JSON Lines
  bool explain = false;  // every line's working
};

// What a command line says about a run of lines.
struct LineRunCommand {
  enum class Kind { NotLines, Run, Refused };
  Kind kind = Kind::NotLines;
  std::string input;    // Run: "-" for the standard input, or the file's name
  LineRun run;          // Run
  std::string message;  // Refused: what is wrong
};

// Reads the arguments after "solve": a run of lines when its first word other
// than --json and --explain is "-" or --input FILE (--input=FILE), and then
// nothing but those two may follow; NotLines for any other command (a single
// problem, or --help).
LineRunCommand parse_line_run(const std::vector<std::string>& arguments);

// Answers every line read from the file descriptor `input` on `out` (and
// `err`), as the header says; returns the run's exit status. Leaves `input`
// open.
int solve_lines(int input, const LineRun& run, std::ostream& out, std::ostream& err);

}  // namespace voltrix
