// The worked solution of the problem solved last, which the choice bar's W
// shows (app/worked_page.h).
//
// Each solver builds it at its last step from the model of the working
// (engvalue/working.h, dc/dc_working.h, timeconst/tc_working.h) and leaves it
// with the hand-back (hand_back.h). The shell only keeps it: it holds the
// model's data without reading it, so it names those types and includes
// none of their headers; the screens that build and show it include them.
#pragma once

#include <memory>
#include <string>

namespace voltrix {

struct Working;        // engvalue/working.h: the steps and checks
struct ChargingCurve;  // timeconst/charging_curve.h: Vc or IL against time

struct WorkedSolution {
  std::string title;  // what was solved, UTF-8: "Series circuit of 3 resistors, solved for V"
  std::shared_ptr<const Working> working;
  std::shared_ptr<const ChargingCurve> curve;  // the RC and L/R problems; none for the others

  bool empty() const { return working == nullptr && curve == nullptr; }
};

}  // namespace voltrix
