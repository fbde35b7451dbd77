// `voltrix solve -` and `--input FILE`: many problems in one run, one a line.
// Each line is answered as a single solve of its words would be (the same
// status, the same table or JSON object), blank lines and comments are
// skipped, a bad line is answered and named on the standard error and the
// run goes on, and a failed write is status 1 naming what was written whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/json_reader.h"
#include "batch/line_mode.h"
#include "batch/line_reader.h"
#include "batch/line_words.h"
#include "batch/solve_command.h"

namespace voltrix::testing {
namespace {

// A file holding `text`, read from its start through a descriptor.
class InputFile {
 public:
  explicit InputFile(const std::string& text) : file_(std::tmpfile()) {
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
    std::rewind(file_);
  }
  ~InputFile() { std::fclose(file_); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  int descriptor() const { return fileno(file_); }

 private:
  std::FILE* file_;
};

BatchRun run_lines(const std::string& input, LineRun run = {}) {
  InputFile file(input);
  std::ostringstream out, err;
  BatchRun result;
  result.status = solve_lines(file.descriptor(), run, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ---------------------------------------------------------------------------
// Splitting a line into words.

struct SplitCase {
  std::string line;
  std::vector<std::string> words;
  std::string error;
};

TEST(LineWords, SplitAsAShellDoes) {
  const std::vector<SplitCase> cases = {
      {"series --find I --volts 12 1k 2k2", {"series", "--find", "I", "--volts", "12", "1k", "2k2"}, ""},
      {"  parallel\t--volts 12  100 300  ", {"parallel", "--volts", "12", "100", "300"}, ""},
      {"", {}, ""},
      {"   ", {}, ""},
      {"# a comment", {}, ""},
      {"   # an indented comment", {}, ""},
      {"parallel --volts 12 100 300 # the rest is a comment", {"parallel", "--volts", "12", "100", "300"}, ""},
      {"rc --volts 10 '4.7 k' 1u", {"rc", "--volts", "10", "4.7 k", "1u"}, ""},
      {"rc --volts \"1 0\" 1k\\ 2 x", {"rc", "--volts", "1 0", "1k 2", "x"}, ""},
      {"a\"b c\"d '' e", {"ab cd", "", "e"}, ""},
      {"say \"a \\\"quoted\\\" word\"", {"say", "a \"quoted\" word"}, ""},
      {"1#2 x", {"1#2", "x"}, ""},  // a # inside a word is no comment
      {"parallel --volts 12 100 300\r", {"parallel", "--volts", "12", "100", "300"}, ""},
      {"series 'unclosed", {}, "a quote ' is not closed"},
      {"series \"unclosed", {}, "a quote \" is not closed"},
      {"series ends\\", {}, "a backslash ends the line"},
  };
  for (const SplitCase& c : cases) {
    const LineWords split = split_line(c.line);
    EXPECT_EQ(split.words, c.words) << c.line;
    EXPECT_EQ(split.error, c.error) << c.line;
  }
}

// ---------------------------------------------------------------------------
// The command line of a run.

TEST(LineRunCommand, DashOrInputFileWithOnlyJsonAndExplainBeside) {
  struct Case {
    std::vector<std::string> arguments;
    LineRunCommand::Kind kind;
    std::string input;
    bool json, explain;
  };
  using RunKind = LineRunCommand::Kind;
  const std::vector<Case> cases = {
      {{"-"}, RunKind::Run, "-", false, false},
      {{"--json", "-"}, RunKind::Run, "-", true, false},
      {{"-", "--explain", "--json"}, RunKind::Run, "-", true, true},
      {{"--input", "problems.txt"}, RunKind::Run, "problems.txt", false, false},
      {{"--explain", "--input=problems.txt"}, RunKind::Run, "problems.txt", false, true},
      {{"--input", "-"}, RunKind::Run, "-", false, false},
      {{"-", "series"}, RunKind::Refused, "", false, false},
      {{"--input", "a", "b"}, RunKind::Refused, "", false, false},
      {{"--input"}, RunKind::Refused, "", false, false},
      {{"--input="}, RunKind::Refused, "", false, false},
      {{"-", "--help"}, RunKind::NotLines, "", false, false},
      {{"series", "--find", "I", "--volts", "-", "1k", "1k"}, RunKind::NotLines, "", false, false},
      {{"--json", "parallel", "--volts", "12", "100", "300"}, RunKind::NotLines, "", false, false},
      {{}, RunKind::NotLines, "", false, false},
  };
  for (const Case& c : cases) {
    std::string command;
    for (const std::string& a : c.arguments) command += " " + a;
    SCOPED_TRACE("voltrix solve" + command);
    const LineRunCommand parsed = parse_line_run(c.arguments);
    EXPECT_EQ(parsed.kind, c.kind);
    if (c.kind == RunKind::Refused) {
      EXPECT_FALSE(parsed.message.empty());
    }
    if (c.kind != RunKind::Run) continue;
    EXPECT_EQ(parsed.input, c.input);
    EXPECT_EQ(parsed.run.json, c.json);
    EXPECT_EQ(parsed.run.explain, c.explain);
  }
}

// ---------------------------------------------------------------------------
// Each line against a single solve of its words.

struct LineCase {
  const char* name;
  std::string line;
  int status;
  std::string reason;  // a part of it; "" for a solved line
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class EachLine : public ::testing::TestWithParam<LineCase> {};

// The status and the reason of a line are those of a single solve of its
// words; its JSON solution is the single --json solve's object, its table the
// single solve's with the line named.
TEST_P(EachLine, IsAnsweredAsASingleSolveOfItsWords) {
  const LineCase& c = GetParam();
  const BatchRun json = run_lines("# first a comment\n\n" + c.line + "\n", {true, false});
  EXPECT_EQ(json.status, c.status) << json.err;
  const std::vector<std::string> answers = lines_of(json.out);
  ASSERT_EQ(answers.size(), 1u) << json.out;
  std::string error;
  const auto answer = JsonReader::read(answers[0], &error);
  ASSERT_TRUE(answer) << error << "\n" << answers[0];
  EXPECT_EQ((*answer)["line"].literal, "3");
  EXPECT_EQ((*answer)["status"].literal, std::to_string(c.status));
  EXPECT_EQ(answer->has("reason"), c.status != 0) << answers[0];
  if (c.status != 0) {
    EXPECT_NE((*answer)["reason"].text.find(c.reason), std::string::npos) << answers[0];
    EXPECT_NE(json.err.find("voltrix solve: line 3: " + (*answer)["reason"].text + "\n"), std::string::npos)
        << json.err;
  }

  const LineWords words = split_line(c.line);
  if (c.status == 2) {
    EXPECT_FALSE(answer->has("solution")) << answers[0];
    return;
  }
  std::vector<std::string> single_json = words.words;
  single_json.insert(single_json.begin(), "--json");
  const BatchRun single = run_solve(single_json);
  EXPECT_EQ(single.status, c.status);
  // What the single solve says on the standard error (a value's notice, the
  // reason), the line says too, named.
  for (const std::string& said : lines_of(single.err)) {
    const std::string named = "voltrix solve: line 3: " + said.substr(std::string("voltrix solve: ").size());
    EXPECT_NE(json.err.find(named + "\n"), std::string::npos) << named << "\n" << json.err;
  }
  if (c.status == 0 && single.err.empty()) {
    EXPECT_EQ(json.err, "");
  }
  EXPECT_EQ(answer->has("solution"), !single.out.empty()) << answers[0];
  if (answer->has("solution")) {
    const auto alone = JsonReader::read(single.out);
    ASSERT_TRUE(alone) << single.out;
    EXPECT_EQ((*answer)["solution"], *alone);
  }

  const BatchRun text = run_lines(c.line + "\n");
  EXPECT_EQ(text.status, c.status);
  if (!single.out.empty()) {
    EXPECT_EQ(text.out, "line 1: " + run_solve(words.words).out);
  } else {
    EXPECT_EQ(text.out, "line 1: " + (*answer)["reason"].text + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EachLine,
    ::testing::Values(
        LineCase{"Solved", "parallel --volts 12 100 300", 0, ""},
        LineCase{"SolvedWithAComment", "series --find I --volts 12 1k 2k2 4k7  # three resistors", 0, ""},
        LineCase{"QuotedValue", "rc --volts 10 '4.7 k' 1u --count 3", 0, ""},
        LineCase{"DosLineEnd", "lr --volts 10 10 10m --count 5\r", 0, ""},
        LineCase{"Explained", "series-parallel --volts 12 100 200 200 --explain", 0, ""},
        LineCase{"WithANotice", "parallel --volts .5 100 300", 0, ""},
        LineCase{"RefusedValue", "parallel --volts 12x 100 300", 2, "--volts \"12x\": A voltage takes"},
        LineCase{"UnknownProblem", "triangle --volts 1 2 3", 2, "unknown problem \"triangle\""},
        LineCase{"UnknownOption", "parallel --amps 1 100 300", 2, "unknown option"},
        LineCase{"Help", "--help", 2, "--help is no problem"},
        LineCase{"Unclosed", "parallel --volts '12 100 300", 2, "a quote ' is not closed"},
        LineCase{"Impossible", "series --find Rx --volts 10 --current 1m 20k", 3, "an impossible problem"},
        LineCase{"Incomplete", "series --find I --volts 1 1e308 1e308", 3, "no complete solution: overflow"}),
    [](const auto& test) { return std::string(test.param.name); });

// A text run has no JSON to give a line: --json belongs to the run.
TEST(LineMode, JsonOnALineOfATextRunIsRefused) {
  const BatchRun text = run_lines("parallel --json --volts 12 100 300\n");
  EXPECT_EQ(text.status, 2);
  EXPECT_NE(text.out.find("line 1: refused: --json is for the whole run"), std::string::npos) << text.out;
  const BatchRun json = run_lines("parallel --json --volts 12 100 300\n", {true, false});
  EXPECT_EQ(json.status, 0) << json.err;
}

// ---------------------------------------------------------------------------
// A run of many lines.

// Every line is accounted for: each problem has its answer, in order, with
// its line number; blank lines and comments have none; the status is the
// largest, and the standard error names each bad line and sums up.
TEST(LineMode, EveryLineIsAccountedFor) {
  const std::vector<std::pair<std::string, int>> lines = {
      {"parallel --volts 12 100 300", 0},
      {"", -1},
      {"# a comment", -1},
      {"parallel --volts 12x 100 300", 2},
      {"series --find Rx --volts 10 --current 1m 20k", 3},
      {"rc --volts 10 1k 1u --count 6", 0},
      {"   ", -1},
      {"lr --volts 10 10 10m --count 11", 2},
  };
  std::string input;
  const int copies = 200;
  for (int k = 0; k < copies; ++k) {
    for (const auto& [line, status] : lines) input += line + "\n";
  }
  const BatchRun run = run_lines(input, {true, false});
  EXPECT_EQ(run.status, 3);
  const std::vector<std::string> answers = lines_of(run.out);
  std::size_t next = 0;
  for (int k = 0; k < copies; ++k) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].second < 0) continue;
      ASSERT_LT(next, answers.size());
      const auto answer = JsonReader::read(answers[next++]);
      ASSERT_TRUE(answer) << answers[next - 1];
      EXPECT_EQ((*answer)["line"].literal, std::to_string(k * lines.size() + i + 1));
      EXPECT_EQ((*answer)["status"].literal, std::to_string(lines[i].second));
    }
  }
  EXPECT_EQ(next, answers.size());
  EXPECT_NE(run.err.find("voltrix solve: line 4: --volts \"12x\""), std::string::npos);
  EXPECT_NE(run.err.find("voltrix solve: of 1000 problems in 1600 lines, 400 solved, 400 refused, 200 without a "
                         "complete solution\n"),
            std::string::npos)
      << run.err.substr(run.err.size() - 200);
}

// The text tables follow one another, a blank line between, each title
// headed with its line.
TEST(LineMode, TextTablesNameTheirLines) {
  const BatchRun run =
      run_lines("parallel --volts 12 100 300\nparallel --volts 0 1 1\n\nrc --volts 10 1k 1u --count 1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string first = run_solve({"parallel", "--volts", "12", "100", "300"}).out;
  const std::string second = run_solve({"parallel", "--volts", "0", "1", "1"}).out;
  const std::string third = run_solve({"rc", "--volts", "10", "1k", "1u", "--count", "1"}).out;
  EXPECT_EQ(run.out, "line 1: " + first + "\nline 2: " + second + "\nline 4: " + third);
}

TEST(LineMode, NoProblemsIsNoAnswerAndStatusZero) {
  for (const std::string& input : {std::string(""), std::string("\n\n# nothing\n"), std::string("   \t")}) {
    const BatchRun run = run_lines(input, {true, false});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
  }
}

// --explain for the run gives every line its working, and only then is it
// there.
TEST(LineMode, ExplainForTheRunGivesEveryLineItsWorking) {
  const std::string input = "parallel --volts 12 100 300\nrc --volts 10 1k 1u --count 2\n";
  const BatchRun explained = run_lines(input, {true, true});
  const BatchRun plain = run_lines(input, {true, false});
  for (const std::string& line : lines_of(explained.out)) {
    EXPECT_TRUE((*JsonReader::read(line))["solution"].has("checks")) << line;
  }
  for (const std::string& line : lines_of(plain.out)) {
    EXPECT_FALSE((*JsonReader::read(line))["solution"].has("checks")) << line;
  }
  const BatchRun text = run_lines(input, {false, true});
  const std::string first = run_solve({"parallel", "--explain", "--volts", "12", "100", "300"}).out;
  const std::string second = run_solve({"rc", "--explain", "--volts", "10", "1k", "1u", "--count", "2"}).out;
  EXPECT_EQ(text.out, "line 1: " + first + "\nline 2: " + second);
}

// A line too long for any problem is refused without being kept, and the
// lines after it are answered; so is a last line without a line feed.
TEST(LineMode, ALineTooLongIsRefusedAndTheRunGoesOn) {
  const std::string input = "parallel --volts 12 100 300\n" + std::string(3 * LineReader::kLongestLine, 'x') +
                            "\n" + std::string(200000, '1') + "\nparallel --volts 12 100 300";
  const BatchRun run = run_lines(input, {true, false});
  EXPECT_EQ(run.status, 2);
  const std::vector<std::string> answers = lines_of(run.out);
  ASSERT_EQ(answers.size(), 4u) << run.out.substr(0, 500);
  for (const int k : {1, 2}) {
    const auto answer = JsonReader::read(answers[static_cast<std::size_t>(k)]);
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["line"].literal, std::to_string(k + 1));
    EXPECT_EQ((*answer)["reason"].text, "the line is longer than 4096 characters");
  }
  EXPECT_EQ((*JsonReader::read(answers[3]))["line"].literal, "4");
  EXPECT_EQ((*JsonReader::read(answers[3]))["status"].literal, "0");
}

// Bytes that are no UTF-8 on a line still give JSON (a value that is no
// UTF-8 is read as code page 437, as on the command line).
TEST(LineMode, EveryAnswerIsJsonWhateverTheBytes) {
  const BatchRun run = run_lines("parallel --volts 12\xff 100 300\nrc --volts 10 1k 2.2\xe6 --count 1\n\x80\x01\n",
                                 {true, false});
  const std::vector<std::string> answers = lines_of(run.out);
  ASSERT_EQ(answers.size(), 3u);
  for (const std::string& line : answers) EXPECT_TRUE(JsonReader::read(line)) << line;
  EXPECT_EQ((*JsonReader::read(answers[1]))["status"].literal, "0") << answers[1];
}

// ---------------------------------------------------------------------------
// Writing.

// An output that takes `room` bytes, then no more, as a disk that fills up.
class FillingBuffer : public std::streambuf {
 public:
  explicit FillingBuffer(std::size_t room) : room_(room) {}
  const std::string& taken() const { return taken_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const std::size_t n = std::min(room_ - taken_.size(), static_cast<std::size_t>(count));
    taken_.append(text, n);
    return static_cast<std::streamsize>(n);
  }

 private:
  std::size_t room_;
  std::string taken_;
};

// A write that fails is status 1, with a message that says which answers
// were written whole: the run stops there, and what was taken before ends
// with the answer it names.
TEST(LineMode, AFailedWriteIsStatusOneAndSaysWhatWasWritten) {
  // More than a read's worth of input, so the answers go out in more than one write.
  std::string input;
  for (int k = 0; k < 3000; ++k) input += "parallel --volts 12 100 300  # one of many lines of problems\n";
  std::string whole;
  {
    const BatchRun run = run_lines(input, {true, false});
    ASSERT_EQ(run.status, 0);
    whole = run.out;
  }
  for (const std::size_t room : {std::size_t{0}, std::size_t{100}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE("room " + std::to_string(room));
    InputFile file(input);
    FillingBuffer filling(room);
    std::ostream out(&filling);
    std::ostringstream err;
    EXPECT_EQ(solve_lines(file.descriptor(), {true, false}, out, err), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.rfind("voltrix solve: cannot write the output: ", 0), 0u) << message;
    EXPECT_EQ(whole.rfind(filling.taken(), 0), 0u);  // what was taken is the start of the answers
    const std::size_t up_to = message.find("the answers up to line ");
    if (up_to == std::string::npos) {
      EXPECT_NE(message.find("none of the answers is written whole"), std::string::npos) << message;
      continue;
    }
    const long last = std::stol(message.substr(up_to + 23));
    const std::string through = "{\"line\": " + std::to_string(last) + ", ";
    const std::size_t answer = filling.taken().rfind(through);
    ASSERT_NE(answer, std::string::npos) << message;
    EXPECT_NE(filling.taken().find('\n', answer), std::string::npos) << message;  // that answer is whole
    EXPECT_NE(message.find("from line " + std::to_string(last + 1) + " on they are cut short or missing"),
              std::string::npos)
        << message;
  }
}

// Through solve_command: a file that cannot be read is refused.
TEST(LineMode, AnInputThatCannotBeOpenedIsRefused) {
  const BatchRun missing = run_solve({"--input", "/nonexistent/problems.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("--input \"/nonexistent/problems.txt\": No such file or directory"), std::string::npos)
      << missing.err;
  const BatchRun directory = run_solve({"--input", "/"});
  EXPECT_EQ(directory.status, 2);
  EXPECT_NE(directory.err.find("Is a directory"), std::string::npos) << directory.err;
  const BatchRun extra = run_solve({"-", "parallel"});
  EXPECT_EQ(extra.status, 2);
  EXPECT_NE(extra.err.find("only --json and --explain"), std::string::npos) << extra.err;
}

}  // namespace
}  // namespace voltrix::testing
