// The hand-back to the choice bar and the way back to a problem's menu.
#include "shell/hand_back.h"

#include <utility>

#include "shell/clock.h"
#include "shell/help_page.h"
#include "shell/steps.h"

namespace voltrix {

Next hand_over_to_choice_bar(ProgramState& state, Problem problem, Menu menu, SolvedProblem solved) {
  step([&] {
    state.LastProblem = problem;
    state.LastMenu = menu;
    state.solved = std::move(solved);
  });
  step(arm_clock);
  return {Screen::ChoiceBar};
}

Next leave_problem(Menu menu) {
  step(arm_clock);
  return {menu == Menu::DcCircuits ? Screen::DcMenu : Screen::TcMenu, Entry::FromChoiceBar};
}

FieldWays problem_field_ways(const ScreenLibrary& help_library, int help_page) {
  return {[&help_library, help_page] { help_over_screen(help_library, help_page); }, true};
}

}  // namespace voltrix
