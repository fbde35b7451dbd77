// The batch front end's command: reading, solving, writing.
#include "batch/solve_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "batch/batch_solvers.h"
#include "batch/line_mode.h"
#include "batch/problem_request.h"
#include "dc/series_verdict.h"
#include "batch/report_output.h"
#include "engvalue/room_text.h"

namespace voltrix {

// Turns the words of a solve command into output and an exit status, for one problem or for a run
// of many lines. The arguments are first tried as a many-line run, and only when they are not one
// are they parsed as a single problem. That problem is solved into a report, which goes to the
// output stream and is flushed before the reason for an incomplete solution goes to the error
// stream. Refusals return before solving starts and write nothing to the output. A failed flush
// takes precedence over the status the solution would have had.
const char* solve_help_text() {
  // A raw string literal, so quotes and backslashes stand as typed; a closing parenthesis directly
  // followed by a double quote would end it early. The text starts right after the opening
  // parenthesis, since a line break there would print as a blank first line. The literal lives as
  // long as the program, so callers must not free it. Its exit status table repeats the values of
  // ExitStatus, and the two have to change together.
  return R"(Usage: voltrix solve PROBLEM [--json] [--explain] OPTIONS... VALUE...
       voltrix solve [--json] [--explain] - | --input FILE

Solves one problem of Voltrix, or one of a technician's everyday jobs, without
the full-screen program and prints every quantity its screen shows, as a table
(or as JSON with --json), with the same digits and units. Each value is taken
exactly as its decimal says (2m is 0.002), every formula is computed in double
precision, and each result is rounded to 12 significant digits before its
digits are shown, so 12 V at 2 mA less 4.7 kohm and 1 kohm is exactly 300 ohm.
Then resistances are cut at their last shown digit, as the screen's labels are
(1999 ohm shows 1.9kΩ), and every other quantity is rounded half away from
zero (1.255 V shows 1.26V).

Problems:
  series --find V --current I R1 R2 [R3 R4 R5]
      The source voltage of 2 to 5 resistors in series carrying I (at most 10 A).
  series --find I --volts V R1 R2 [R3 R4 R5]
      The current of 2 to 5 resistors in series across V (at most 9999 V).
  series --find Rx --volts V --current I R1 [R2 R3 R4]
      The last of 2 to 5 resistors in series, from V, I and the others; with
      the nearest E24 and E12 parts (1 ohm to 10 Mohm, and the end parts
      within their tolerance beyond: 5 % for E24, 10 % for E12), the current
      each would give and its change against I. Of the two series values a
      and b either side of Rx, the nearest is a below their geometric middle
      sqrt(a*b) and b from there on, as the series are spaced.
  parallel --volts VS R1 R2 [R3 R4 R5]
      2 to 5 resistors in parallel across VS (at most 600 V).
  series-parallel --volts VS R1 R2 R3
      R1 in series with R2 parallel R3, across VS (at most 600 V).
  rc --volts VS R C --count N
      A capacitor C charging through R from VS (at most 600 V): the time and
      the capacitor voltage after each of N time constants.
  lr --volts VS R L --count N
      The current rising in an inductor L through R from VS (at most 600 V):
      the time and the current after each of N time constants.
      Times are shown in ps, ns, µs, ms, s, min or h (16.667 min, 27.778 h).
  (A technician's jobs, of the command line only: each value above zero.)
  ohms (two of --volts V, --current I, --ohms R, --watts P)
      One resistor by Ohm's law: the two quantities not given, and the
      nearest E24 and E12 parts (as for Rx) with the current each gives
      across V and its change against I.
  led --volts VS --forward VF --current IF
      The series resistor of an LED, R = (VS - VF) / IF, and its power; the
      nearest E24 and E12 parts with the LED current each gives. Refused
      where VF is not below VS.
  divider --volts VIN --out VOUT (--r1 R1 | --r2 R2)
      An unloaded voltage divider, R1 from VIN to the output and R2 from the
      output to 0 V: the other resistor; then the pair of E24 parts, and of
      E12 parts, from 1 ohm to 10 Mohm whose output comes nearest VOUT (of
      pairs equally near, the one nearest the given resistor), with the
      output each pair gives and its change. VOUT must be below VIN.

Power ratings: every resistor whose power is reported (series, parallel,
series-parallel, ohms, led) has a row rating(R1) beside its power: the
smallest of the common ratings 1/8, 1/4, 1/2, 1, 2 and 5 W that is at least
twice its power (a resistor runs cool at half its rating). Above 2.5 W it
reads "power resistor", and a note gives the rating it needs, twice its power.

Options (also as --option=VALUE; the word after an option is its value):
  --find V|I|Rx    what the series problem solves for (either case; R is Rx)
  --volts VALUE    the source voltage (led: the supply; divider: the input)
  --current VALUE  the current of the series problem, of ohms, of the LED
  --ohms VALUE     ohms: the resistance
  --watts VALUE    ohms: the power, with the letters of a voltage (250m)
  --forward VALUE  led: the forward voltage of the LED
  --out VALUE      divider: the output voltage wanted
  --r1 VALUE       divider: R1 given, R2 found
  --r2 VALUE       divider: R2 given, R1 found
  --count N        the number of time constants: a whole number 1 to 10, in
                   digits (2.5, 1e and 00 are refused)
  --json           the solution as JSON: each quantity's number in base units
                   (volts, amperes, watts, ohms, seconds, farads, henries; the
                   change as a ratio, 0.01 for 1 %) rounded to 12 significant
                   digits, its text as shown, and null for an unknown value
  --explain        the working too, after the table (see below); with --json
                   each quantity gains its rule, formula, substituted
                   expression, result and whether that is approximate, and
                   "intermediate" and "checks" arrays follow (a check's
                   "holds" is null, with a "reason", where a value is unknown)
  --input FILE     many problems in one run: FILE's lines (see below)
  --help           this text

Values are typed as in the program's fields: a number, optionally followed by
one prefix letter, either case. Volts, amperes, watts, farads and henries take
p n u m (M is milli too; µ is micro, either character); a value with a leading
point and no letter is in micro-units (.47 is 0.47u). Resistances take k M (m
is mega too) and R. Resistances, capacitances, inductances and the series
current must be above zero, and so must every value of ohms, led and divider.
The letter may stand for the point: 4k7, 2R2, R47, 4u7. The field's unit may
follow, either case: V, A, W, F, H, and Ω or ohm (12V, 500mV, 250mW, 2.2uF,
10mH, 4.7kohm, 4k7Ω); another field's unit is refused. A limit is held to the
decimal as typed (600.00000000000001 is above 600 V), and a value of more than
12 significant digits is refused: no result keeps more. A refused value is
named with the reason its field gives on the screen (C "-1u": The capacitance
must be above zero), with exit status 2.

Where a letter reads a value far from what a calculator would, it keeps its
meaning and a notice says so on the standard error and among the notes, the
value named (--current: .5 is 0.5 µA here: a leading point means micro; type
0.5 for 0.5 A; R1: 1m is 1 MΩ here: m means mega; type 0.001 for 1 mΩ).

Output: a heading line, then one line a quantity: its name, the text the
screen shows for it and what it is. --- marks a value left unknown, because
its formula faulted (a division by zero, a result beyond the range of double
precision) or it was computed from an unknown value; a note lists the faults,
and they are named on the standard error too.

With --explain the working follows: a numbered step for every quantity found,
in the order the table computes them, with its rule in words, its formula, the
values put in (given ones as understood, found ones with ten significant
digits) and the result, a line in base units where a prefix changes, and the
fault of an unknown result; then the checks (the drops add up to V, the branch
currents to It, the powers to Pt). Every line reproduces on a calculator from
its digits: "=" where they round to the result, "≈" where they do not (they
were rounded themselves). For example:

  $ voltrix solve series --find I --volts 12 1k 2.2k 4.7k --explain
    ...
    2. Ohm's law: the current is the voltage over the resistance.
       I = V ÷ Rt = 12V ÷ 7.9kΩ = 1.52mA
       in base units: 12 V ÷ 7900 Ω = 0.00152 A
    3. One current flows through every resistor: the drop across R1 is I
       times R1.
       VR1 = I ∙ R1 = 1.518987342mA ∙ 1kΩ = 1.52V

Many problems in one run: with - (the standard input) or --input FILE, each
line is a problem in the same words as the command line, such as
  series --find I --volts 12 1k 2k2
Blank lines and comments (# to the end of the line) are skipped; quotes and
backslashes group words as in a shell. Each line is answered in turn: with
--json one JSON object a line, {"line": N, "status": S, "reason": ... (unless
solved), "solution": {the object a single --json solve writes} (where there is
one)}; without, the tables one after another, each title headed "line N: ",
and a refused line as "line N: refused: ...". A line's status is the one a
single solve of it gives; a line that is not solved is also named on the
standard error, and the run goes on. --json and --explain stand for every
line (a line may also ask --explain for itself). The answers are written as
the lines come, before the next is waited for, so a pipe gets each answer as
its line arrives.

Exit status:
  0  solved: every quantity known, and all the output written
  1  the output could not be written (a full disk, a closed output)
  2  a refused value, option or problem, or a usage error (an LED's forward
     voltage or a divider's output not below its supply too)
  3  no complete solution: an impossible series problem (the resistors
     entered already reach V / I), or a quantity left unknown by a fault
     (the table is still written, the faults on the standard error)
  A run of many problems ends with 1 if the output could not be written (the
  message says up to which line the answers were written whole), otherwise
  with the largest status of its lines (0 for no problems at all).
)";
}

namespace {

// Flushes `out`; when it could not be written, says so on `err` and gives
// kOutputFailed, otherwise `status`.
int finished(std::ostream& out, std::ostream& err, int status) {
  // Cleared first so that a number left by some earlier, unrelated call is not reported as the
  // cause of this failure.
  errno = 0;
  out.flush();
  // The stream's state is sticky, so this test catches a write that failed before the flush as
  // well as the flush itself. The caller's status passes through only when both went well.
  if (out) return status;
  // A stream can fail without setting errno, for instance when it had already failed before this
  // function cleared it; then the plain "write error" stands in for the system's text.
  err << "voltrix solve: cannot write the output: " << (errno != 0 ? std::strerror(errno) : "write error") << "\n";
  return kOutputFailed;
}

bool complete(const Report& report) {
  // One unknown quantity is enough to make the report incomplete, and the search stops there. A
  // report with no quantities at all counts as complete.
  return std::none_of(report.quantities.begin(), report.quantities.end(),
                      [](const ReportedQuantity& q) { return shown_as_unknown(q.value); });
}

// The refusal of a command line, with the pointer to the help.
int refused(std::ostream& err, const std::string& message) {
  // Takes the message without prefix or line end, as both are added here; callers pass only what
  // was wrong.
  err << "voltrix solve: " << message << "\nTry 'voltrix solve --help'.\n";
  // Always the same status, so that a caller can report and leave in one statement, return
  // refused(...).
  return kRefused;
}

// Runs the lines of `input` ("-" for the standard input).
int solve_lines_of(const std::string& input, const LineRun& run, std::ostream& out, std::ostream& err) {
  // The standard input was not opened here, so it is not closed here either. Only the exact text
  // "-" selects it; "./-" would be opened as a file.
  if (input == "-") return solve_lines(STDIN_FILENO, run, out, err);
  // Close-on-exec keeps the descriptor from leaking into a program this process might start.
  const int descriptor = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  // A file that cannot be opened counts as a refused option, status 2, and not as an output
  // failure. Nothing has been opened at this point, so there is nothing to close.
  if (descriptor < 0) return refused(err, "--input \"" + input + "\": " + std::strerror(errno));
  // The word struct is needed, because stat is also the name of a function, which hides the type.
  struct stat status {};
  // Opening a directory for reading succeeds on POSIX systems and only a later read fails, so it
  // is caught here before any line is asked for. If fstat itself fails, the run simply goes on to
  // reading.
  if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(descriptor);
    // No call has failed here, so errno says nothing useful; the constant gives the same wording
    // the system uses for reading a directory.
    return refused(err, "--input \"" + input + "\": " + std::strerror(EISDIR));
  }
  // The status is held in a variable so that the descriptor can be closed before returning.
  const int exit_status = solve_lines(descriptor, run, out, err);
  ::close(descriptor);
  return exit_status;
}

}  // namespace

std::optional<Report> solve_request(const ProblemRequest& request, std::string& why_impossible) {
  // An empty result means an impossible problem, with the reason left in the caller's string; the
  // notes are then not touched.
  std::optional<Report> report = solve_problem(request, &why_impossible);
  // Inserted at the front as one range, which keeps the notices in their own order and moves the
  // solver's notes behind them.
  if (report) report->notes.insert(report->notes.begin(), request.notices.begin(), request.notices.end());
  return report;
}

Outcome solution_outcome(const std::optional<Report>& report, const std::string& why_impossible) {
  // The reason string is read only in this case, so callers may pass an empty one along with a
  // report.
  if (!report) return {kIncomplete, "an impossible problem: " + why_impossible + ", so " + kNoRxLeft};
  // The default Outcome is kSolved with no reason. This test looks at the quantities alone, so
  // faults listed in a report whose quantities are all known do not make it incomplete.
  if (complete(*report)) return {};
  std::string reason = "no complete solution: ";
  // A quantity can be unknown with no fault listed; a general phrase then keeps the reason from
  // ending at the colon.
  if (report->faults.empty()) {
    reason += "a value is unknown";
  } else {
    // The separator goes before each fault but the first: "division by zero" and "overflow" give
    // "no complete solution: division by zero, overflow".
    for (std::size_t i = 0; i < report->faults.size(); ++i) reason += (i ? ", " : "") + report->faults[i];
  }
  return {kIncomplete, reason};
}

int solve_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // Asked first, because a many-line run names no problem of its own on the command line; the
  // single-problem parser below sees the arguments only after NotLines.
  const LineRunCommand lines = parse_line_run(arguments);
  switch (lines.kind) {
    case LineRunCommand::Kind::Run: return solve_lines_of(lines.input, lines.run, out, err);
    case LineRunCommand::Kind::Refused: return refused(err, lines.message);
    case LineRunCommand::Kind::NotLines: break;
  }
  const ParsedCommand parsed = parse_solve_command(arguments);
  switch (parsed.kind) {
    // Help goes through the same flush check as a solution, so help sent to a full disk ends with
    // status 1 and not 0.
    case ParsedCommand::Kind::Help: out << solve_help_text(); return finished(out, err, kSolved);
    case ParsedCommand::Kind::Refused: return refused(err, parsed.message);
    case ParsedCommand::Kind::Solve: break;
  }
  // A value taken in a meaning the user may not have meant says so, on the
  // standard error and among the report's notes.
  for (const std::string& notice : parsed.request.notices) err << "voltrix solve: " << notice << "\n";
  // Filled while solving and read again by solution_outcome, so it has to outlive both calls.
  std::string why_impossible;
  const std::optional<Report> report = solve_request(parsed.request, why_impossible);
  // An impossible problem leaves the output empty; its reason appears only on the error stream.
  if (report) {
    std::string text;
    if (parsed.request.json) {
      // Indented, as a single solve writes one object for reading. append_json leaves off the line
      // end, hence the next statement.
      append_json(*report, text, true);
      text += '\n';
    } else {
      append_text(*report, text);
    }
    out << text;
  }
  const Outcome outcome = solution_outcome(report, why_impossible);
  // The table goes out before what is said of it.
  const int status = report ? finished(out, err, outcome.status) : outcome.status;
  // Tests the outcome and not the final status. A solved problem whose output failed gets only the
  // message from finished, while an incomplete one whose output failed gets both messages.
  if (outcome.status != kSolved) err << "voltrix solve: " << outcome.reason << "\n";
  // For an incomplete solution that could not be written this is 1, not 3: the output failure
  // wins.
  return status;
}

}  // namespace voltrix
