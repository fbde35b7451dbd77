// Placeholder for the parallel circuit solver until it lands.
#include "dc/parallel.h"

namespace voltrix {

Next PARENTRY() {
  LastProblem = 9;
  LastMenu = 3;
  return enter_choice_bar();
}

}  // namespace voltrix
