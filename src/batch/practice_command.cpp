// The practice front end: sheets, keys, workings and marks.
#include "batch/practice_command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "batch/batch_solvers.h"
#include "batch/problem_request.h"
#include "batch/report_output.h"
#include "batch/solve_command.h"
#include "practice/marking.h"
#include "practice/problem_draw.h"

namespace voltrix {

// Turns the words after `practice` into a worksheet or into the marks of given answers, and gives
// back the exit status. For a sheet, the options are read first, then the problems named by kind,
// level, count and seed are drawn and solved through the reader and solver of voltrix solve, and a
// text or JSON writer prints them. Marking needs no sheet: a problem is drawn again from its name
// alone, solved, and compared with each answer, and one shared tally of the counts decides the
// status. A refused sheet option is thrown and ends the run, while a refusal in marking is written
// at once and the next problem goes on. Both ways end in a flush whose failure replaces the
// status.
const char* practice_help_text() {
  // The text is one literal, so its figures do not follow the code: the defaults it names
  // (textbook, 10, 1) repeat the initial values in SheetOptions, and the two must be changed
  // together.
  return R"(Usage: voltrix practice KIND [--level textbook|mixed] [--count N] [--seed S]
                        [--answers] [--explain] [--json]
       voltrix practice --mark NAME QUANTITY=ANSWER...
       voltrix practice --mark < ANSWERS

Prints a worksheet of practice problems: each numbered, named, in words with
its values and what it asks for, drawn so that every value fits its field on
the screen and the solution is complete and shown with three digits or more.
The same options give the same sheet on every machine; a problem's name alone
gives the same problem again.

Kinds:
  series           2 or 3 resistors in series (textbook), 4 or 5 (mixed),
                   solved for V, I or the last resistor Rx
  parallel         2 or 3 resistors in parallel (textbook), 4 or 5 (mixed)
  series-parallel  R1 in series with R2 parallel R3
  rc               a capacitor charging through a resistor
  lr               the current rising in an inductor through a resistor
  mixed            problems of every kind, one drawn for each

Options:
  --level LEVEL    textbook (the default): E12 parts, round voltages (1.5, 5,
                   9, 12, 24 V) and currents (10 mA), a few time constants; or
                   mixed: E24 parts across k and M, mA and uA, mV and V, up to
                   ten time constants
  --count N        how many problems: 1 to 100 (10 by default)
  --seed S         which sheet: a whole number 0 to 18446744073709551615 (1
                   by default)
  --answers        the answer key after the problems, at the table's digits,
                   each with the voltrix solve command that solves it
  --explain        the key with each problem's working (as voltrix solve
                   --explain gives it)
  --json           the sheet as JSON: each problem's name, its words, its
                   given values as typed (and in base units), the quantities
                   it asks for, and with --answers or --explain their values
                   in base units and their texts (and the working's lines)
  --mark           mark answers (below)
  --help           this text

Problems are named KIND-LEVEL-NUMBER, such as series-textbook-1234 (NUMBER 1 to
9999; a # before it is allowed). Quantities are named as voltrix solve's table
names them (IT, VR2, PR1, Rtotal, Itotal, Ptotal, Rx, Vc2, IL3, t2), with tau
or τ for the time constant and Imax for the current a coil rises toward;
either case, and Rt, It and Pt for the totals.

Marking: --mark NAME QUANTITY=ANSWER... marks each answer to the problem NAME;
with no NAME, each line of the standard input is a problem's name and its
answers (NAME QUANTITY=ANSWER ...), blank lines skipped. An answer is read as
the program's fields read values, in the quantity's unit: a number with one
prefix letter (1.52m, 1520u, 0.00152; k and M for ohms, where m is mega too,
and a leading point with no letter is in micro-units, .5 is 0.5u), the unit's
symbol may follow (1.52mA, 4.7kΩ or 4.7kohm, 1.000ms, 2.5min). It is right
when it lies within 1 % of the exact value. A wrong answer is named with the
mistake it shows, when it lies within 1 % of one: a prefix a thousand or a
million off ("check the prefix: this is mA, not A"), the series total in a
parallel problem, the supply voltage across one series resistor, a sum that
leaves one term out, what a capacitor is still to charge, R / C for the RC
time constant, and others of each kind; otherwise it is only wrong.

Exit status:
  0  the sheet written; every answer marked right
  1  the output could not be written (a full disk, a closed output)
  2  a refused option, kind, name or quantity (named on the standard error;
     the other problems are still marked)
  3  an answer not right
)";
}

namespace {

// Thrown while the sheet's options are read and caught in practice_command, which puts the
// program's name before the message and gives kRefused. Marking does not use it.
struct SheetRefusal {
  std::string message;
};

// Cells a UTF-8 text fills: its characters.
std::size_t utf8_cells(std::string_view utf8) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "kΩ" is three bytes (6B
  // CE A9) and gives 2. Each character is taken to fill one cell.
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A blank no line breaks at, in the texts given to `wrapped`.
constexpr char kBlankKept = '\x01';

// `text` in lines of at most `width` cells, broken between words (not at a
// kBlankKept, nor around " = "), each line after `indent` blanks.
std::vector<std::string> wrapped(const std::string& text, std::size_t indent, std::size_t width) {
  std::vector<std::string> lines;
  // The stream splits at white space, so runs of blanks and line ends in `text` count as one
  // break. kBlankKept is a control character and not white space, so it stays inside its word.
  std::istringstream words(text);
  std::string line;
  std::vector<std::string> pieces;
  for (std::string word; words >> word;) {
    // "R2 = 3.9kΩ" stays on one line.
    if (!pieces.empty() && (word == "=" || pieces.back().ends_with(" ="))) {
      // The join takes two steps: "=" goes on "R2", and since the piece then ends in " =", the
      // next word goes on it too, giving "R2 = 3.9kΩ" as one piece.
      pieces.back() += " " + word;
    } else {
      pieces.push_back(word);
    }
  }
  for (const std::string& word : pieces) {
    // The 1 is the blank that would join the word to the line. Only a line that holds something is
    // closed, so a piece too wide for the room gets a line of its own and runs past `width`,
    // instead of being cut or leaving an empty line before it.
    if (!line.empty() && indent + utf8_cells(line) + 1 + utf8_cells(word) > width) {
      lines.push_back(std::string(indent, ' ') + line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(std::string(indent, ' ') + line);
  // The kept blanks become plain ones only after the lines are broken; any earlier and the text
  // could be split at them.
  for (std::string& l : lines) std::replace(l.begin(), l.end(), kBlankKept, ' ');
  return lines;
}

// Cells in a line of the text sheet, with the indent counted in.
constexpr std::size_t kSheetWidth = 78;

// The indent under a problem's number: as wide as "N. " of the sheet's last.
std::size_t indent_of(std::size_t problems) { return std::to_string(problems).size() + 2; }

// "N. " right-aligned in `indent` cells: " 1. " on a sheet of ten or more.
std::string numbered(std::size_t n, std::size_t indent) {
  const std::string number = std::to_string(n) + ". ";
  // With an indent of 4, "3. " gets one blank and "10. " none. The comparison keeps the unsigned
  // subtraction from wrapping round to a huge count when the number is wider than the indent.
  return std::string(indent > number.size() ? indent - number.size() : 0, ' ') + number;
}

// Flushes `out`; when it could not be written, says so and gives 1.
int flushed(std::ostream& out, std::ostream& err, int status) {
  // Cleared first, so that an error left over from some earlier call is not given as the reason.
  // If the flush sets none, the message falls back to "write error".
  errno = 0;
  out.flush();
  // A stream keeps its failed state, so this also catches a write that failed long before the
  // flush.
  if (out) return status;
  err << "voltrix practice: cannot write the output: " << (errno != 0 ? std::strerror(errno) : "write error")
      << "\n";
  return kOutputFailed;
}

// --- Sheets ---

struct SheetOptions {
  std::optional<PracticeKind> kind;  // none: every kind
  PracticeLevel level = PracticeLevel::Textbook;
  int count = 10;
  std::uint64_t seed = 1;
  // `explain` brings the key by itself: the writers test for either of the two, so --answers need
  // not be given with it.
  bool answers = false, explain = false, json = false;
};

// No kind means problems of every kind, not a missing choice. LR leaves the switch for the last
// return, so every path returns a title, and without a default label a compiler can warn when a
// kind is added and not handled.
std::string kind_title(const std::optional<PracticeKind>& kind) {
  if (!kind) return "problems of every kind";
  switch (*kind) {
    case PracticeKind::Series: return "series circuits";
    case PracticeKind::Parallel: return "parallel circuits";
    case PracticeKind::SeriesParallel: return "series-parallel circuits";
    case PracticeKind::RC: return "RC time constants";
    case PracticeKind::LR: break;
  }
  return "L/R time constants";
}

// A whole number of digits only, at most `most`.
std::optional<std::uint64_t> whole_number(const std::string& text, std::uint64_t most) {
  // Twenty digits are the length of the largest 64-bit number, 18446744073709551615. Leading zeros
  // count toward that length, and a sign, a blank or an empty text is refused.
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  std::uint64_t n = 0;
  for (const char c : text) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so n never passes `most` and never overflows. With `most` 100 and
    // n at 10, a next digit 0 gives (100 - 0) / 10 = 10 and is taken, while a 1 gives 99 / 10 = 9
    // and is refused. `most` must be at least 9, or taking the digit from it would wrap below
    // zero.
    if (n > (most - digit) / 10) return std::nullopt;
    n = n * 10 + digit;
  }
  return n;
}

// One problem of a sheet: drawn, solved as voltrix solve solves it.
struct SheetProblem {
  PracticeProblem problem;
  std::vector<std::string> solve;  // the arguments of voltrix solve
  Report report;                   // with its working
};

// Passes the drawn problem through the same argument reader as a typed command. The working is
// asked for whatever the sheet's options are, since key_text looks in its steps for quantities
// that the table does not list.
SheetProblem sheet_problem(const ProblemName& name) {
  SheetProblem p{draw_problem(name), {}, {}};
  p.solve = solve_arguments(p.problem);
  ParsedCommand parsed = parse_solve_command(p.solve);
  parsed.request.explain = true;
  // A drawn problem is always one voltrix solve takes and solves (tests/practice).
  if (parsed.kind == ParsedCommand::Kind::Solve) {
    // solve_problem may give nothing; the report then keeps its default state.
    if (std::optional<Report> report = solve_problem(parsed.request)) p.report = std::move(*report);
  }
  return p;
}

// The table's text of the quantity `name`, or the working's for τ and Imax.
std::string key_text(const Report& report, const std::string& name) {
  for (const ReportedQuantity& q : report.quantities) {
    // A quantity marked as given is a value of the problem and not an answer, so it is passed
    // over. The table is searched before the working, and the first match is taken.
    if (q.name == name && !q.given) return q.text;
  }
  for (const WorkedStep& step : report.working.steps) {
    if (step.quantity == name) return step.result;
  }
  return "---";
}

// Joins the arguments with blanks and does not quote them, so the line can be pasted into a shell
// only as long as no argument holds a blank or a character the shell treats specially.
std::string command_line(const std::vector<std::string>& arguments) {
  std::string line = "voltrix solve";
  for (const std::string& a : arguments) line += " " + a;
  return line;
}

// The unit as the JSON sheet writes it, in plain ASCII, so "ohm" and not Ω. A measure without a
// case here gives an empty text.
const char* unit_word(Measure measure) {
  switch (measure) {
    case Measure::Volts: return "V";
    case Measure::Amps: return "A";
    case Measure::Watts: return "W";
    case Measure::Ohms: return "ohm";
    case Measure::Farads: return "F";
    case Measure::Henries: return "H";
    case Measure::Seconds: return "s";
    default: break;
  }
  return "";
}

// Writes all the problems first and the key after them, so the two parts number the problems alike
// and share one indent.
void write_sheet_text(const SheetOptions& o, const std::vector<SheetProblem>& problems, std::ostream& out) {
  out << "Practice: " << kind_title(o.kind) << ", " << level_word(o.level) << " level, seed " << o.seed << ", "
      << problems.size() << " problem" << (problems.size() == 1 ? "" : "s") << "\n";
  for (const std::string& line :
       wrapped("An answer is right within 1 % of the exact value. Have answers marked with voltrix practice --mark "
               "NAME QUANTITY=ANSWER...",
               0, kSheetWidth)) {
    out << line << "\n";
  }
  // Taken from the count of problems, so that every number fits: ten problems give 2 digits + 2 =
  // 4 cells, and the words and the key hang under that.
  const std::size_t indent = indent_of(problems.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const PracticeProblem& p = problems[i].problem;
    out << "\n" << numbered(i + 1, indent) << name_text(p.name) << "\n";
    for (const std::string& line : wrapped(problem_words(p), indent, kSheetWidth)) out << line << "\n";
    for (const std::string& line : wrapped(asked_words(p), indent, kSheetWidth)) out << line << "\n";
  }
  if (!o.answers && !o.explain) return;
  out << "\nAnswers\n";
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const SheetProblem& sp = problems[i];
    std::string answers;
    for (const AskedQuantity& q : sp.problem.asked) {
      std::string text = key_text(sp.report, q.name);  // "37.037 µs" stays whole
      std::replace(text.begin(), text.end(), ' ', kBlankKept);
      // The blanks around "=" are what makes `wrapped` keep name and value together, so the list
      // of answers breaks only after a comma.
      answers += (answers.empty() ? "" : ", ") + q.name + " = " + text;
    }
    if (o.explain) out << "\n";
    std::vector<std::string> key = wrapped(name_text(sp.problem.name) + ": " + answers, indent, kSheetWidth);
    // `wrapped` began the line with exactly `indent` blanks, and the number text has that same
    // width, so putting one in place of the other shifts nothing. front() needs at least one line,
    // which the problem's name ensures.
    key.front().replace(0, indent, numbered(i + 1, indent));
    for (const std::string& line : key) out << line << "\n";
    // The command as a shell takes it, its lines continued with a backslash.
    const std::vector<std::string> command = wrapped(command_line(sp.solve), indent, kSheetWidth - 2);
    // The two cells held back from kSheetWidth are for the " \" at the end of each line but the
    // last. The last goes without, so that the shell takes the command as finished there.
    for (std::size_t l = 0; l < command.size(); ++l) out << command[l] << (l + 1 < command.size() ? " \\" : "") << "\n";
    if (o.explain) {
      // The width is cut by the indent because the blanks are put before each line here, after the
      // working was broken into lines.
      for (const std::string& line : working_lines(sp.report.working, static_cast<int>(kSheetWidth - indent))) {
        out << std::string(indent, ' ') << line << "\n";
      }
    }
  }
}

// Writes the JSON piece by piece: a comma goes before each element but the first, so none is left
// trailing, and texts pass through json_string for their quoting. The answers' values depend on
// the options, but the "solve" arguments are written on every sheet.
void write_sheet_json(const SheetOptions& o, const std::vector<SheetProblem>& problems, std::ostream& out) {
  // "mixed" has no PracticeKind of its own: it is the empty optional, and is turned back into its
  // word here.
  out << "{\n  \"kind\": " << json_string(o.kind ? kind_word(*o.kind) : "mixed")
      << ",\n  \"level\": " << json_string(level_word(o.level)) << ",\n  \"seed\": " << o.seed
      << ",\n  \"right_within\": " << json_number(kRightWithin) << ",\n  \"problems\": [";
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const SheetProblem& sp = problems[i];
    const PracticeProblem& p = sp.problem;
    out << (i ? "," : "") << "\n    {\"number\": " << i + 1 << ", \"name\": " << json_string(name_text(p.name))
        << ", \"kind\": " << json_string(kind_word(p.name.kind))
        << ", \"level\": " << json_string(level_word(p.name.level));
    // "find" and "time_constants" are left out where the report has none, so a reader of the JSON
    // must not count on either key.
    if (!sp.report.find.empty()) out << ", \"find\": " << json_string(sp.report.find);
    if (sp.report.time_constants > 0) out << ", \"time_constants\": " << sp.report.time_constants;
    out << ",\n     \"text\": " << json_string(problem_words(p) + " " + asked_words(p)) << ",\n     \"given\": [";
    const std::vector<GivenValue> given = given_values(p);
    for (std::size_t g = 0; g < given.size(); ++g) {
      out << (g ? ", " : "") << "{\"name\": " << json_string(given[g].name) << ", \"text\": "
          << json_string(given[g].text) << ", \"unit\": " << json_string(unit_word(given[g].measure))
          << ", \"value\": " << json_number(given[g].value) << "}";
    }
    out << "],\n     \"asked\": [";
    // The number and the text of an answer come from two places: the value in base units from this
    // solution, the text from the report of voltrix solve, as in the text key.
    const SolvedProblem solved = solve_practice(p);
    for (std::size_t a = 0; a < p.asked.size(); ++a) {
      const AskedQuantity& q = p.asked[a];
      out << (a ? ", " : "") << "{\"name\": " << json_string(q.name) << ", \"meaning\": " << json_string(q.meaning)
          << ", \"unit\": " << json_string(unit_word(q.measure));
      if (o.answers || o.explain) {
        const std::optional<SolvedQuantity> value = solved_quantity(solved, q.name);
        // A quantity the solution does not hold is written as null, which keeps the key in place
        // and the JSON valid.
        out << ", \"value\": " << (value ? json_number(value->value.value) : "null")
            << ", \"text\": " << json_string(key_text(sp.report, q.name));
      }
      out << "}";
    }
    out << "],\n     \"solve\": [";
    for (std::size_t a = 0; a < sp.solve.size(); ++a) out << (a ? ", " : "") << json_string(sp.solve[a]);
    out << "]";
    if (o.explain) {
      out << ",\n     \"working\": [";
      // No width is passed here, unlike in the text sheet, where the indent has to be allowed for.
      const std::vector<std::string> lines = working_lines(sp.report.working);
      for (std::size_t l = 0; l < lines.size(); ++l) out << (l ? ",\n       " : "\n       ") << json_string(lines[l]);
      out << "]";
    }
    out << "}";
  }
  out << (problems.empty() ? "]" : "\n  ]") << "\n}\n";
}

// Reads the words from left to right and throws at the first one it cannot take. The kind may
// stand before, between or after the options.
SheetOptions read_sheet_options(const std::vector<std::string>& arguments) {
  SheetOptions o;
  // Kept apart from o.kind, because "mixed" leaves that empty: without the flag, "mixed rc" would
  // pass as one kind and "mixed" alone as none.
  bool kind_given = false;
  std::map<std::string, bool> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string word = arguments[i], value;
    const bool option = word.rfind("--", 0) == 0;
    const std::size_t equals = word.find('=');
    // "--count=5" is cut at its first "=" into "--count" and "5", so from here on both spellings
    // of an option go the same way.
    if (option && equals != std::string::npos) {
      value = word.substr(equals + 1);
      word = word.substr(0, equals);
    }
    if (!option) {
      if (kind_given) throw SheetRefusal{"one kind only: " + std::string(kind_title(o.kind)) + " and \"" + word + "\""};
      kind_given = true;
      if (word == "mixed") continue;
      o.kind = kind_of_word(word);
      if (!o.kind) throw SheetRefusal{"unknown kind \"" + word + "\": series, parallel, series-parallel, rc, lr or mixed"};
      continue;
    }
    // Looking up a new name enters it as false, so only a second use is refused. "--count 5
    // --count=6" is caught too, since the value is already cut off.
    if (seen[word]) throw SheetRefusal{word + " is given twice"};
    seen[word] = true;
    const bool takes_value = word == "--level" || word == "--count" || word == "--seed";
    if (takes_value && equals == std::string::npos) {
      if (i + 1 >= arguments.size()) throw SheetRefusal{word + " needs a value"};
      // The next word is taken as the value whatever it looks like, and the step past it keeps it
      // from being read again as a kind or option: in "--count --json" the count is "--json",
      // which is then refused.
      value = arguments[++i];
    } else if (!takes_value && equals != std::string::npos) {
      throw SheetRefusal{word + " takes no value"};
    }
    if (word == "--level") {
      const std::optional<PracticeLevel> level = level_of_word(value);
      if (!level) throw SheetRefusal{"--level \"" + value + "\": textbook or mixed"};
      o.level = *level;
    } else if (word == "--count") {
      const std::optional<std::uint64_t> n = whole_number(value, kMostSheetProblems);
      // whole_number lets 0 through, so the lower end is tested here. An empty value, as in
      // "--count=", has already come back as nothing.
      if (!n || *n < 1) throw SheetRefusal{"--count \"" + value + "\": a whole number from 1 to 100"};
      o.count = static_cast<int>(*n);
    } else if (word == "--seed") {
      const std::optional<std::uint64_t> n = whole_number(value, UINT64_MAX);
      if (!n) throw SheetRefusal{"--seed \"" + value + "\": a whole number from 0 to 18446744073709551615"};
      o.seed = *n;
    } else if (word == "--answers") {
      o.answers = true;
    } else if (word == "--explain") {
      o.explain = true;
    } else if (word == "--json") {
      o.json = true;
    } else {
      throw SheetRefusal{"unknown option \"" + word + "\""};
    }
  }
  // Can be asked only after the last word, since the kind may follow the options.
  if (!kind_given) throw SheetRefusal{"which kind? series, parallel, series-parallel, rc, lr or mixed"};
  return o;
}

// --- Marking ---

struct Answer {
  // The parts before and after the first "=" as typed; neither is checked until mark_answer reads
  // them.
  std::string quantity, text;
};

// The marks of one problem's answers, written to `out`; what was refused to
// `err`. Adds to the counts.
struct Tally {
  // `answers` counts only what was marked, right or not. A refused name, line or quantity goes to
  // `refused` alone, so it does not lower the share that is right.
  int answers = 0, right = 0, refused = 0;
};

const char* measure_word(Measure measure) {
  switch (measure) {
    case Measure::Volts: return "volts";
    case Measure::Amps: return "amperes";
    case Measure::Watts: return "watts";
    case Measure::Ohms: return "ohms";
    case Measure::Seconds: return "seconds";
    default: break;
  }
  return "its unit";
}

// Marks the answers `words` (QUANTITY=ANSWER; a word without "=" goes on the
// answer before it) to the problem named `name`.
void mark_problem(const std::string& name, const std::vector<std::string>& words, const std::string& where,
                  Tally& tally, std::ostream& out, std::ostream& err) {
  const std::optional<ProblemName> problem_name = read_problem_name(name);
  if (!problem_name) {
    err << "voltrix practice: " << where << "\"" << name << "\" is no problem's name (such as series-textbook-1234)\n";
    ++tally.refused;
    return;
  }
  std::vector<Answer> answers;
  for (const std::string& word : words) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      if (answers.empty()) {
        err << "voltrix practice: " << where << "\"" << word << "\" is no QUANTITY=ANSWER\n";
        ++tally.refused;
        return;
      }
      // "IT=1.52 mA" arrives as two words; the second has no "=", so it goes back on the first as
      // "1.52 mA". Without an answer before it there is nothing to join, and the whole problem is
      // refused.
      answers.back().text += " " + word;
      continue;
    }
    answers.push_back({word.substr(0, equals), word.substr(equals + 1)});
  }
  // The name alone gives the same problem as on its sheet, so marking needs neither the sheet nor
  // its seed.
  const PracticeProblem problem = draw_problem(*problem_name);
  const SolvedProblem solved = solve_practice(problem);
  std::string asked;
  for (const AskedQuantity& q : problem.asked) asked += (asked.empty() ? "" : ", ") + q.name;
  if (answers.empty()) {
    err << "voltrix practice: " << where << name_text(*problem_name) << ": no answers (it asks for " << asked
        << ")\n";
    ++tally.refused;
    return;
  }
  out << name_text(*problem_name) << "\n";
  int right = 0, marked = 0;
  for (const Answer& a : answers) {
    const Mark mark = mark_answer(solved, a.quantity, a.text);
    if (mark.verdict == Verdict::NoSuchQuantity) {
      err << "voltrix practice: " << where << name_text(*problem_name) << " has no quantity \"" << a.quantity
          << "\" (it asks for " << asked << ")\n";
      ++tally.refused;
      // Only this quantity is passed over: it is not among those marked, and the problem's other
      // answers still are.
      continue;
    }
    ++marked;
    out << "  " << mark.quantity << " = " << a.text << ": ";
    switch (mark.verdict) {
      case Verdict::Right:
        ++right;
        out << "right";
        break;
      case Verdict::Wrong:
        out << "wrong" << (mark.diagnosis.empty() ? "" : ": " + mark.diagnosis);
        break;
      case Verdict::Unread:
        // The result is used without a test, so solved_quantity must find every name for which
        // mark_answer did not say NoSuchQuantity.
        out << "not a value in " << measure_word(solved_quantity(solved, a.quantity)->measure);
        break;
      // Cannot come up here, as the loop has already gone on to the next answer; it is listed so
      // that the switch names the verdict.
      case Verdict::NoSuchQuantity: break;
    }
    out << "\n";
  }
  out << "  " << right << " of " << marked << " right\n";
  tally.answers += marked;
  tally.right += right;
}

// Splits at any white space, so the carriage return of a line ended in the Windows way does not
// stick to its last answer.
std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// With arguments, they are one problem and its answers, and `in` is not read. With none, each line
// of `in` is a problem, and one tally runs through them all.
int mark_command(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  Tally tally;
  if (!arguments.empty()) {
    mark_problem(arguments[0], {arguments.begin() + 1, arguments.end()}, "", tally, out, err);
  } else {
    int number = 0, problems = 0;
    for (std::string line; std::getline(in, line);) {
      // Counts blank lines too, so that a refusal names the line as an editor numbers it;
      // `problems` counts only the lines with words.
      ++number;
      std::vector<std::string> words = words_of(line);
      if (words.empty()) continue;
      if (problems++ > 0) out << "\n";
      mark_problem(words[0], {words.begin() + 1, words.end()}, "line " + std::to_string(number) + ": ", tally, out,
                   err);
    }
    // A single problem already has its own sum above, so the total comes only from two problems
    // on.
    if (problems > 1) out << "\n" << tally.right << " of " << tally.answers << " answers right\n";
  }
  // A refusal outranks a wrong answer: one of each gives kRefused. Input with no problems leaves
  // every count at zero and gives kSolved.
  const int status = tally.refused > 0 ? kRefused : tally.right < tally.answers ? kIncomplete : kSolved;
  return flushed(out, err, status);
}

}  // namespace

int practice_command(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                     std::ostream& err) {
  // Searched for among all the words before anything else, so --help wins even after --mark or
  // beside an option that would be refused.
  for (const std::string& a : arguments) {
    if (a == "--help") {
      out << practice_help_text();
      return flushed(out, err, kSolved);
    }
  }
  // Only as the first word does it choose marking; everything after it is then a name and answers,
  // never sheet options.
  if (!arguments.empty() && arguments[0] == "--mark") return mark_command({arguments.begin() + 1, arguments.end()},
                                                                            in, out, err);
  try {
    for (const std::string& a : arguments) {
      // Looked for ahead of the options, where it would be refused as unknown and the message
      // would not say where it belongs.
      if (a == "--mark") throw SheetRefusal{"--mark comes first: voltrix practice --mark NAME QUANTITY=ANSWER..."};
    }
    const SheetOptions o = read_sheet_options(arguments);
    std::vector<SheetProblem> problems;
    // Every problem is drawn and solved before the first line is written: the writers need the
    // count for the heading and the indent, and a refused option leaves `out` untouched.
    for (const ProblemName& name : sheet_names(o.kind, o.level, o.count, o.seed)) {
      problems.push_back(sheet_problem(name));
    }
    if (o.json) {
      write_sheet_json(o, problems, out);
    } else {
      write_sheet_text(o, problems, out);
    }
    return flushed(out, err, kSolved);
  } catch (const SheetRefusal& refused) {
    err << "voltrix practice: " << refused.message << "\nTry 'voltrix practice --help'.\n";
    return kRefused;
  }
}

}  // namespace voltrix
