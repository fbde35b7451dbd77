// The name of a practice problem: its kind, its level and its number, written
// "series-textbook-1234". The name is all it takes to draw the same problem
// again (problem_draw.h), on any machine; a student copies it from the sheet
// to have the answers marked.
//
// No "#" in front, as the shell would read the rest of the line as a comment;
// a name read back may still have one. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace voltrix {

// The kinds of problem a sheet is made of. A sheet of mixed kinds draws one of
// these for each of its problems.
enum class PracticeKind { Series, Parallel, SeriesParallel, RC, LR };

// How the values are set. Textbook: E12 parts, round voltages (1.5, 5, 9, 12,
// 24 V) and currents (10 mA), two or three resistors, a few time constants.
// Mixed prefixes: E24 parts across k and M, mA and µA, mV and V, four or five
// resistors, up to ten time constants.
enum class PracticeLevel { Textbook, Mixed };

inline constexpr PracticeKind kPracticeKinds[] = {PracticeKind::Series, PracticeKind::Parallel,
                                                   PracticeKind::SeriesParallel, PracticeKind::RC, PracticeKind::LR};
inline constexpr PracticeLevel kPracticeLevels[] = {PracticeLevel::Textbook, PracticeLevel::Mixed};

// The problem numbers there are: a name's number lies between them.
inline constexpr std::uint32_t kFirstProblemNumber = 1;
inline constexpr std::uint32_t kLastProblemNumber = 9999;

struct ProblemName {
  PracticeKind kind = PracticeKind::Series;
  PracticeLevel level = PracticeLevel::Textbook;
  std::uint32_t number = kFirstProblemNumber;

  bool operator==(const ProblemName&) const = default;
};

// "series", "parallel", "series-parallel", "rc", "lr": the words of
// `voltrix solve`.
std::string_view kind_word(PracticeKind kind);
// "textbook", "mixed".
std::string_view level_word(PracticeLevel level);

// The kind or level a word names (either case); nothing for another word.
std::optional<PracticeKind> kind_of_word(std::string_view word);
std::optional<PracticeLevel> level_of_word(std::string_view word);

// "series-textbook-1234".
std::string name_text(const ProblemName& name);

// The name written in `text` ("series-textbook-1234", "#RC-mixed-7", either
// case, blanks around it ignored); nothing when it is no name or its number
// lies outside the numbers there are.
std::optional<ProblemName> read_problem_name(std::string_view text);

}  // namespace voltrix
