// Placeholder for the RC time-constant solver until it lands.
#include "timeconst/rc.h"

namespace voltrix {

Next RCENTRY() {
  LastProblem = 1;
  LastMenu = 1;
  return enter_choice_bar();
}

}  // namespace voltrix
