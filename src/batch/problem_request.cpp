// Reading the command line of `voltrix solve`.
#include "batch/problem_request.h"

#include <cctype>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "console/cp437.h"
#include "console/numbers.h"
#include "engvalue/entry_rules.h"
#include "engvalue/value_echo.h"
#include "shell/field_limits.h"

namespace voltrix {
namespace {

// Refusals carry their message out of the reading.
struct Refused {
  // The whole sentence without the program's name; parse_solve_command hands it on as
  // parsed.message.
  std::string message;
};

// No value is greater than infinity, so a rule with this limit has no upper end.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// Two limits for --volts: this one for the series problem, the next for parallel, series-parallel,
// rc and lr. The jobs of one resistor, an LED or a divider use kAnyVoltage instead.
const EntryRule kSeriesVoltage{Quantity::Voltage, kSeriesVoltageLimit};
const EntryRule kSupplyVoltage{Quantity::Voltage, kSupplyVoltageLimit};

// Names match exactly, in lower case. A new problem needs its entry here, its name in
// kProblemNames and its case in parse_solve_command. The keys are views of literals, which last as
// long as the program.
const std::map<std::string_view, BatchProblem> kProblems{
    {"series", BatchProblem::Series}, {"parallel", BatchProblem::Parallel},
    {"series-parallel", BatchProblem::SeriesParallel}, {"rc", BatchProblem::RC}, {"lr", BatchProblem::LR},
    {"ohms", BatchProblem::Ohms}, {"led", BatchProblem::Led}, {"divider", BatchProblem::Divider}};

const std::string kProblemNames = "series, parallel, series-parallel, rc, lr, ohms, led or divider";

// The value options of all the problems together, because `split` must know which words are values
// before it knows the problem. An option missing here is refused as unknown, even if a reader
// allows it.
constexpr std::string_view kOptionsWithValues[] = {"--find", "--volts", "--current", "--count", "--ohms",
                                                   "--watts", "--forward", "--out", "--r1", "--r2"};

bool takes_value(std::string_view option) {
  for (const std::string_view o : kOptionsWithValues) {
    if (o == option) return true;
  }
  return false;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A refusal of the word `text` given for `name`, with the reason (in UTF-8;
// a field's in the words the screen shows).
Refused refusal(std::string_view name, std::string_view text, const std::string& reason) {
  return Refused{std::string(name) + " " + quoted(text) + ": " + reason};
}

// `text` read by the rule of its field, named `name` in a refusal, its
// notice (if any) added to `notices`. A word that is not UTF-8 is taken as
// code page 437 bytes, so its µ (E6) is micro.
double value_of(std::string_view name, const std::string& text, const EntryRule& rule,
                std::vector<std::string>& notices) {
  const CheckedEntry checked = check_entry(utf8_or_cp437(text), rule);
  // The reason comes in code page 437, as the screen shows it, and is turned into UTF-8 like the
  // rest of the message.
  if (!checked.accepted()) throw refusal(name, text, cp437_to_utf8(checked.reason));
  // An entry its rule accepts may still have more digits than are kept. It is refused here, so
  // that no digit the user typed is dropped without a word.
  if (checked.significant_digits > kGuardDigits) {
    throw Refused{std::string(name) + " " + quoted(text) + ": voltrix solve takes at most " + std::to_string(kGuardDigits) +
                  " significant digits, not " + std::to_string(checked.significant_digits)};
  }
  // Added only after both checks, so a refused word leaves no notice of its own.
  if (!checked.notice.empty()) notices.push_back(std::string(name) + ": " + cp437_to_utf8(checked.notice));
  return checked.value;
}

// Names only the quantity, so the limits are the defaults of EntryRule.
double resistance_of(std::string_view name, const std::string& text, std::vector<std::string>& notices) {
  return value_of(name, text, EntryRule{Quantity::Resistance}, notices);
}

// The series current: at most 10 A and above zero, as the screen's field.
const EntryRule kSeriesCurrent{Quantity::Current, kSeriesCurrentLimit, true};

// The count of time constants: a whole number from 1 to 10, digits only.
int count_of(const std::string& text) {
  // Blanks around the number are allowed, so " 5 " is 5; tabs are not trimmed, and the digit test
  // then refuses them. A text of blanks alone becomes empty.
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  const std::string digits = first == std::string::npos ? "" : text.substr(first, last - first + 1);
  // Two digits at most keep std::stoi well inside an int, so it cannot throw. The length is tested
  // and not the value, so "010" is refused although it would be 10.
  const bool whole = !digits.empty() && digits.size() <= 2 &&
                     digits.find_first_not_of("0123456789") == std::string::npos;
  // Whatever is not a whole number becomes 0, which the range test below refuses, so every bad
  // count gets the same message.
  const int count = whole ? std::stoi(digits) : 0;
  if (count < 1 || count > kTimeConstantsLimit)
    throw refusal("--count", text, cp437_to_utf8(time_constant_count_reason()));
  return count;
}

// The options that take no value.
bool is_flag(const std::string& option) { return option == "--json" || option == "--explain"; }

// The command line sorted into its parts, with the texts still as typed; the readers check them
// later, when the problem is known.
struct Words {
  std::optional<std::string> problem;
  // std::less<> lets the map be searched by a string_view without building a string for it.
  std::map<std::string, std::string, std::less<>> options;  // option -> value ("" for a flag)
  std::vector<std::string> values;             // the positional words after the problem
  bool help = false;
};

// Sorts the words without judging them for a problem: unknown, repeated and incomplete options are
// refused here, and those that do not fit the problem later, in only_options.
Words split(const std::vector<std::string>& arguments) {
  Words words;
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // The first "--" is dropped, and every word after it is positional, even one that starts with
    // two dashes. A second "--" is then a word like any other.
    if (!options_end && word == "--") {
      options_end = true;
    } else if (!options_end && word.rfind("--", 0) == 0) {
      const std::size_t equals = word.find('=');
      // "--volts=12" gives "--volts". Without an "=", `equals` is npos and substr takes the whole
      // word.
      const std::string option = word.substr(0, equals);
      if (option == "--help") {
        // Only noted, and the reading goes on, so a bad option elsewhere on the line is refused
        // even when help was asked for.
        words.help = true;
        continue;
      }
      if (!is_flag(option) && !takes_value(option)) throw Refused{"unknown option " + quoted(option)};
      // Refused, so that neither of two values wins silently.
      if (words.options.count(option)) throw Refused{option + " is given twice"};
      std::string value;
      if (is_flag(option)) {
        if (equals != std::string::npos) throw Refused{option + " takes no value"};
      } else if (equals != std::string::npos) {
        value = word.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next word is the value whatever it looks like: "--volts --json" takes "--json" as
        // the voltage's text, and the flag is not set.
        value = arguments[++i];
      } else {
        throw Refused{option + " needs a value"};
      }
      // For a flag the value stays empty; what counts later is only that the option is in the map.
      words.options[option] = value;
    } else if (!words.problem) {
      // The first positional word names the problem, so options may stand before it.
      words.problem = word;
    } else {
      words.values.push_back(word);
    }
  }
  return words;
}

// Refuses the options `problem` does not take.
void only_options(const Words& words, std::string_view problem, std::initializer_list<std::string_view> allowed) {
  for (const auto& [option, value] : words.options) {
    // --json and --explain go with every problem. The map is in alphabetical order, so of several
    // options that do not fit, the first by name is reported and not the first typed.
    bool known = is_flag(option);
    for (const std::string_view a : allowed) known = known || option == a;
    if (!known) throw Refused{option + " is not an option of " + std::string(problem)};
  }
}

// Tests only that the option was given; an empty value, as in "--volts=", goes on to the field's
// rule. The result refers into `words`, which must outlive it.
const std::string& required(const Words& words, std::string_view option, std::string_view problem) {
  const auto found = words.options.find(option);
  if (found == words.options.end()) throw Refused{std::string(problem) + " needs " + std::string(option)};
  return found->second;
}

// The resistances R1, R2 ... of a DC problem, between `least` and `most` of them.
std::vector<double> resistances(const Words& words, std::string_view problem, std::size_t least, std::size_t most,
                                std::vector<std::string>& notices) {
  const std::size_t n = words.values.size();
  // The count is checked before any value is read, so a missing resistor is reported ahead of a
  // mistyped one.
  if (n < least || n > most) {
    const std::string wanted = least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    throw Refused{std::string(problem) + " needs " + wanted + " resistances, not " + std::to_string(n)};
  }
  // Used in refusals and notices, by position. `most` must not go above these five, or the index
  // would run past the end.
  static constexpr std::string_view kNames[] = {"R1", "R2", "R3", "R4", "R5"};
  std::vector<double> values;
  values.reserve(n);
  for (std::size_t k = 0; k < n; ++k) values.push_back(resistance_of(kNames[k], words.values[k], notices));
  return values;
}

void read_series(const Words& words, ProblemRequest& request) {
  const auto find = words.options.find("--find");
  if (find == words.options.end()) throw Refused{"series needs --find V, I or Rx"};
  std::string letters;
  // std::toupper is undefined for a negative char, which a byte above 7F can be, hence the cast.
  // "rx", "Rx" and "RX" all come out the same.
  for (const char c : find->second) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (letters == "V") {
    request.find = SeriesUnknown::V;
    only_options(words, "series --find V", {"--find", "--current"});
    request.current =
        value_of("--current", required(words, "--current", "series --find V"), kSeriesCurrent, request.notices);
    request.resistances = resistances(words, "series --find V", 2, 5, request.notices);
  } else if (letters == "I") {
    request.find = SeriesUnknown::I;
    only_options(words, "series --find I", {"--find", "--volts"});
    request.volts = value_of("--volts", required(words, "--volts", "series --find I"), kSeriesVoltage, request.notices);
    request.resistances = resistances(words, "series --find I", 2, 5, request.notices);
  } else if (letters == "RX" || letters == "R") {
    request.find = SeriesUnknown::Rx;
    only_options(words, "series --find Rx", {"--find", "--volts", "--current"});
    request.volts =
        value_of("--volts", required(words, "--volts", "series --find Rx"), kSeriesVoltage, request.notices);
    request.current =
        value_of("--current", required(words, "--current", "series --find Rx"), kSeriesCurrent, request.notices);
    // The last of the 2 to 5 resistors is Rx.
    request.resistances = resistances(words, "series --find Rx (Rx is the last resistor)", 1, 4, request.notices);
  } else {
    // Quotes the word as typed, not its capitals.
    throw Refused{"--find " + quoted(find->second) + " is refused: series solves for V, I or Rx"};
  }
}

// Shared by rc and lr, which differ only in the second value's name and quantity. "rc --volts 12
// --count 3 10k 1u" puts 10k in `resistances`, 1u in `reactance` and 3 in `count`.
void read_time_constant(const Words& words, ProblemRequest& request, std::string_view problem, const char* reactance,
                        Quantity quantity) {
  only_options(words, problem, {"--volts", "--count"});
  request.volts = value_of("--volts", required(words, "--volts", problem), kSupplyVoltage, request.notices);
  if (words.values.size() != 2) {
    throw Refused{std::string(problem) + " needs R and " + reactance + ", not " + std::to_string(words.values.size()) + " values"};
  }
  request.resistances = {resistance_of("R", words.values[0], request.notices)};
  // Zero or negative: no time constant at all.
  request.reactance = value_of(reactance, words.values[1], EntryRule{quantity, kNoLimit, true}, request.notices);
  request.count = count_of(required(words, "--count", problem));
}

// The technician's jobs take every value after an option.
void no_values(const Words& words, std::string_view problem) {
  // Without this, "ohms 12 --volts 5 --current 1" would drop the 12 unread.
  if (!words.values.empty()) {
    throw Refused{std::string(problem) + " takes its values after its options, not " + quoted(words.values.front())};
  }
}

// Their values: above zero, no upper limit (no field of a screen holds them).
const EntryRule kAnyVoltage{Quantity::Voltage, kNoLimit, true};
const EntryRule kAnyCurrent{Quantity::Current, kNoLimit, true};
const EntryRule kAnyPower{Quantity::Power, kNoLimit, true};

// A value's word as typed, in UTF-8 (a word that is not UTF-8 is code page
// 437, as value_of reads it).
std::string typed_text(const std::string& word) {
  // The conversion serves only as a test: a word that passes is already the UTF-8 wanted and is
  // given back unchanged. Otherwise its bytes are read as code page 437, so a lone E6 comes back
  // as µ in UTF-8.
  return try_utf8_to_cp437(word) ? word : cp437_to_utf8(utf8_or_cp437(word));
}

// The word given for `name`, read by `rule`, with its text as typed; its
// notice (if any) added to `notices`.
Given given_of(std::string_view name, const std::string& word, const EntryRule& rule,
               std::vector<std::string>& notices) {
  // Read first, so a refused word throws before its text is kept.
  const double value = value_of(name, word, rule, notices);
  return Given{value, typed_text(word)};
}

// Unlike the three rules above, this one keeps the default limits of EntryRule, as resistance_of
// does.
const EntryRule kAnyResistance{Quantity::Resistance};

// A voltage as it was understood, for a reason that names it: "12V", with
// every digit (16 cells hold the 12 a value keeps).
std::string volts_as_understood(double volts) { return cp437_to_utf8(volt_echo(volts, 16)); }

void read_one_resistor(const Words& words, ProblemRequest& request) {
  OneResistorProblem& problem = request.one_resistor;
  only_options(words, "ohms", {"--volts", "--current", "--ohms", "--watts"});
  no_values(words, "ohms");
  int given = 0;
  for (const char* option : {"--volts", "--current", "--ohms", "--watts"}) given += words.options.count(option) ? 1 : 0;
  // Any two fix the others by V = I ∙ R and P = V ∙ I: 12 V and 2 A give 6 Ω and 24 W. One is too
  // few, and a third could contradict the other two.
  if (given != 2) {
    throw Refused{"ohms needs two of --volts, --current, --ohms and --watts, not " + std::to_string(given)};
  }
  const auto read = [&](const std::string& option, const EntryRule& rule, Given& target) {
    const auto found = words.options.find(option);
    // An option not given leaves its target at its default.
    if (found != words.options.end()) target = given_of(option, found->second, rule, request.notices);
  };
  // This fixed order, not the typed one, decides which bad value is refused first and how the
  // notices are ordered.
  read("--volts", kAnyVoltage, problem.volts);
  read("--current", kAnyCurrent, problem.amps);
  read("--ohms", kAnyResistance, problem.ohms);
  read("--watts", kAnyPower, problem.watts);
}

void read_led(const Words& words, ProblemRequest& request) {
  LedProblem& problem = request.led;
  only_options(words, "led", {"--volts", "--forward", "--current"});
  no_values(words, "led");
  // All three are looked up before any is read, so a missing option is reported ahead of a bad
  // value.
  const std::string& supply = required(words, "--volts", "led");
  const std::string& forward = required(words, "--forward", "led");
  const std::string& current = required(words, "--current", "led");
  problem.supply = given_of("--volts", supply, kAnyVoltage, request.notices);
  problem.forward = given_of("--forward", forward, kAnyVoltage, request.notices);
  problem.current = given_of("--current", current, kAnyCurrent, request.notices);
  // The resistor takes what the LED leaves: 5 V less 2 V is 3 V. Equal voltages would leave it
  // nothing, so they are refused as well.
  if (!(problem.forward.value < problem.supply.value)) {
    throw refusal("--forward", forward,
                  "The forward voltage must be below the supply voltage " + volts_as_understood(problem.supply.value));
  }
}

void read_divider(const Words& words, ProblemRequest& request) {
  DividerProblem& problem = request.divider;
  only_options(words, "divider", {"--volts", "--out", "--r1", "--r2"});
  no_values(words, "divider");
  const std::string& in = required(words, "--volts", "divider");
  const std::string& out = required(words, "--out", "divider");
  problem.input = given_of("--volts", in, kAnyVoltage, request.notices);
  problem.output = given_of("--out", out, kAnyVoltage, request.notices);
  const bool r1 = words.options.count("--r1") > 0, r2 = words.options.count("--r2") > 0;
  // Equal flags mean both or neither, and the inner choice picks the message for each. Exactly one
  // resistor has to be known, as the other is what the job looks for.
  if (r1 == r2) throw Refused{r1 ? "divider takes one of --r1 and --r2, not both" : "divider needs --r1 or --r2"};
  const std::string option = r1 ? "--r1" : "--r2";
  const Given resistor = given_of(option, words.options.at(option), kAnyResistance, request.notices);
  if (r1) {
    problem.r1 = resistor;
  } else {
    // Only the resistor given is filled in; the other keeps its default.
    problem.r2 = resistor;
  }
  // Needs both voltages read, so it comes last. An output equal to the input is refused too.
  if (!(problem.output.value < problem.input.value)) {
    throw refusal("--out", out,
                  "The output must be below the input voltage " + volts_as_understood(problem.input.value));
  }
}

}  // namespace

// Gives every outcome through `kind`, and no Refused leaves it: the readers throw from any depth,
// and the catch below turns that into a message.
ParsedCommand parse_solve_command(const std::vector<std::string>& arguments) {
  ParsedCommand parsed;
  try {
    const Words words = split(arguments);
    // Comes before the problem is looked for, so --help works without one.
    if (words.help) {
      parsed.kind = ParsedCommand::Kind::Help;
      return parsed;
    }
    if (!words.problem) throw Refused{"which problem? " + kProblemNames};
    const auto problem = kProblems.find(*words.problem);
    if (problem == kProblems.end()) {
      throw Refused{"unknown problem " + quoted(*words.problem) + ": " + kProblemNames};
    }
    // Filled in place by the readers, each setting only the fields of its own problem.
    ProblemRequest& request = parsed.request;
    request.problem = problem->second;
    request.json = words.options.count("--json") > 0;
    request.explain = words.options.count("--explain") > 0;
    switch (request.problem) {
      case BatchProblem::Series: read_series(words, request); break;
      case BatchProblem::Parallel:
        only_options(words, "parallel", {"--volts"});
        request.volts = value_of("--volts", required(words, "--volts", "parallel"), kSupplyVoltage, request.notices);
        request.resistances = resistances(words, "parallel", 2, 5, request.notices);
        break;
      case BatchProblem::SeriesParallel:
        only_options(words, "series-parallel", {"--volts"});
        request.volts =
            value_of("--volts", required(words, "--volts", "series-parallel"), kSupplyVoltage, request.notices);
        // The same least and most ask for exactly three, and the refusal then says "3" instead of
        // a range.
        request.resistances = resistances(words, "series-parallel", 3, 3, request.notices);
        break;
      case BatchProblem::RC: read_time_constant(words, request, "rc", "C", Quantity::Capacitance); break;
      case BatchProblem::LR: read_time_constant(words, request, "lr", "L", Quantity::Inductance); break;
      case BatchProblem::Ohms: read_one_resistor(words, request); break;
      case BatchProblem::Led: read_led(words, request); break;
      case BatchProblem::Divider: read_divider(words, request); break;
    }
    // Set only once the reader has returned, so a request broken off halfway is never marked as
    // one to solve.
    parsed.kind = ParsedCommand::Kind::Solve;
  } catch (const Refused& refused) {
    // The request may be partly filled by now, notices included, so a caller must go by `kind`
    // before using it.
    parsed.kind = ParsedCommand::Kind::Refused;
    parsed.message = refused.message;
  }
  return parsed;
}

}  // namespace voltrix
