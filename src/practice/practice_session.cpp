// A practice session: its choice, its problems, its answers and its score.
#include "practice/practice_session.h"
#include "practice/overloaded.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "practice/problem_draw.h"

namespace voltrix {
namespace {

// Draws past the names already shown: a session that has shown this many
// of a kind takes a shown one again rather than look on for ever.
constexpr int kMostSessionDraws = 2000;

}  // namespace

bool is_of_choice(const PracticeProblem& problem, const PracticeChoice& choice) {
  if (problem.name.level != choice.level) return false;
  // A mixed choice has no kind and passes any problem of its level here.
  if (choice.kind && problem.name.kind != *choice.kind) return false;
  if (!choice.series_find) return true;
  const auto* series = std::get_if<SeriesProblem>(&problem.circuit);
  // A problem of another kind has no series part, so a choice that names an unknown turns it down,
  // even where the choice leaves the kind open.
  return series != nullptr && series->find == *choice.series_find;
}

PracticeChoice choice_of(const ProblemName& name) { return {name.kind, std::nullopt, name.level}; }

PracticeChoice choice_like(const SolvedProblem& solved) {
  // The limit itself still counts as textbook: three resistors give Textbook and four give Mixed,
  // and likewise five and six time constants.
  const auto by_count = [](int count, int textbook_most) {
    return count > textbook_most ? PracticeLevel::Mixed : PracticeLevel::Textbook;
  };
  return std::visit(overloaded{
                        [](const std::monostate&) { return PracticeChoice{}; },
                        [&](const SeriesSolution& s) {
                          return PracticeChoice{PracticeKind::Series, s.problem.find, by_count(s.problem.resistors, 3)};
                        },
                        [&](const ParallelSolution& s) {
                          return PracticeChoice{PracticeKind::Parallel, std::nullopt, by_count(s.problem.resistors, 3)};
                        },
                        [](const SeriesParallelSolution&) {
                          return PracticeChoice{PracticeKind::SeriesParallel, std::nullopt, PracticeLevel::Textbook};
                        },
                        [&](const TimeConstantSolution& s) {
                          return PracticeChoice{s.problem.rc ? PracticeKind::RC : PracticeKind::LR, std::nullopt,
                                                by_count(s.problem.count, 5)};
                        },
                    },
                    solved);
}

PracticeSession::PracticeSession(std::uint64_t seed) : random_(seed) {}

void PracticeSession::choose(const PracticeChoice& choice) {
  // Must compare before choice_ is overwritten. A new kind drops what is left of the round, while
  // a change of level or unknown alone lets a mixed round go on.
  if (choice.kind != choice_.kind) round_.clear();
  choice_ = choice;
}

PracticeKind PracticeSession::next_kind() {
  if (choice_.kind) return *choice_.kind;
  // Each five hold each kind once, in a drawn order, as on a mixed sheet.
  if (round_.empty()) {
    round_.assign(std::begin(kPracticeKinds), std::end(kPracticeKinds));
    // A Fisher-Yates shuffle: i runs from the last place down to 1, and each place is swapped with
    // one drawn from 0 to i, itself included. That is why the bound is i + 1.
    for (std::size_t i = round_.size() - 1; i > 0; --i) {
      std::swap(round_[i], round_[static_cast<std::size_t>(random_.below(i + 1))]);
    }
  }
  const PracticeKind kind = round_.back();
  round_.pop_back();
  return kind;
}

void PracticeSession::next_problem() {
  // Taken once, before the loop, so that repeated draws change only the number and one problem
  // uses up one kind of the round.
  const PracticeKind kind = next_kind();
  std::optional<PracticeProblem> fallback;
  for (int draw = 0; draw < kMostSessionDraws; ++draw) {
    const ProblemName name{kind, choice_.level,
                           static_cast<std::uint32_t>(random_.between(static_cast<int>(kFirstProblemNumber),
                                                                      static_cast<int>(kLastProblemNumber)))};
    PracticeProblem problem = draw_problem(name);
    // A draw that does not fit still counts toward kMostSessionDraws, which keeps the loop finite
    // when few problems fit.
    if (!is_of_choice(problem, choice_)) continue;
    if (!shown_.contains(name_text(name))) return show(std::move(problem));
    // Keeps the first fitting problem that was already shown, for use if no new one turns up.
    if (!fallback) fallback = std::move(problem);
  }
  // Where no draw fitted the choice, the problem on screen and its answers stay as they were.
  if (fallback) show(std::move(*fallback));
}

void PracticeSession::take_problem(const ProblemName& name) {
  // Goes through choose, so a round of mixed kinds is dropped here as well. The named problem is
  // then shown even if the session has shown it before.
  choose(choice_of(name));
  show(draw_problem(name));
}

void PracticeSession::show(PracticeProblem problem) {
  shown_.insert(name_text(problem.name));
  solved_ = solve_practice(problem);
  answers_.clear();
  for (const AskedQuantity& asked : problem.asked) answers_.push_back({asked, 0, std::nullopt, {}});
  // The move comes last because the name, the solution and the asked quantities are all read from
  // `problem` above.
  problem_ = std::move(problem);
  ended_ = false;
}

std::optional<std::size_t> PracticeSession::open_answer() const {
  // Needed before the search: after a second wrong try, later answers may still be undone, yet
  // none of them is open.
  if (over()) return std::nullopt;
  for (std::size_t k = 0; k < answers_.size(); ++k) {
    // An answer at TryAgain is not done, so its second try comes back to the same place.
    if (!answers_[k].done()) return k;
  }
  return std::nullopt;
}

bool PracticeSession::over() const {
  if (ended_ || !problem_) return true;
  // One answer at Wrong ends the problem whatever the others are, so Right, Wrong and an untried
  // third is over.
  return std::all_of(answers_.begin(), answers_.end(), [](const Answer& a) { return a.done(); }) ||
         std::any_of(answers_.begin(), answers_.end(),
                     [](const Answer& a) { return a.outcome == AnswerOutcome::Wrong; });
}

AnswerOutcome PracticeSession::answer(double value) {
  // value() throws std::bad_optional_access when no answer is open, so a call after the end
  // changes neither tries nor score.
  Answer& a = answers_.at(open_answer().value());
  a.mark = mark_value(solved_, a.asked.name, value);
  ++a.tries;
  if (a.mark.verdict == Verdict::Right) {
    a.outcome = AnswerOutcome::Right;
    ++score_.right;
    ++score_.answered;
    // A right second try starts the streak again at 1, since the wrong first try set it to 0.
    ++score_.streak;
  } else {
    // `tries` already includes this one: the first wrong try compares 1 with kTries and gives
    // TryAgain, the second compares 2 and gives Wrong.
    a.outcome = a.tries >= kTries ? AnswerOutcome::Wrong : AnswerOutcome::TryAgain;
    // A first wrong try is not counted as answered, so each answer enters that count at most once.
    if (a.outcome == AnswerOutcome::Wrong) ++score_.answered;
    score_.streak = 0;
  }
  return *a.outcome;
}

}  // namespace voltrix
