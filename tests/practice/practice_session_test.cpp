// A practice session: the problems it draws are of the choice and not shown
// twice, a mixed session takes each kind once in five, a name brings its own
// problem, and the two tries and the score count as the help page says.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "practice/practice_session.h"
#include "practice/problem_draw.h"

namespace voltrix::testing {
namespace {

// The exact value of asked quantity `k` of the problem on screen.
double exact(const PracticeSession& session, std::size_t k) {
  // Goes through the asked name to the solver's own value, so the tests hold no worked figures.
  // The looked-up quantity is dereferenced unchecked: a problem must be drawn already and k must
  // be below answers().size().
  return solved_quantity(session.solved(), session.answers()[k].asked.name)->value.value;
}

// Each choice gets a fresh session with the same seed and its own empty set of names, so a failure
// repeats and a name met under one choice does not count as shown under another.
TEST(PracticeSession, DrawsProblemsOfItsChoiceEachOnce) {
  // Every entry names a kind, because the loop dereferences choice.kind; a choice without one
  // belongs in the mixed test below.
  const std::vector<PracticeChoice> choices = {
      {PracticeKind::Series, SeriesUnknown::V, PracticeLevel::Textbook},
      {PracticeKind::Series, SeriesUnknown::I, PracticeLevel::Mixed},
      {PracticeKind::Series, SeriesUnknown::Rx, PracticeLevel::Textbook},
      {PracticeKind::Series, std::nullopt, PracticeLevel::Mixed},
      {PracticeKind::Parallel, std::nullopt, PracticeLevel::Textbook},
      {PracticeKind::SeriesParallel, std::nullopt, PracticeLevel::Mixed},
      {PracticeKind::RC, std::nullopt, PracticeLevel::Textbook},
      {PracticeKind::LR, std::nullopt, PracticeLevel::Mixed},
  };
  for (const PracticeChoice& choice : choices) {
    PracticeSession session(7);
    session.choose(choice);
    std::set<std::string> names;
    for (int i = 0; i < 12; ++i) {
      session.next_problem();
      // Fatal, since the lines after it read the problem through a reference.
      ASSERT_TRUE(session.has_problem());
      const PracticeProblem& p = session.problem();
      SCOPED_TRACE(name_text(p.name));
      EXPECT_TRUE(is_of_choice(p, choice));
      EXPECT_EQ(p.name.level, choice.level);
      EXPECT_EQ(p.name.kind, *choice.kind);
      // An empty series_find leaves the unknown to the draw, so there is nothing to compare. Where
      // it is set the kind is Series, which std::get relies on: it throws if the circuit holds
      // another type.
      if (choice.series_find) {
        EXPECT_EQ(std::get<SeriesProblem>(p.circuit).find, *choice.series_find);
      }
      EXPECT_TRUE(names.insert(name_text(p.name)).second) << "shown twice";
      // The problem is the one its name stands for, as `voltrix practice` draws it.
      EXPECT_EQ(solve_arguments(p), solve_arguments(draw_problem(p.name)));
      EXPECT_EQ(session.answers().size(), p.asked.size());
      // A new problem opens at its first answer, index 0.
      EXPECT_EQ(session.open_answer(), std::optional<std::size_t>(0));
    }
  }
}

// The map starts empty each round, so the groups are draws 1 to 5, 6 to 10 and 11 to 15. Five
// draws give five keys only if no kind repeats; one repeat would leave four. Draws 5 and 6 may be
// of the same kind, as they fall in different rounds.
TEST(PracticeSession, MixedTakesEachKindOnceInFive) {
  PracticeSession session(11);
  session.choose({std::nullopt, std::nullopt, PracticeLevel::Mixed});
  for (int round = 0; round < 3; ++round) {
    std::map<PracticeKind, int> kinds;
    for (int i = 0; i < 5; ++i) {
      session.next_problem();
      EXPECT_EQ(session.problem().name.level, PracticeLevel::Mixed);
      ++kinds[session.problem().name.kind];
    }
    EXPECT_EQ(kinds.size(), 5u) << "round " << round;
  }
}

// The three sessions draw in turn, so a and b agree only if neither is disturbed by draws made in
// another session. For c one differing name among the six is enough.
TEST(PracticeSession, TheSameSeedDrawsTheSameProblems) {
  PracticeSession a(42), b(42), c(43);
  std::vector<std::string> from_a, from_b, from_c;
  for (int i = 0; i < 6; ++i) {
    for (auto [session, names] : {std::pair{&a, &from_a}, {&b, &from_b}, {&c, &from_c}}) {
      session->next_problem();
      names->push_back(name_text(session->problem().name));
    }
  }
  EXPECT_EQ(from_a, from_b);
  EXPECT_NE(from_a, from_c);
}

TEST(PracticeSession, ANameBringsItsProblemAndMakesItsKindTheChoice) {
  PracticeSession session(1);
  // Differs from the name below in kind, level and unknown, so that each part of the choice has to
  // change for the comparison to hold.
  session.choose({PracticeKind::Series, SeriesUnknown::V, PracticeLevel::Textbook});
  const ProblemName name = *read_problem_name("rc-mixed-77");
  session.take_problem(name);
  EXPECT_EQ(session.problem().name, name);
  EXPECT_EQ(solve_arguments(session.problem()), solve_arguments(draw_problem(name)));
  EXPECT_EQ(session.choice(), (PracticeChoice{PracticeKind::RC, std::nullopt, PracticeLevel::Mixed}));
  // The next draw must follow the choice the name has set, not the series choice made before it.
  session.next_problem();
  EXPECT_EQ(session.problem().name.kind, PracticeKind::RC);
  EXPECT_EQ(session.problem().name.level, PracticeLevel::Mixed);
}

TEST(PracticeSession, TwoTriesThenTheProblemIsOver) {
  PracticeSession session(3);
  session.choose({PracticeKind::Series, std::nullopt, PracticeLevel::Mixed});  // two or three asked
  session.next_problem();
  // Fatal, because the second answer is read by index further down.
  ASSERT_GE(session.answers().size(), 2u);
  const double right = exact(session, 0);

  EXPECT_EQ(session.answer(right * 1.009), AnswerOutcome::Right);  // within 1 %
  EXPECT_EQ(session.open_answer(), std::optional<std::size_t>(1));
  EXPECT_EQ(session.score().right, 1);
  EXPECT_EQ(session.score().streak, 1);

  // Half as much again is far outside the 1 % allowed. The miss ends the streak at once, from 1 to
  // 0, while answered stays at 1 until the second try settles it.
  EXPECT_EQ(session.answer(exact(session, 1) * 1.5), AnswerOutcome::TryAgain);
  EXPECT_EQ(session.open_answer(), std::optional<std::size_t>(1));  // the same answer again
  EXPECT_FALSE(session.over());
  EXPECT_EQ(session.score().answered, 1);  // a first wrong try is not marked for good
  EXPECT_EQ(session.score().streak, 0);

  // The second miss settles the answer: answered goes from 1 to 2, right stays at 1, and the
  // problem closes even if a third quantity was asked.
  EXPECT_EQ(session.answer(exact(session, 1) * 1.5), AnswerOutcome::Wrong);
  EXPECT_TRUE(session.over());
  EXPECT_EQ(session.open_answer(), std::nullopt);  // the rest are not asked
  EXPECT_EQ(session.score().right, 1);
  EXPECT_EQ(session.score().answered, 2);
  EXPECT_EQ(session.score().streak, 0);
}

TEST(PracticeSession, ASecondTryThatIsRightCountsAndTheStreakStartsAgain) {
  PracticeSession session(5);
  session.choose({PracticeKind::Parallel, std::nullopt, PracticeLevel::Textbook});
  int problems = 0;
  // Problems until one asks two or more, every answer right but the first
  // answer's first try.
  for (;;) {
    // One-answer problems are solved and passed over, each adding one to right and to the streak.
    // The loop leaves with the larger problem still untouched.
    session.next_problem();
    ++problems;
    if (session.answers().size() >= 2) break;
    EXPECT_EQ(session.answer(exact(session, 0)), AnswerOutcome::Right);
    EXPECT_TRUE(session.over());
  }
  const int before = session.score().right;
  EXPECT_EQ(session.score().streak, before);
  // The miss sets the streak to 0, and the right second try makes it 1. With two one-answer
  // problems before and two quantities asked here, right and answered end at 4 but the streak at
  // 2.
  EXPECT_EQ(session.answer(exact(session, 0) * 1000), AnswerOutcome::TryAgain);
  EXPECT_EQ(session.answer(exact(session, 0)), AnswerOutcome::Right);
  for (std::size_t k = 1; k < session.answers().size(); ++k) {
    EXPECT_EQ(session.answer(exact(session, k)), AnswerOutcome::Right);
  }
  EXPECT_TRUE(session.over());
  const int asked = static_cast<int>(session.answers().size());
  EXPECT_EQ(session.score().right, before + asked);
  EXPECT_EQ(session.score().answered, before + asked);
  EXPECT_EQ(session.score().streak, asked);  // since the wrong try
}

TEST(PracticeSession, AnswersLeftOpenCountForNothing) {
  PracticeSession session(9);
  session.choose({PracticeKind::SeriesParallel, std::nullopt, PracticeLevel::Mixed});
  session.next_problem();
  EXPECT_EQ(session.answer(exact(session, 0)), AnswerOutcome::Right);
  // Closes the problem without marking what is still open, so answered stays at the one answer
  // given.
  session.end_problem();
  EXPECT_TRUE(session.over());
  EXPECT_EQ(session.open_answer(), std::nullopt);
  EXPECT_EQ(session.score().answered, 1);
  session.next_problem();
  EXPECT_FALSE(session.over());
  EXPECT_EQ(session.score().answered, 1);  // the score goes on
}

TEST(PracticeSession, AProblemLikeTheOneSolved) {
  // Only the unknown and the number of resistors are set, the rest keeping its defaults, since the
  // expected choice turns on these alone.
  const auto series = [](SeriesUnknown find, int n) {
    SeriesProblem p;
    p.find = find;
    p.resistors = n;
    return SolvedProblem(solve_series(p));
  };
  ParallelProblem parallel;
  parallel.resistors = 5;
  TimeConstantProblem lr;
  lr.rc = false;
  lr.count = 7;
  TimeConstantProblem rc;
  rc.count = 3;
  // The size decides the level: three resistors in series give Textbook and four give Mixed; a
  // count of 3 gives Textbook and 7 gives Mixed. An empty solution has no kind to follow and gives
  // a choice without one, at Textbook.
  const std::vector<std::pair<SolvedProblem, PracticeChoice>> cases = {
      {series(SeriesUnknown::Rx, 3), {PracticeKind::Series, SeriesUnknown::Rx, PracticeLevel::Textbook}},
      {series(SeriesUnknown::V, 4), {PracticeKind::Series, SeriesUnknown::V, PracticeLevel::Mixed}},
      {solve_parallel(parallel), {PracticeKind::Parallel, std::nullopt, PracticeLevel::Mixed}},
      {solve_series_parallel({}), {PracticeKind::SeriesParallel, std::nullopt, PracticeLevel::Textbook}},
      {solve_time_constants(lr), {PracticeKind::LR, std::nullopt, PracticeLevel::Mixed}},
      {solve_time_constants(rc), {PracticeKind::RC, std::nullopt, PracticeLevel::Textbook}},
      {SolvedProblem{}, {std::nullopt, std::nullopt, PracticeLevel::Textbook}},
  };
  for (const auto& [solved, choice] : cases) EXPECT_EQ(choice_like(solved), choice);
}

}  // namespace
}  // namespace voltrix::testing
