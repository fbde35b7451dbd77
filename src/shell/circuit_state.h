// CircuitState: what the series and parallel dialogues keep from one problem
// to the next, the resistor count a Repeat keeps. Every quantity of a
// problem is its solution's (solution/), and lives with the dialogue.
#pragma once

namespace voltrix {

struct CircuitState {
  int ResistorCount = 0;  // 0 (not chosen yet) or 2-5; the series and parallel intros reset it

  // True when ResistorCount holds a count the series and parallel solvers keep
  // (2, 3, 4 or 5); the 0 their intros set asks for a new one.
  bool resistor_count_chosen() const { return ResistorCount >= 2 && ResistorCount <= 5; }
};

}  // namespace voltrix
