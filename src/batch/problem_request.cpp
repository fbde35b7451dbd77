// Reading the command line of `voltrix solve`.
#include "batch/problem_request.h"

#include <cctype>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>

#include "console/cp437.h"
#include "engvalue/value_reading.h"
#include "shell/field_limits.h"
#include "timeconst/time_constant_solution.h"

namespace voltrix {
namespace {

// Refusals carry their message out of the reading.
struct Refused {
  std::string message;
};

const std::map<std::string_view, BatchProblem> kProblems{
    {"series", BatchProblem::Series}, {"parallel", BatchProblem::Parallel},
    {"series-parallel", BatchProblem::SeriesParallel}, {"rc", BatchProblem::RC}, {"lr", BatchProblem::LR}};

constexpr std::string_view kOptionsWithValues[] = {"--find", "--volts", "--current", "--count"};

bool takes_value(std::string_view option) {
  for (const std::string_view o : kOptionsWithValues) {
    if (o == option) return true;
  }
  return false;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// `text` read as a value of `kind`, named `name` in a refusal.
double value_of(const std::string& name, const std::string& text, EntryKind kind) {
  const std::optional<std::string> cp437 = try_utf8_to_cp437(text);
  const ValueReading reading = cp437 ? read_value(*cp437, kind) : ValueReading{};
  switch (reading.refusal) {
    case Refusal::None: return reading.value;
    case Refusal::NotAValue:
      throw Refused{name + " " + quoted(text) + " is not a value: a number with at most one of the letters " +
                    (kind == EntryKind::Ohms ? "k M R (m is mega too)" : "p n u m (M is milli too)")};
    case Refusal::BeyondRange: throw Refused{name + " " + quoted(text) + " is beyond the range of the arithmetic"};
    case Refusal::NotAboveZero: break;
  }
  throw Refused{name + " " + quoted(text) + " is refused: a resistance must be above zero"};
}

// A value held to the limit of its field (the limit itself is accepted).
double limited(const std::string& name, const std::string& text, double limit, const char* unit) {
  const double value = value_of(name, text, EntryKind::Value);
  if (value > limit) {
    throw Refused{name + " " + quoted(text) + " is above the limit of " + std::to_string(static_cast<int>(limit)) +
                  " " + unit};
  }
  return value;
}

// The count of time constants, as the count fields read it, from 1 to 10.
int count_of(const std::string& text) {
  std::optional<int> count;
  try {
    count = read_time_constant_count(text);
  } catch (const RuntimeFault&) {
    count.reset();
  }
  if (!count || *count < 1) {
    throw Refused{"--count " + quoted(text) + " is refused: the number of time constants is a whole number from 1 to 10"};
  }
  return *count;
}

struct Words {
  std::optional<std::string> problem;
  std::map<std::string, std::string> options;  // option -> value ("" for --json)
  std::vector<std::string> values;             // the positional words after the problem
  bool help = false;
};

Words split(const std::vector<std::string>& arguments) {
  Words words;
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (!options_end && word == "--") {
      options_end = true;
    } else if (!options_end && word.rfind("--", 0) == 0) {
      const std::size_t equals = word.find('=');
      const std::string option = word.substr(0, equals);
      if (option == "--help") {
        words.help = true;
        continue;
      }
      if (option != "--json" && !takes_value(option)) throw Refused{"unknown option " + quoted(option)};
      if (words.options.count(option)) throw Refused{option + " is given twice"};
      std::string value;
      if (option == "--json") {
        if (equals != std::string::npos) throw Refused{"--json takes no value"};
      } else if (equals != std::string::npos) {
        value = word.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        throw Refused{option + " needs a value"};
      }
      words.options[option] = value;
    } else if (!words.problem) {
      words.problem = word;
    } else {
      words.values.push_back(word);
    }
  }
  return words;
}

// Refuses the options `problem` does not take.
void only_options(const Words& words, const std::string& problem, std::initializer_list<std::string_view> allowed) {
  for (const auto& [option, value] : words.options) {
    bool known = option == "--json";
    for (const std::string_view a : allowed) known = known || option == a;
    if (!known) throw Refused{option + " is not an option of " + problem};
  }
}

const std::string& required(const Words& words, const std::string& option, const std::string& problem) {
  const auto found = words.options.find(option);
  if (found == words.options.end()) throw Refused{problem + " needs " + option};
  return found->second;
}

// The resistances R1, R2 ... of a DC problem, between `least` and `most` of them.
std::vector<double> resistances(const Words& words, const std::string& problem, std::size_t least, std::size_t most) {
  const std::size_t n = words.values.size();
  if (n < least || n > most) {
    const std::string wanted = least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    throw Refused{problem + " needs " + wanted + " resistances, not " + std::to_string(n)};
  }
  std::vector<double> values;
  for (std::size_t k = 0; k < n; ++k) values.push_back(value_of("R" + std::to_string(k + 1), words.values[k], EntryKind::Ohms));
  return values;
}

void read_series(const Words& words, ProblemRequest& request) {
  const auto find = words.options.find("--find");
  if (find == words.options.end()) throw Refused{"series needs --find V, I or Rx"};
  std::string letters;
  for (const char c : find->second) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (letters == "V") {
    request.find = SeriesFind::V;
    only_options(words, "series --find V", {"--find", "--current"});
    request.current = limited("--current", required(words, "--current", "series --find V"), kSeriesCurrentLimit, "A");
    request.resistances = resistances(words, "series --find V", 2, 5);
  } else if (letters == "I") {
    request.find = SeriesFind::I;
    only_options(words, "series --find I", {"--find", "--volts"});
    request.volts = limited("--volts", required(words, "--volts", "series --find I"), kSeriesVoltageLimit, "V");
    request.resistances = resistances(words, "series --find I", 2, 5);
  } else if (letters == "RX" || letters == "R") {
    request.find = SeriesFind::Rx;
    only_options(words, "series --find Rx", {"--find", "--volts", "--current"});
    request.volts = limited("--volts", required(words, "--volts", "series --find Rx"), kSeriesVoltageLimit, "V");
    request.current = limited("--current", required(words, "--current", "series --find Rx"), kSeriesCurrentLimit, "A");
    // The last of the 2 to 5 resistors is Rx.
    request.resistances = resistances(words, "series --find Rx (Rx is the last resistor)", 1, 4);
  } else {
    throw Refused{"--find " + quoted(find->second) + " is refused: series solves for V, I or Rx"};
  }
}

void read_time_constant(const Words& words, ProblemRequest& request, const std::string& problem, const char* reactance) {
  only_options(words, problem, {"--volts", "--count"});
  request.volts = limited("--volts", required(words, "--volts", problem), kSupplyVoltageLimit, "V");
  if (words.values.size() != 2) {
    throw Refused{problem + " needs R and " + reactance + ", not " + std::to_string(words.values.size()) + " values"};
  }
  request.resistances = {value_of("R", words.values[0], EntryKind::Ohms)};
  request.reactance = value_of(reactance, words.values[1], EntryKind::Value);
  request.count = count_of(required(words, "--count", problem));
}

}  // namespace

ParsedCommand parse_solve_command(const std::vector<std::string>& arguments) {
  ParsedCommand parsed;
  try {
    const Words words = split(arguments);
    if (words.help) {
      parsed.kind = ParsedCommand::Kind::Help;
      return parsed;
    }
    if (!words.problem) throw Refused{"which problem? series, parallel, series-parallel, rc or lr"};
    const auto problem = kProblems.find(*words.problem);
    if (problem == kProblems.end()) {
      throw Refused{"unknown problem " + quoted(*words.problem) + ": series, parallel, series-parallel, rc or lr"};
    }
    ProblemRequest& request = parsed.request;
    request.problem = problem->second;
    request.json = words.options.count("--json") > 0;
    switch (request.problem) {
      case BatchProblem::Series: read_series(words, request); break;
      case BatchProblem::Parallel:
        only_options(words, "parallel", {"--volts"});
        request.volts = limited("--volts", required(words, "--volts", "parallel"), kSupplyVoltageLimit, "V");
        request.resistances = resistances(words, "parallel", 2, 5);
        break;
      case BatchProblem::SeriesParallel:
        only_options(words, "series-parallel", {"--volts"});
        request.volts = limited("--volts", required(words, "--volts", "series-parallel"), kSupplyVoltageLimit, "V");
        request.resistances = resistances(words, "series-parallel", 3, 3);
        break;
      case BatchProblem::RC: read_time_constant(words, request, "rc", "C"); break;
      case BatchProblem::LR: read_time_constant(words, request, "lr", "L"); break;
    }
    parsed.kind = ParsedCommand::Kind::Solve;
  } catch (const Refused& refused) {
    parsed.kind = ParsedCommand::Kind::Refused;
    parsed.message = refused.message;
  }
  return parsed;
}

}  // namespace voltrix
