// `voltrix practice`: the key of a sheet of every kind and level agrees with
// `voltrix solve` for every problem, digit for digit; the marking takes the
// key's answers, as shown and in base units, refuses them a thousand times
// off and names the prefix; what it refuses, and why. Then the sheets and
// keys of fixed seeds against their stored outputs (tests/batch/practice/;
// VOLTRIX_UPDATE_SCREENS=1 rewrites them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/json_reader.h"
#include "batch/practice_command.h"
#include "support/stored_screen.h"

namespace voltrix::testing {
namespace {

// Runs the command in-process on string streams: `input` stands in for standard input, and is
// empty unless a test passes sheets of answers to mark. The result has the same type as
// run_solve's, so a test can check both commands alike.
BatchRun run_practice(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  BatchRun run;
  run.status = practice_command(arguments, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Google Test's ASSERT_ macros need a function returning void, so a failed read is recorded with
// EXPECT_ and the caller goes on with a default Json. The raw output is printed with the failure.
Json json_of(const BatchRun& run) {
  const std::optional<Json> json = JsonReader::read(run.out);
  EXPECT_TRUE(json) << run.out;
  return json ? *json : Json{};
}

// Keeps the array's order, which matters for a problem's `solve` array: its first string is the
// subcommand and the rest are that command's arguments.
std::vector<std::string> strings_of(const Json& array) {
  std::vector<std::string> out;
  for (const Json& item : array.items) out.push_back(item.text);
  return out;
}

// The quantity `name` of `voltrix solve --json --explain`: from the table, or
// the working's intermediate values (τ, Imax).
const Json* solved(const Json& solve, const std::string& name) {
  // A given quantity is passed over, so a key that asks for something the problem already states
  // finds no match here and fails the caller's null check unless the working has that name. The
  // pointer returned points into `solve`, which must outlive it.
  for (const Json& q : solve["quantities"].items) {
    if (q["name"].text == name && !q["given"].boolean) return &q;
  }
  for (const Json& q : solve["intermediate"].items) {
    if (q["name"].text == name) return &q;
  }
  return nullptr;
}

struct Sheet {
  std::string kind, level;
};

// Six kinds at two levels each, walked by three of the tests below. "mixed" is both a kind and a
// level, so {"mixed", "mixed"} is a valid pair and not a slip.
const std::vector<Sheet> kSheets{{"series", "textbook"}, {"series", "mixed"},   {"parallel", "textbook"},
                                 {"parallel", "mixed"},  {"series-parallel", "textbook"},
                                 {"series-parallel", "mixed"}, {"rc", "textbook"}, {"rc", "mixed"},
                                 {"lr", "textbook"},     {"lr", "mixed"},       {"mixed", "textbook"},
                                 {"mixed", "mixed"}};

// Each problem carries the arguments that solve it; replaying them through run_solve checks the
// key against the other command and not against itself. The seed is fixed, so a failure comes back
// on the next run.
TEST(PracticeCommand, EveryKeyAgreesWithVoltrixSolve) {
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.kind + " " + sheet.level);
    const BatchRun run =
        run_practice({sheet.kind, "--level", sheet.level, "--count", "20", "--seed", "2024", "--json", "--answers"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = json_of(run);
    // Without this count, a sheet with no problems would pass, since the loop below would have
    // nothing to check.
    ASSERT_EQ(json["problems"].items.size(), 20u);
    for (const Json& problem : json["problems"].items) {
      SCOPED_TRACE(problem["name"].text);
      std::vector<std::string> arguments = strings_of(problem["solve"]);
      // On a sheet of kind "mixed" the problem's own kind can differ from the sheet's, so the
      // subcommand is compared with the problem's.
      EXPECT_EQ(arguments.front(), problem["kind"].text);
      arguments.insert(arguments.end(), {"--json", "--explain"});
      const BatchRun solve = run_solve(arguments);
      ASSERT_EQ(solve.status, 0) << solve.err;
      const Json answer = json_of(solve);
      for (const Json& given : problem["given"].items) {
        // A given must appear as one whole argument, spelled exactly as the sheet prints it; an
        // equal value in another spelling does not count.
        bool typed = false;
        for (const std::string& a : arguments) typed = typed || a == given["text"].text;
        EXPECT_TRUE(typed) << given["name"].text;
      }
      ASSERT_GE(problem["asked"].items.size(), 1u);
      for (const Json& asked : problem["asked"].items) {
        const Json* q = solved(answer, asked["name"].text);
        ASSERT_NE(q, nullptr) << asked["name"].text;
        // Shown texts and number literals are compared as strings, so no rounding difference is
        // tolerated. The literal is compared only where the solved quantity has a value; otherwise
        // the text alone decides.
        EXPECT_EQ(asked["text"].text, (*q)["text"].text) << asked["name"].text;
        if (q->has("value")) {
          EXPECT_EQ(asked["value"].literal, (*q)["value"].literal) << asked["name"].text;
        }
      }
    }
  }
}

// Counts the lines equal to `line` once leading spaces are dropped: "  Working:" counts, "Working:
// x" does not.
std::size_t count_of_lines(const std::string& text, const std::string& line) {
  std::size_t n = 0;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    const std::size_t first = l.find_first_not_of(' ');
    // The test for npos must come first: on a blank line substr(npos) would throw. The comparison
    // adds 0 or 1.
    n += first != std::string::npos && l.substr(first) == line;
  }
  return n;
}

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. "τ" is the
// bytes CF 84: CF counts, 84 does not, giving one cell where size() gives 2. This holds as long as
// each character takes one cell.
int sheet_cells(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The sheet with its workings keeps to 78 cells a line and holds each
// problem's working whole; as JSON, the same lines.
TEST(PracticeCommand, WorkingsKeepTo78CellsAndComeInTheJson) {
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.kind + " " + sheet.level);
    const std::vector<std::string> arguments{sheet.kind, "--level", sheet.level, "--count", "12", "--explain"};
    const BatchRun text = run_practice(arguments);
    ASSERT_EQ(text.status, 0);
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(sheet_cells(line), 78) << line;
    // One heading a problem, so 12 for --count 12; a working dropped from the sheet shows up here.
    EXPECT_EQ(count_of_lines(text.out, "Working:"), 12u);
    std::vector<std::string> with_json = arguments;
    with_json.push_back("--json");
    const Json json = json_of(run_practice(with_json));
    for (const Json& problem : json["problems"].items) {
      ASSERT_FALSE(problem["working"].items.empty());
      EXPECT_EQ(problem["working"].items.front().text, "Working:");
      // --answers is not among the arguments, so this holds --explain alone to putting the answers
      // in the JSON.
      for (const Json& asked : problem["asked"].items) EXPECT_TRUE(asked.has("text"));
    }
  }
}

// The answers of a sheet's key, one problem a line, as shown (`in_base_units`
// false) or in base units times `factor`.
std::string key_lines(const Json& sheet, bool in_base_units, double factor = 1) {
  std::string lines;
  for (const Json& problem : sheet["problems"].items) {
    lines += problem["name"].text;
    for (const Json& asked : problem["asked"].items) {
      std::ostringstream value;
      // Twelve significant digits, so a base-unit answer is written nearly in full: 0.0047 comes
      // out as "0.0047", and with a factor of 1000 as "4.7". The factor has no effect on answers
      // taken as shown.
      value.precision(12);
      value << asked["value"].as_double() * factor;
      lines += " " + asked["name"].text + "=" + (in_base_units ? value.str() : asked["text"].text);
    }
    // The blank line after each problem also makes the marking pass over empty lines between
    // problems.
    lines += "\n\n";
  }
  return lines;
}

// The search resumes one character after each match, so overlapping matches would count too; the
// phrases searched for here cannot overlap themselves.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PracticeCommand, MarkingTakesTheKeyAndRefusesItAThousandTimesOff) {
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.kind + " " + sheet.level);
    const Json json =
        json_of(run_practice({sheet.kind, "--level", sheet.level, "--count", "20", "--seed", "7", "--json",
                              "--answers"}));
    std::size_t answers = 0;
    for (const Json& problem : json["problems"].items) answers += problem["asked"].items.size();
    // The expected total line; for 40 answers it is "40 of 40 answers right". It is searched for
    // with a newline on both sides, so it cannot match inside a longer line.
    const std::string all = std::to_string(answers) + " of " + std::to_string(answers) + " answers right";
    for (const bool base_units : {false, true}) {
      const BatchRun marked = run_practice({"--mark"}, key_lines(json, base_units));
      EXPECT_EQ(marked.status, 0) << marked.err << marked.out;
      EXPECT_NE(marked.out.find("\n" + all + "\n"), std::string::npos) << marked.out;
      EXPECT_EQ(count_of(marked.out, ": right\n"), answers);
    }
    // Each answer in base units is multiplied by 1000, as if a prefix had been misread. Every one
    // must be marked wrong with the prefix hint, and the exit status becomes 3.
    const BatchRun off = run_practice({"--mark"}, key_lines(json, true, 1000));
    EXPECT_EQ(off.status, 3);
    EXPECT_EQ(count_of(off.out, ": wrong: check the prefix: this is "), answers) << off.out;
  }
}

TEST(PracticeCommand, MarksOneProblemFromTheCommandLine) {
  const std::string name = "series-textbook-5894";
  const Json sheet = json_of(run_practice({"series", "--json", "--answers", "--count", "3"}));
  // No --seed is passed, so this name depends on the command's default seed. If the default or the
  // generation changes, the test stops here, before marking answers to another problem.
  ASSERT_EQ(sheet["problems"].items[1]["name"].text, name);
  const Json& asked = sheet["problems"].items[1]["asked"];
  // The name is accepted with a leading "#" here and without one further down; the marking prints
  // it without.
  std::vector<std::string> arguments{"--mark", "#" + name};
  for (const Json& q : asked.items) arguments.push_back(q["name"].text + "=" + q["text"].text);
  const BatchRun right = run_practice(arguments);
  EXPECT_EQ(right.status, 0) << right.err;
  // rfind with position 0 can match only at the start, so this asks that the output begins with
  // the name and the first answer.
  EXPECT_EQ(right.out.rfind(name + "\n  " + asked.items[0]["name"].text + " = ", 0), 0u) << right.out;
  EXPECT_NE(right.out.find("  " + std::to_string(asked.items.size()) + " of " + std::to_string(asked.items.size()) +
                           " right\n"),
            std::string::npos)
      << right.out;

  // An answer that cannot be read as a value is marked, not refused: the status is 3, as for a
  // wrong number, and not 2.
  const BatchRun wrong = run_practice({"--mark", name, "V=1", "VR3=abc"});
  EXPECT_EQ(wrong.status, 3);
  EXPECT_NE(wrong.out.find("  V = 1: wrong\n"), std::string::npos) << wrong.out;
  EXPECT_NE(wrong.out.find("  VR3 = abc: not a value in volts\n"), std::string::npos) << wrong.out;
}

struct PracticeRefusal {
  std::vector<std::string> arguments;
  std::string input;
  std::string message;
};

TEST(PracticeCommand, RefusesWhatItCannotMark) {
  const std::vector<PracticeRefusal> refusals{
      {{}, "", "which kind? series, parallel, series-parallel, rc, lr or mixed"},
      {{"resistors"}, "", "unknown kind \"resistors\""},
      {{"series", "parallel"}, "", "one kind only"},
      {{"series", "--count", "0"}, "", "--count \"0\": a whole number from 1 to 100"},
      {{"series", "--count", "101"}, "", "--count \"101\""},
      {{"series", "--count", "2.5"}, "", "--count \"2.5\""},
      {{"series", "--count"}, "", "--count needs a value"},
      {{"series", "--count=3", "--count", "4"}, "", "--count is given twice"},
      {{"series", "--seed", "-1"}, "", "--seed \"-1\": a whole number from 0 to 18446744073709551615"},
      {{"series", "--seed", "18446744073709551616"}, "", "--seed \"18446744073709551616\""},
      {{"series", "--level", "hard"}, "", "--level \"hard\": textbook or mixed"},
      {{"series", "--answers=yes"}, "", "--answers takes no value"},
      {{"series", "--bogus"}, "", "unknown option \"--bogus\""},
      {{"series", "--mark"}, "", "--mark comes first"},
      {{"--mark", "series-1234", "IT=1m"}, "", "\"series-1234\" is no problem's name"},
      {{"--mark", "series-textbook-5894", "1m"}, "", "\"1m\" is no QUANTITY=ANSWER"},
      {{"--mark", "series-textbook-5894"}, "", "series-textbook-5894: no answers (it asks for V, VR3, PR2)"},
      {{"--mark", "series-textbook-5894", "Rx=1k"}, "", "has no quantity \"Rx\" (it asks for V, VR3, PR2)"},
      {{"--mark"}, "\n  \nrc-textbook-0 tau=1m\n", "line 3: \"rc-textbook-0\" is no problem's name"},
  };
  for (const PracticeRefusal& r : refusals) {
    const BatchRun run = run_practice(r.arguments, r.input);
    std::string command;
    for (const std::string& a : r.arguments) command += " " + a;
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_NE(run.err.find(r.message), std::string::npos) << command << "\n" << run.err;
  }
  // A line refused, the others still marked.
  const BatchRun some = run_practice({"--mark"}, "nonsense V=1\nseries-textbook-5894 V=1\n");
  // V=1 is wrong, which alone would give 3; the refused line takes precedence and gives 2.
  EXPECT_EQ(some.status, 2);
  EXPECT_NE(some.out.find("series-textbook-5894\n  V = 1: wrong"), std::string::npos) << some.out;
}

TEST(PracticeCommand, HelpNamesTheToleranceAndEveryOption) {
  const BatchRun help = run_practice({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, practice_help_text());
  for (const char* word : {"within 1 % of the exact value", "--level", "--count", "--seed", "--answers", "--explain",
                           "--json", "--mark", "series-parallel", "mixed", "textbook", "Exit status"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
}

// Sheets and keys of fixed seeds, each with its stored output under
// tests/batch/practice/.
struct StoredSheet {
  std::string file;
  // Also printed as the command line that heads the stored output, so changing an argument changes
  // the expected file. Each list names its own --seed and does not rest on the default.
  std::vector<std::string> arguments;
};

const std::vector<StoredSheet>& stored_sheets() {
  static const std::vector<StoredSheet> sheets{
      {"mixed-textbook-answers", {"mixed", "--count", "20", "--seed", "38", "--answers"}},
      {"mixed-mixed-answers", {"mixed", "--level", "mixed", "--count", "20", "--seed", "38", "--answers"}},
      {"mixed-textbook-explain", {"mixed", "--count", "5", "--seed", "5", "--explain"}},
      {"mixed-mixed-explain", {"mixed", "--level", "mixed", "--count", "5", "--seed", "5", "--explain"}},
      {"rc-json", {"rc", "--count", "2", "--seed", "3", "--json", "--answers"}},
  };
  return sheets;
}

std::string stored_path(const StoredSheet& s) {
  // Built from the source directory, so the test runs from any working directory and a rewrite
  // lands in the source tree.
  return std::string(VOLTRIX_SOURCE_DIR) + "/tests/batch/practice/" + s.file + ".txt";
}

TEST(PracticeCommand, SheetsMatchTheirStoredOutputs) {
  const char* update = std::getenv(kUpdateScreensVariable);
  // Only the exact value "1" rewrites; unset or anything else compares.
  const bool rewrite = update && std::string(update) == "1";
  for (const StoredSheet& s : stored_sheets()) {
    const BatchRun run = run_practice(s.arguments);
    std::string command = "$ voltrix practice";
    for (const std::string& a : s.arguments) command += " " + a;
    const std::string output = command + "\n" + run.out + run.err;
    if (rewrite) {
      std::ofstream(stored_path(s)) << output;
      // A rewriting run compares nothing, so its passing says nothing about the outputs.
      continue;
    }
    std::ifstream in(stored_path(s));
    // A missing file ends the whole test, while a differing one is reported and the remaining
    // sheets are still compared.
    ASSERT_TRUE(in) << stored_path(s) << " is missing: VOLTRIX_UPDATE_SCREENS=1 writes it";
    std::ostringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(output, stored.str()) << s.file << " differs; after an intended change, VOLTRIX_UPDATE_SCREENS=1 "
                                    << "rewrites it";
  }
}

}  // namespace
}  // namespace voltrix::testing
