// The hand-back to the choice bar.
#include "shell/hand_back.h"

#include "shell/clock.h"
#include "shell/steps.h"

namespace voltrix {

Next hand_over_to_choice_bar(ProgramState& state, Problem problem, Menu menu) {
  step([&] {
    state.LastProblem = problem;
    state.LastMenu = menu;
  });
  step(arm_clock);
  return {Screen::ChoiceBar};
}

}  // namespace voltrix
