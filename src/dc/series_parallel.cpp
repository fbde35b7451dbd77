// Placeholder for the series-parallel circuit solver until it lands.
#include "dc/series_parallel.h"

namespace voltrix {

Next SPENTRY() {
  LastProblem = 10;
  LastMenu = 3;
  return enter_choice_bar();
}

}  // namespace voltrix
