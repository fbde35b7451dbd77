// Practice problems' names, written and read.
#include "practice/problem_name.h"

#include <cctype>

namespace voltrix {
namespace {

// Turns a problem's name into text and back. Writing joins the kind word, the level word and the
// number with dashes; reading cuts the text at its last two dashes and looks the words up by
// comparing them with what the writing side produces. The word functions are thus the single
// spelling for both directions, and their words must stay in lower case, since only the typed word
// is lowered before the comparison.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string_view kind_word(PracticeKind kind) {
  switch (kind) {
    case PracticeKind::Series: return "series";
    case PracticeKind::Parallel: return "parallel";
    case PracticeKind::SeriesParallel: return "series-parallel";
    case PracticeKind::RC: return "rc";
    case PracticeKind::LR: break;
  }
  return "lr";
}

std::string_view level_word(PracticeLevel level) { return level == PracticeLevel::Textbook ? "textbook" : "mixed"; }

std::optional<PracticeKind> kind_of_word(std::string_view word) {
  const std::string w = lower(word);
  for (const PracticeKind kind : kPracticeKinds) {
    if (w == kind_word(kind)) return kind;
  }
  return std::nullopt;
}

std::optional<PracticeLevel> level_of_word(std::string_view word) {
  const std::string w = lower(word);
  for (const PracticeLevel level : kPracticeLevels) {
    if (w == level_word(level)) return level;
  }
  return std::nullopt;
}

std::string name_text(const ProblemName& name) {
  return std::string(kind_word(name.kind)) + "-" + std::string(level_word(name.level)) + "-" +
         std::to_string(name.number);
}

std::optional<ProblemName> read_problem_name(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // Only one # goes, and only after the blanks are trimmed, so a blank behind it stays and the
  // kind word then fails to match.
  if (text.front() == '#') text.remove_prefix(1);
  // kind-level-number, where the kind may hold a dash of its own.
  const std::size_t last_dash = text.rfind('-');
  // A dash at 0 must stop here, or last_dash - 1 below would wrap round and search the whole text
  // again.
  if (last_dash == std::string_view::npos || last_dash == 0) return std::nullopt;
  // Searching from the right keeps the dash inside a kind: "series-parallel-mixed-12" splits into
  // "series-parallel", "mixed" and "12".
  const std::size_t level_dash = text.rfind('-', last_dash - 1);
  if (level_dash == std::string_view::npos) return std::nullopt;
  const std::optional<PracticeKind> kind = kind_of_word(text.substr(0, level_dash));
  const std::optional<PracticeLevel> level = level_of_word(text.substr(level_dash + 1, last_dash - level_dash - 1));
  const std::string_view digits = text.substr(last_dash + 1);
  // Nine digits reach 999999999 at most, so the sum below cannot overflow 32 bits; leading zeros
  // pass, "007" giving 7.
  if (!kind || !level || digits.empty() || digits.size() > 9) return std::nullopt;
  std::uint32_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (number < kFirstProblemNumber || number > kLastProblemNumber) return std::nullopt;
  return ProblemName{*kind, *level, number};
}

}  // namespace voltrix
