// A practice session on the screen: what the student chose to practise, the
// problems drawn for it, the two tries of each answer to the problem on
// screen, and the score of the session.
//
// The screens ask and show (app/practice_screen.h); this draws, marks
// (marking.h) and counts. An answer is right within 1 % of the core's value;
// a wrong one may be tried once more, and a second wrong try ends the problem
// (the screen shows its working). The score counts the answers marked for
// good: right at the first try or the second, or wrong twice; the streak is
// the answers right since the last wrong try. Pure: nothing here draws, reads
// a key or a clock; the seed comes from the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "practice/marking.h"
#include "practice/practice_problem.h"
#include "practice/splitmix64.h"
#include "shell/program_state.h"

namespace voltrix {

// What a student chose to practise.
struct PracticeChoice {
  std::optional<PracticeKind> kind;          // none: every kind in turn (mixed)
  std::optional<SeriesUnknown> series_find;  // series only: its unknown; none: any of the three
  PracticeLevel level = PracticeLevel::Textbook;

  bool operator==(const PracticeChoice&) const = default;
};

// Whether `problem` is one `choice` draws: of its kind (any, for mixed), its
// level and, where the choice names one, the series problem's unknown.
bool is_of_choice(const PracticeProblem& problem, const PracticeChoice& choice);

// The choice of the problem `name` names: its kind (a series problem of any
// unknown) and its level.
PracticeChoice choice_of(const ProblemName& name);

// The choice of problems like the one `solved` solved: its kind (a series
// problem's unknown with it), at the level whose problems are its size:
// textbook for two or three resistors and up to five time constants, mixed
// prefixes for more. Mixed textbook problems when nothing was solved.
PracticeChoice choice_like(const SolvedProblem& solved);

// How a marking leaves an answer.
enum class AnswerOutcome {
  Right,     // right (at either try)
  TryAgain,  // wrong at the first try
  Wrong,     // wrong at the second try: the problem is over
};

// The tries an answer has.
inline constexpr int kTries = 2;

// One asked quantity of the problem on screen and how it was answered.
struct Answer {
  AskedQuantity asked;
  int tries = 0;                         // the tries marked so far
  std::optional<AnswerOutcome> outcome;  // of the last of them
  Mark mark;                             // the last of them

  // Right, or wrong twice: marked for good.
  bool done() const { return outcome == AnswerOutcome::Right || outcome == AnswerOutcome::Wrong; }
};

struct Score {
  int right = 0;     // answers right, at the first try or the second
  int answered = 0;  // answers marked for good
  int streak = 0;    // answers right since the last wrong try
};

class PracticeSession : public ScreenSession {
 public:
  // A session whose problems are drawn from `seed`, of mixed textbook
  // problems until a choice is made; no problem on screen yet.
  explicit PracticeSession(std::uint64_t seed);

  const PracticeChoice& choice() const { return choice_; }
  // The problems to come are of `choice`; the score goes on.
  void choose(const PracticeChoice& choice);

  // Puts the next problem of the choice on screen: one the session has not
  // shown (for mixed, each five problems hold each kind once).
  void next_problem();
  // Puts the problem `name` on screen, and its kind and level are the
  // choice from then on.
  void take_problem(const ProblemName& name);

  bool has_problem() const { return problem_.has_value(); }
  // The problem on screen and its solution; only while has_problem().
  const PracticeProblem& problem() const { return *problem_; }
  const SolvedProblem& solved() const { return solved_; }
  const std::vector<Answer>& answers() const { return answers_; }

  // The answer to give next, by its place in answers(): the first not done;
  // none when the problem is over.
  std::optional<std::size_t> open_answer() const;
  // True when every answer is done, a second wrong try ended the problem, or
  // the student ended it.
  bool over() const;
  // Marks `value` (in base units) as the open answer and counts it in the
  // score; only while the problem is not over.
  AnswerOutcome answer(double value);
  // The student leaves the answers still open (the working asked for, the
  // answers left): the problem is over, and they count for nothing.
  void end_problem() { ended_ = true; }

  const Score& score() const { return score_; }

 private:
  void show(PracticeProblem problem);
  PracticeKind next_kind();

  SplitMix64 random_;
  PracticeChoice choice_;
  std::vector<PracticeKind> round_;  // the kinds of mixed still to come in this five
  std::set<std::string> shown_;      // the names of the problems shown
  std::optional<PracticeProblem> problem_;
  SolvedProblem solved_;
  std::vector<Answer> answers_;
  bool ended_ = false;
  Score score_;
};

}  // namespace voltrix
