// Placeholder for the series circuit solver until it lands.
#include "dc/series.h"

namespace voltrix {

Next SERIESENTRY() {
  LastProblem = 8;
  LastMenu = 3;
  return enter_choice_bar();
}

}  // namespace voltrix
