// A practice session on the screen, typed by a student: five mixed problems
// from the main menu, each answered another way (all right; a prefix slip,
// named on the bottom row, then right; wrong twice, the working after a key;
// the answers left and the working asked for; a worksheet's problem typed by
// its name), each answer's mark read beside its field and the score on the
// panel held against what the student did. The student reads the problem
// the screen set from the session the program keeps, as a student reads it
// from the screen, and types each answer by the field's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/practice_screen.h"
#include "app/program.h"
#include "console/machine.h"
#include "practice/practice_session.h"
#include "practice/problem_draw.h"
#include "support/error_trap.h"
#include "support/key_script.h"
#include "support/scratch_directory.h"
#include "support/scripted_platform.h"

namespace voltrix {
namespace {

// A value as a student types it: four digits with the prefix letter of its
// unit's field (k and M for ohms, p n u m for the rest), a time in seconds.
std::string typed(double value, Measure measure) {
  const bool ohms = measure == Measure::Ohms;
  struct Prefix {
    double scale;
    const char* letter;
  };
  const std::vector<Prefix> prefixes =
      ohms ? std::vector<Prefix>{{1e6, "M"}, {1e3, "k"}, {1, ""}}
           : std::vector<Prefix>{{1, ""}, {1e-3, "m"}, {1e-6, "u"}, {1e-9, "n"}, {1e-12, "p"}};
  Prefix chosen = prefixes.back();
  for (const Prefix& p : prefixes) {
    if (std::fabs(value) >= p.scale * 0.9995) {
      chosen = p;
      break;
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.4g%s", value / chosen.scale, chosen.letter);
  return text;
}

// The platform of the student: when the program waits for a key and the
// keys typed so far are used up, the student looks at the screen and types
// what comes next (nothing more ends the run).
class StudentPlatform : public ScriptedPlatform {
 public:
  std::function<void(const CellMemory&, const CursorState&)> react;

  void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) override {
    if (for_key && script_empty() && react) react(screen, cursor);
    ScriptedPlatform::wait(until, for_key, screen, cursor);
  }
};

// How the student answers one problem.
enum class Way {
  AllRight,
  SlipThenRight,   // the first answer a thousand off (a prefix slip), then right
  WrongTwice,      // the first answer wrong, then a prefix slip: the working follows
  LeftAndWorking,  // Esc in the first field, then W for the working
};

class PracticeOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_.copy_data_files();
    start_up(state);
  }

  PracticeSession& session() { return practice_session(state); }
  std::string row(const CellMemory& screen, int r) const { return screen.text(r, 1, 80); }
  bool shows(const CellMemory& screen, const std::string& text) const {
    for (int r = 1; r <= kScreenRows; ++r) {
      if (row(screen, r).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The panel's row of asked quantity `name`'s field.
  std::string field_row(const CellMemory& screen, const std::string& name) const {
    for (int r = 7; r <= 16; ++r) {
      const std::string text = row(screen, r);
      if (text.find(" " + name + " = ►") != std::string::npos) return text;
    }
    return "";
  }

  void type(const std::string& text) {
    platform.pause(0.2);
    platform.type(text);
  }
  void press(Key key) { platform.pause(0.2).press(key); }

  testing::ScratchDirectory directory_;
  StudentPlatform platform;
  Machine machine{platform};
  testing::CountingErrorTrap trap;
  ProgramState state;
};

TEST_F(PracticeOnScreen, ASessionOfFiveMixedProblemsTypedAsAStudentWould) {
  const std::vector<Way> ways = {Way::AllRight, Way::SlipThenRight, Way::WrongTwice, Way::LeftAndWorking,
                                 Way::AllRight};
  // The fifth problem: the third of a mixed worksheet, typed by its name.
  const ProblemName sheet_problem = sheet_names(std::nullopt, PracticeLevel::Textbook, 5, 1)[2];

  int problem = -1;  // the problem on screen, 0 to 4
  std::string shown_name;
  int right = 0, answered = 0, streak = 0;  // the score as the student counts it
  int workings = 0, slips_named = 0;        // the slips named on the bottom row as the field opens again
  std::vector<std::string> names;
  bool done = false;

  platform.react = [&](const CellMemory& screen, const CursorState& cursor) {
    if (done) return;
    const std::string bottom = row(screen, 25);
    if (row(screen, 23).find("WORKED SOLUTION") != std::string::npos) {
      ++workings;
      // The steps of what was asked stand out.
      EXPECT_TRUE(shows(screen, "► The steps of what was asked")) << screen.dump();
      press(keys::kEsc);
      return;
    }
    if (bottom.find("Press any key to continue") != std::string::npos) {
      // A second wrong try: its slip stands above the line until the key.
      EXPECT_NE(row(screen, 24).find("check the prefix"), std::string::npos) << screen.dump();
      press('x');
      return;
    }
    if (!state.practice || !practice_session(state).has_problem()) {
      // The menus: the kind mixed, the level textbook.
      type(shows(screen, "PRACTICE PROBLEMS") ? "9" : shows(screen, "[1] Textbook Values") ? "1" : "4");
      return;
    }
    PracticeSession& s = session();
    const std::string name = name_text(s.problem().name);
    if (name != shown_name) {
      // A new problem on screen: its name in the panel, the score carried on.
      shown_name = name;
      ++problem;
      names.push_back(name);
      EXPECT_NE(row(screen, 5).find(name), std::string::npos) << screen.dump();
      EXPECT_EQ(s.score().right, right);
      EXPECT_EQ(s.score().answered, answered);
      if (problem == 4) {
        EXPECT_EQ(s.problem().name, sheet_problem);
        EXPECT_EQ(solve_arguments(s.problem()), solve_arguments(draw_problem(sheet_problem)));
      }
    }
    const Way way = ways[static_cast<std::size_t>(problem)];
    if (const std::optional<std::size_t> open = s.open_answer(); open && cursor.visible) {
      const Answer& a = s.answers()[*open];
      const double exact = solved_quantity(s.solved(), a.asked.name)->value.value;
      const bool first = *open == 0;
      if (way == Way::LeftAndWorking) {
        press(keys::kEsc);
        return;
      }
      if (first && way == Way::SlipThenRight && a.tries == 0) {
        type(typed(exact * 1000, a.asked.measure) + "\r");
        return;
      }
      if (first && way == Way::SlipThenRight) {
        // The second try's field: the slip named until the next key.
        EXPECT_NE(bottom.find(a.asked.name + ": check the prefix"), std::string::npos) << screen.dump();
        EXPECT_NE(field_row(screen, a.asked.name).find("X wrong, again"), std::string::npos) << screen.dump();
        ++slips_named;
      }
      if (first && way == Way::WrongTwice) {
        type(typed(a.tries == 0 ? exact * 3.7 : exact * 1000, a.asked.measure) + "\r");
        return;
      }
      type(typed(exact, a.asked.measure) + "\r");
      return;
    }
    if (s.open_answer()) {
      ADD_FAILURE() << "a wait with an answer open and no field\n" << screen.dump();
      return;
    }
    // The problem is over: the marks beside the fields, the score, the keys.
    for (const Answer& a : s.answers()) {
      const std::string field = field_row(screen, a.asked.name);
      const char* mark = a.outcome == AnswerOutcome::Right ? "√ right" : a.outcome ? "X wrong" : "- not answered";
      EXPECT_NE(field.find(mark), std::string::npos) << a.asked.name << "\n" << screen.dump();
    }
    if (!s.answers().empty() && s.answers()[0].tries > 0) {
      // What the student did, counted.
      for (const Answer& a : s.answers()) {
        if (a.outcome == AnswerOutcome::Right) {
          ++right;
          ++answered;
          streak = a.tries == 1 ? streak + 1 : 1;
        } else if (a.outcome) {
          ++answered;
          streak = 0;
        }
      }
    }
    const std::string score = "Score: " + std::to_string(right) + " of " + std::to_string(answered) +
                              " right   Streak: " + std::to_string(streak);
    EXPECT_NE(row(screen, 18).find(score), std::string::npos) << screen.dump();
    EXPECT_NE(bottom.find("R next"), std::string::npos) << screen.dump();
    if (way == Way::LeftAndWorking && workings < 2) {
      press('W');
      return;
    }
    if (problem == 3) {
      type("N" + name_text(sheet_problem) + "\r");
    } else if (problem < 4) {
      press('R');
    } else {
      done = true;
    }
  };
  EXPECT_THROW(run_screens(state, {Screen::MainMenu, Entry::StartUp}), ScriptExhausted);
  ASSERT_EQ(problem, 4) << machine.screen.dump();
  EXPECT_EQ(workings, 2);  // after the second wrong try, and on W
  // Each kind once in the four drawn, the fifth the sheet's.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 5u);
  EXPECT_EQ(session().score().right, right);
  EXPECT_EQ(session().score().answered, answered);
  EXPECT_EQ(slips_named, 1);
  EXPECT_EQ(trap.count(), 0);
}

}  // namespace
}  // namespace voltrix
