// Many problems in one run: reading lines, answering each, writing the answers.
#include "batch/line_mode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "batch/line_reader.h"
#include "batch/line_words.h"
#include "batch/problem_request.h"
#include "batch/report_output.h"
#include "batch/solve_command.h"

namespace voltrix {
namespace {

// Answers waiting to be written, and what the run wrote so far. Output is
// kept whole line by line: a failed write names the last line whose answer
// went out before it.
class Answers {
 public:
  Answers(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  std::string& text() { return text_; }
  std::string& errors() { return errors_; }
  // The answer to line `number` ends the text.
  void answered(long number) {
    if (first_pending_ == 0) first_pending_ = number;
    last_pending_ = number;
  }
  bool large() const { return text_.size() >= kLarge; }

  // Writes what is waiting, the answers before what is said of them on
  // `err`; false (with a message on `err`) when the output could not be
  // written.
  bool write() {
    bool written = true;
    int why = 0;
    if (!text_.empty()) {
      errno = 0;
      out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
      out_.flush();
      written = static_cast<bool>(out_);
      why = errno;
    }
    if (!errors_.empty()) {
      err_ << errors_;
      errors_.clear();
    }
    if (!written) {
      err_ << "voltrix solve: cannot write the output: " << (why != 0 ? std::strerror(why) : "write error");
      if (written_through_ == 0) {
        err_ << "; none of the answers is written whole\n";
      } else {
        err_ << "; the answers up to line " << written_through_ << " are written, from line " << first_pending_
             << " on they are cut short or missing\n";
      }
    }
    err_.flush();
    if (!written) return false;
    text_.clear();
    written_through_ = last_pending_;
    first_pending_ = 0;
    return true;
  }

 private:
  static constexpr std::size_t kLarge = 1 << 18;
  std::ostream& out_;
  std::ostream& err_;
  std::string text_, errors_;
  long first_pending_ = 0, last_pending_ = 0, written_through_ = 0;
};

// How many lines came to what, for the closing word on the standard error.
struct Tally {
  long lines = 0, solved = 0, refused = 0, incomplete = 0;
  int worst = kSolved;
};

// The outcome of one line's words; `report` holds the solution where there
// is one, and `notices` the values' notices.
Outcome outcome_of_words(const LineWords& words, const LineRun& run, std::optional<Report>& report,
                         std::vector<std::string>& notices) {
  if (!words.error.empty()) return {kRefused, words.error};
  ParsedCommand parsed = parse_solve_command(words.words);
  switch (parsed.kind) {
    case ParsedCommand::Kind::Help:
      return {kRefused, "--help is no problem (voltrix solve --help shows the help)"};
    case ParsedCommand::Kind::Refused: return {kRefused, parsed.message};
    case ParsedCommand::Kind::Solve: break;
  }
  if (parsed.request.json && !run.json) {
    return {kRefused, "--json is for the whole run: voltrix solve --json - (or --input FILE)"};
  }
  ProblemRequest& request = parsed.request;
  request.explain = request.explain || run.explain;
  std::string why_impossible;
  report = solve_request(request, why_impossible);
  notices = std::move(request.notices);
  return solution_outcome(report, why_impossible);
}

// Writes the answer to line `number` into `answers`.
void write_answer(long number, const Outcome& outcome, const std::optional<Report>& report, const LineRun& run,
                  bool first, Answers& answers) {
  std::string& out = answers.text();
  const std::string line = std::to_string(number);
  if (run.json) {
    out += "{\"line\": ";
    out += line;
    out += ", \"status\": ";
    out += std::to_string(outcome.status);
    if (outcome.status != kSolved) {
      out += ", \"reason\": ";
      append_json_string(out, outcome.reason);
    }
    if (report) {
      out += ", \"solution\": ";
      append_json(*report, out, false);
    }
    out += "}\n";
  } else {
    if (!first) out += '\n';
    const std::string heading = "line " + line + ": ";
    if (report) {
      append_text(*report, out, heading);
    } else {
      out += heading;
      if (outcome.status == kRefused) out += "refused: ";
      out += outcome.reason;
      out += '\n';
    }
  }
  answers.answered(number);
  if (outcome.status != kSolved) {
    std::string& errors = answers.errors();
    errors += "voltrix solve: line ";
    errors += line;
    errors += ": ";
    errors += outcome.reason;
    errors += '\n';
  }
}

// The closing word when not every problem was solved.
void write_tally(const Tally& tally, std::string& errors) {
  const long problems = tally.solved + tally.refused + tally.incomplete;
  if (problems == tally.solved) return;
  errors += "voltrix solve: of " + std::to_string(problems) + " problem" + (problems == 1 ? "" : "s") + " in " +
            std::to_string(tally.lines) + " line" + (tally.lines == 1 ? "" : "s") + ", " +
            std::to_string(tally.solved) + " solved, " + std::to_string(tally.refused) + " refused, " +
            std::to_string(tally.incomplete) + " without a complete solution\n";
}

}  // namespace

LineRunCommand parse_line_run(const std::vector<std::string>& arguments) {
  LineRunCommand command;
  std::size_t i = 0;
  const auto flag = [&](const std::string& word) {
    if (word == "--json") return command.run.json = true;
    if (word == "--explain") return command.run.explain = true;
    return false;
  };
  while (i < arguments.size() && flag(arguments[i])) ++i;
  if (i == arguments.size()) return command;
  const std::string& source = arguments[i];
  if (source == "-") {
    command.input = "-";
  } else if (source == "--input") {
    if (i + 1 == arguments.size()) {
      command.kind = LineRunCommand::Kind::Refused;
      command.message = "--input needs a file";
      return command;
    }
    command.input = arguments[++i];
  } else if (source.rfind("--input=", 0) == 0) {
    command.input = source.substr(8);
  } else {
    return command;
  }
  for (++i; i < arguments.size(); ++i) {
    if (arguments[i] == "--help") return LineRunCommand{};
    if (flag(arguments[i])) continue;
    command.kind = LineRunCommand::Kind::Refused;
    command.message = "\"" + arguments[i] + "\" does not belong here: the problems are read one a line, and beside " +
                      (command.input == "-" ? std::string("-") : "--input") + " only --json and --explain may stand";
    return command;
  }
  if (command.input.empty()) {
    command.kind = LineRunCommand::Kind::Refused;
    command.message = "--input needs a file";
    return command;
  }
  command.kind = LineRunCommand::Kind::Run;
  return command;
}

int solve_lines(int input, const LineRun& run, std::ostream& out, std::ostream& err) {
  LineReader reader(input);
  Answers answers(out, err);
  Tally tally;
  for (;;) {
    // Before the run waits for a line, what is answered goes out.
    if (!reader.has_line() && !answers.write()) return kOutputFailed;
    const std::optional<LineReader::Line> line = reader.next();
    if (!line) break;
    const long number = ++tally.lines;
    std::optional<Report> report;
    std::vector<std::string> notices;
    Outcome outcome;
    if (line->too_long) {
      outcome = {kRefused, "the line is longer than " + std::to_string(LineReader::kLongestLine) + " characters"};
    } else {
      const LineWords words = split_line(line->text);
      if (words.words.empty() && words.error.empty()) continue;  // a blank line or a comment
      outcome = outcome_of_words(words, run, report, notices);
    }
    // A value's notice, as a single solve gives it (its solution's notes hold it too).
    for (const std::string& notice : notices) {
      answers.errors() += "voltrix solve: line " + std::to_string(number) + ": " + notice + "\n";
    }
    const bool first = tally.solved + tally.refused + tally.incomplete == 0;
    write_answer(number, outcome, report, run, first, answers);
    (outcome.status == kSolved ? tally.solved : outcome.status == kRefused ? tally.refused : tally.incomplete) += 1;
    tally.worst = std::max(tally.worst, outcome.status);
    if (answers.large() && !answers.write()) return kOutputFailed;
  }
  if (reader.error() != 0) {
    answers.errors() += "voltrix solve: cannot read the input after line " + std::to_string(tally.lines) + ": " +
                        std::strerror(reader.error()) + "\n";
    tally.worst = std::max<int>(tally.worst, kRefused);
  }
  write_tally(tally, answers.errors());
  return answers.write() ? tally.worst : kOutputFailed;
}

}  // namespace voltrix
