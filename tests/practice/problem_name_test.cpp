// Practice problems' names: written and read back, and what is no name.
#include <gtest/gtest.h>

#include <string>

#include "practice/problem_name.h"

namespace voltrix::testing {
namespace {

TEST(ProblemName, EveryKindAndLevelReadsBack) {
  for (const PracticeKind kind : kPracticeKinds) {
    for (const PracticeLevel level : kPracticeLevels) {
      // Both ends of the range and one number between them, each read back with and without the
      // leading #.
      for (const std::uint32_t number : {kFirstProblemNumber, 42u, kLastProblemNumber}) {
        const ProblemName name{kind, level, number};
        EXPECT_EQ(read_problem_name(name_text(name)), name) << name_text(name);
        EXPECT_EQ(read_problem_name("#" + name_text(name)), name) << name_text(name);
      }
    }
  }
  // The kind has a hyphen of its own, so a reader cannot take the first hyphen as the end of the
  // kind.
  EXPECT_EQ(name_text({PracticeKind::SeriesParallel, PracticeLevel::Mixed, 1234}), "series-parallel-mixed-1234");
}

TEST(ProblemName, ReadsEitherCaseAndBlanksAround) {
  const ProblemName rc{PracticeKind::RC, PracticeLevel::Textbook, 7};
  EXPECT_EQ(read_problem_name("RC-Textbook-7"), rc);
  // Leading zeros do not change the number: 0007 reads as 7.
  EXPECT_EQ(read_problem_name("  #rc-textbook-0007 "), rc);
}

// Among these are a missing level, an empty kind or level, a level's word in the kind's place,
// numbers outside the range, and one too large for 32 bits, which must be refused rather than
// wrapped.
TEST(ProblemName, RefusesWhatIsNoName) {
  for (const char* text : {"", "#", "series", "series-1234", "series-textbook-", "series-textbook-0",
                           "series-textbook-10000", "series-textbook-12a", "series-hard-12", "mixed-textbook-12",
                           "series--12", "-textbook-12", "series-textbook-99999999999"}) {
    EXPECT_FALSE(read_problem_name(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace voltrix::testing
