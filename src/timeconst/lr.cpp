// Placeholder for the L/R time-constant solver until it lands.
#include "timeconst/lr.h"

namespace voltrix {

Next LRENTRY() {
  LastProblem = 2;
  LastMenu = 1;
  return enter_choice_bar();
}

}  // namespace voltrix
