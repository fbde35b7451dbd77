// The hand-back to the choice bar.
#include "shell/hand_back.h"

#include <utility>

#include "shell/clock.h"
#include "shell/steps.h"

namespace voltrix {

Next hand_over_to_choice_bar(ProgramState& state, Problem problem, Menu menu, WorkedSolution worked) {
  step([&] {
    state.LastProblem = problem;
    state.LastMenu = menu;
    state.worked = std::move(worked);
  });
  step(arm_clock);
  return {Screen::ChoiceBar};
}

}  // namespace voltrix
