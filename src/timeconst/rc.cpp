// The RC solver, step by step.
#include "timeconst/rc.h"

#include <cmath>
#include <string>

#include "app/clock.h"
#include "app/resources.h"
#include "app/steps.h"
#include "console/arith.h"
#include "console/cp437.h"
#include "console/numbers.h"
#include "engvalue/value_display.h"
#include "engvalue/value_entry.h"
#include "timeconst/tc_screen.h"
#include "timeconst/time_display.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// One pass of the problem; every value is set anew on each pass.
struct RcProblem {
  std::string voltage_text, resistance_text, capacitance_text;
  float Vs = 0, R = 0, C = 0;
  int n = 0;
  float t = 0, Vc = 0;
};

// Step 10: the count prompt and its field, asked again (prompt included) until
// the text starts with a digit and rounds to 1-10. An empty text has no first
// character to test: that is a fault, shown on the error line.
void ask_count(RcProblem& p) {
  bool accepted = false;
  while (!accepted) {
    step([&] {
      PLACETEXT(9, 43, 7, 0, "Time constants (10 max)....");
      const std::string text = LINEEDIT(9, 70, 2, 15, 0, "", "");
      if (text.empty()) throw RuntimeFault("illegal function call");
      if (!begins_with_digit(text)) return;
      const int count = nearest_whole(decimal_read(text));
      if (count == 0 || count > 10) return;
      p.n = count;
      accepted = true;
    });
  }
}

}  // namespace

Next RCENTRY() {
  RcProblem p;
  arm_clock();                                    // 1
  step([] { blank_work_area(BlankRC); });         // 2
  step([] { close_hint_and_clear_row25(); });     // 3
  step([] { draw_data_entry_box(); });            // 4
  step([] {                                       // 5
    PLACETEXT(21, 3, 0, BarColor,
              "  T=R∙C   ▌   n = number of time constants   ▌   t=T∙n   ▌  Vc=Vs∙(1-e^-n)  "_cp);
  });
  // Each entry is a step of its own and its echo the next, so that a fault
  // inside an entry routine still leaves the typed text echoed.
  step([&] {  // 6
    PLACETEXT(6, 43, 7, 0, "Voltage (Vs) (600max).....");
    do GETVALUE(p.voltage_text, 6, 69, 3, 15, 0, p.Vs);
    while (p.Vs > 600);
  });
  step([&] {  // 7
    PLACETEXT(13, 8, 15, 0, "Vs=" + p.voltage_text + "V  ");
    PLACETEXT(10, 32, 15, 0, "+");
    PLACETEXT(13, 32, 15, 0, "-");
  });
  step([&] {  // 8
    PLACETEXT(7, 43, 7, 0, "Resistance...............");
    GETOHMS(p.resistance_text, 7, 68, 4, 15, 0, p.R);
  });
  step([&] { PLACETEXT(8, 15, 15, 0, "R=" + p.resistance_text + "Ω  "_cp); });
  step([&] {  // 9
    PLACETEXT(8, 43, 7, 0, "Capacitance.............");
    GETVALUE(p.capacitance_text, 8, 68, 5, 15, 0, p.C);
  });
  step([&] { PLACETEXT(14, 24, 15, 0, "C=" + p.capacitance_text + "F  "); });
  ask_count(p);                                   // 10
  step([] { blank_work_area(BlankRC); });         // 11
  step([&] { draw_result_columns(p.n); });        // 12
  step([] {                                       // 13
    PLACETEXT(6, 52, 15, 0, "Vc=");
    PLACETEXT(6, 67, 15, 0, "T= R*C");
  });
  int table_row = 9;                              // 14
  int counter = 1;
  for (int i = 1; i <= p.n; ++i) {
    // Each formula keeps its written order, evaluated in double and rounded
    // once as it is stored; a faulting one leaves its value as it was.
    store(p.t, [&] { return divide(static_cast<double>(p.n) * i * p.C * p.R, p.n); });
    store(p.Vc, [&] { return (1.0 - std::exp(-divide(p.t, static_cast<double>(p.C) * p.R))) * p.Vs; });
    step([&] { print_count_headings(counter); });
    step([&] {
      place_time_cell(table_row);
      DISPRCTIME(p.t);
    });
    step([&] { DISPVOLT(table_row, 49, 12, 0, p.Vc); });
    step([&] { DISPVOLT(10, 22, 15, 0, p.Vc); });  // the picture's capacitor-voltage label
    step([] { PLACETEXT(9, 24, 15, 0, "Vc="); });
    ++table_row;
    ++counter;
  }
  LastProblem = 1;                                // 15
  LastMenu = 1;
  arm_clock();
  return enter_choice_bar();
}

}  // namespace voltrix
