// The L/R solver, step by step.
#include "timeconst/lr.h"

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
struct LrProblem {
  std::string voltage_text, resistance_text, inductance_text;
  float Vs = 0, R = 0, L = 0;
  int n = 0;
  float t = 0, Imax = 0, IL = 0;
};

// The time of line i as the dialect forms it, every operation in single
// precision: L/R, times i, then n times that, then over n. The last two do not
// cancel: each result is rounded to a single, so a line may end an ulp away
// from i*L/R (1 mH over 2.2 kOhm gives 454.546 nS for the first of five lines).
float line_time(const LrProblem& p, int i) {
  const float tau = to_single(divide(p.L, p.R));
  const float times_i = to_single(static_cast<double>(tau) * i);
  const float times_n = to_single(static_cast<double>(p.n) * times_i);
  return to_single(divide(times_n, p.n));
}

// The inductor current after t: (1 - e^(-t / (L/R))) * Imax, in double.
double inductor_current(const LrProblem& p) {
  return (1.0 - std::exp(-divide(p.t, divide(p.L, p.R)))) * p.Imax;
}

// Step 10 after its prompt: the field alone is opened again until the text is
// neither "0" nor empty, starts with a digit and rounds to at most 10. Other
// zeros ("00", "0.") pass and give an empty table.
void ask_count(LrProblem& p) {
  bool accepted = false;
  while (!accepted) {
    step([&] {
      const std::string text = LINEEDIT(9, 70, 2, 15, 0, "", "");
      if (text == "0" || text.empty() || !begins_with_digit(text)) return;
      const int count = nearest_whole(decimal_read(text));
      if (count > 10) return;
      p.n = count;
      accepted = true;
    });
  }
}

std::string without_trailing_blanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

Next LRENTRY() {
  LrProblem p;
  arm_clock();                                    // 1
  step([] { blank_work_area(BlankLR); });         // 2
  step([] { close_hint_and_clear_row25(); });     // 3
  step([] { draw_data_entry_box(); });            // 4
  step([] {                                       // 5
    PLACETEXT(21, 3, 0, BarColor,
              "  T=L÷R   ▌   n = number of time constants   ▌ Imax=Vs÷R ▌ IL=Imax∙(1-e^-n) "_cp);
  });
  // Each entry is a step of its own and its echo the next, so that a fault
  // inside an entry routine still leaves the typed text echoed.
  step([&] {  // 6
    PLACETEXT(6, 43, 7, 0, "Voltage (Vs) (600 max)....");
    do GETVALUE(p.voltage_text, 6, 69, 3, 15, 0, p.Vs);
    while (p.Vs > 600);
  });
  step([&] { PLACETEXT(13, 8, 15, 0, "Vs=" + p.voltage_text + "V  "); });  // 7
  step([&] {  // 8
    PLACETEXT(7, 43, 7, 0, "Resistance...............");
    GETOHMS(p.resistance_text, 7, 68, 4, 15, 0, p.R);
  });
  step([&] { PLACETEXT(8, 17, 15, 0, "R=" + p.resistance_text + "Ω  "_cp); });
  step([&] {  // 9
    PLACETEXT(8, 43, 7, 0, "Inductance...............");
    GETVALUE(p.inductance_text, 8, 68, 4, 15, 0, p.L);
  });
  step([&] {
    p.inductance_text = without_trailing_blanks(p.inductance_text);
    PLACETEXT(13, 23, 15, 0, "L=" + p.inductance_text + "H   ");
  });
  step([] { PLACETEXT(9, 43, 7, 0, "Time constants (10 max)..."); });  // 10
  ask_count(p);
  step([] { blank_work_area(BlankLR); });         // 11
  step([&] { draw_result_columns(p.n); });        // 12
  step([] {                                       // 13
    PLACETEXT(6, 52, 15, 0, "IL=");
    PLACETEXT(6, 67, 15, 0, "T= L/R");
  });
  int table_row = 9;                              // 14
  int counter = 1;
  for (int i = 1; i <= p.n; ++i) {
    // The other formulas are evaluated in double and rounded once as they are
    // stored; a faulting one leaves its value as it was.
    store(p.t, [&] { return line_time(p, i); });
    store(p.Imax, [&] { return divide(p.Vs, p.R); });
    step([&] { print_count_headings(counter); });
    step([&] {
      place_time_cell(table_row);
      DISPLRTIME(p.t);
    });
    store(p.IL, [&] { return inductor_current(p); });
    step([&] { DISPAMPS(table_row, 49, 12, 0, p.IL); });
    // The picture's current label gets the current computed afresh.
    step([&] { DISPAMPS(17, 18, 15, 0, to_single(inductor_current(p))); });
    ++table_row;
    ++counter;
    step([] { PLACETEXT(17, 14, 15, 0, "IL="); });
  }
  LastProblem = 2;                                // 15
  LastMenu = 1;
  arm_clock();
  return enter_choice_bar();
}

}  // namespace voltrix
