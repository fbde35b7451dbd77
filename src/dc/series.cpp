// The series circuit solver: two to five resistors in a chain across one
// source, solved for the source voltage, the current or the last resistor.
//
// Written as the numbered steps of the dialogue, one step each, so the clock
// runs between them and a fault (a zero total resistance, an overflow) shows
// the error line and lets the next step run with its target unchanged.
#include "dc/series.h"

#include <array>
#include <string>

#include "app/clock.h"
#include "app/menus.h"
#include "app/notices.h"
#include "app/resources.h"
#include "app/steps.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "dc/circuit_state.h"
#include "dc/dc_screen.h"
#include "dc/solution_tables.h"
#include "engvalue/format1.h"
#include "engvalue/value_display.h"
#include "engvalue/value_entry.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

struct Place {
  int row;
  int column;
};

// Where the label of each resistor goes in the pictures of two to five
// resistors; the last place of a line also takes a solved Rx.
constexpr std::array<std::array<Place, 5>, 4> kLabelPlaces{{
    {{{6, 16}, {11, 16}}},
    {{{6, 16}, {8, 27}, {11, 16}}},
    {{{6, 9}, {6, 22}, {11, 22}, {11, 9}}},
    {{{6, 9}, {6, 22}, {9, 27}, {11, 22}, {11, 9}}},
}};

// The circuit pictures of two, three and four resistors; five keep the intro's.
constexpr std::array<int, 3> kPictures{1981, 1337, 666};

enum class Mode { Voltage, Current, Resistor };

Place label_place(int k) { return kLabelPlaces[resistor_count() - 2][k - 1]; }

const std::string& source_bar() {
  static const std::string bar =
      " Rt=R1+R2+R3+...Rn ▐          ▌  VRn=I∙Rn  ▐  PRn=I∙VRn ▐ Pt=PR1+PR2+...PRn "_cp;
  return bar;
}

const std::string& resistor_bar() {
  static const std::string bar =
      " Rt=V÷I ▐                        ▌ VRn=I∙Rn ▐ PRn=I∙VRn ▐ Pt=PR1+PR2+...PRn "_cp;
  return bar;
}

// Step 1: the count question, with the picture of that many resistors.
void ask_resistor_count(std::string& text) {
  step([] { clear_hint_row(); });
  step([] { close_help_tab(); });
  step([] { PLACETEXT(5, 38, 7, 0, " Number of Resistors (2 to 5)"); });
  do {
    step([&] { GETVALUE(text, 5, 74, 1, 15, 0, Circuit.ResistorCount); });
  } while (Circuit.ResistorCount > 5 || Circuit.ResistorCount < 2);
  step([] {
    const int n = resistor_count();
    if (n == 5) return;  // the intro's picture and panel stay
    show_program_screen(kPictures[n - 2]);
    data_entry_panel(0);
  });
}

// Steps 5 and 6: offers V, I and Rx and waits for one of their letters.
Mode choose_mode() {
  step([] {
    PLACETEXT(5, 38, 7, 0, " Variable to solve for [  ,  ,  x ]   ");
    FASTWRITE("V", 5, 63, 15);
    FASTWRITE("I", 5, 66, 15);
    FASTWRITE("R", 5, 69, 15);
  });
  for (;;) {
    const std::string key = read_key_in_upper_case();
    if (key == "V") return Mode::Voltage;
    if (key == "I") return Mode::Current;
    if (key == "R") return Mode::Resistor;
    REFUSETUNE();
  }
}

// Blanks the cells of the current on row 11 (columns 45-56, up to the column
// rule). Solving for Rx writes the current one column left of where the other
// modes write it, so a repeated problem in another mode would keep the last
// letter or the first digit of the previous current beside the new one
// ("1.00mAA", "5  2.00mA").
void clear_current() { FASTWRITE(std::string(12, ' '), 11, 45, 7); }

// "IT =" and the current on row 11, the current from `column` (45 when
// solving for Rx, 46 otherwise) over the cleared cells.
void show_current(int column) {
  FASTWRITE("IT =", 11, 40, 7);
  clear_current();
  DISPAMPS(11, column, 12, 0, Circuit.I);
}

// "Rtotal =" and the total resistance on row 19, below the table.
void show_total_resistance() {
  FASTWRITE("Rtotal =", 19, 49, 7);
  DISPOHMS(19, 58, 12, 0, Circuit.Rt);
}

// A value field on row 5, asked again while the value lies above `limit`.
void enter_limited(std::string& text, float& value, float limit) {
  do {
    step([&] { GETVALUE(text, 5, 70, 5, 15, 0, value); });
  } while (value > limit);
}

// The resistance entry for R1 up to R(last): one prompt and field on row 7, the
// values gathering as labels in the picture. Solving for Rx sums them into
// Rknown, otherwise into Rt.
void enter_resistances(std::string& text, int last, Mode mode) {
  for (int k = 1; k <= last; ++k) {
    step([&] { numbered_label("R =", 7, 52, 53, k); });
    step([&] { GETOHMS(text, 7, 57, 5, 15, 0, Circuit.R[k]); });
    if (mode != Mode::Resistor) store(Circuit.Rt, [&] { return double(Circuit.Rt) + Circuit.R[k]; });
    step([&] {
      const Place place = label_place(k);
      resistor_label(place.row, place.column, Circuit.R[k]);
    });
    if (mode == Mode::Resistor) store(Circuit.Rknown, [&] { return double(Circuit.Rknown) + Circuit.R[k]; });
  }
}

Next solve_for_voltage(std::string& text) {
  step([] {
    formula_bar(source_bar());
    key_formula(23, "  V=I∙Rt  "_cp);
  });
  step([] { PLACETEXT(5, 39, 7, 0, "Current in A, mA, uA (max=10A)  "); });
  enter_limited(text, Circuit.I, 10);
  step([] { panel_rule(6); });
  step([] { Circuit.It = Circuit.I; });
  enter_resistances(text, resistor_count(), Mode::Voltage);
  store(Circuit.V, [] { return double(Circuit.It) * Circuit.Rt; });
  step([] { DISPVSRC(8, 7, 15, 0, Circuit.V); });
  step(show_total_resistance);
  step([] { show_current(46); });
  step([] { panel_rule(8); });
  return SERIESTABLE();
}

Next solve_for_current(std::string& text) {
  step([] {
    formula_bar(source_bar());
    key_formula(23, "  I=V÷Rt  "_cp);
  });
  step([] { FASTWRITE(" Voltage in Volts, mV, uV, nV   ", 5, 38, 7); });
  enter_limited(text, Circuit.V, 9999);
  step([] { panel_rule(6); });
  step([] { DISPVSRC(8, 7, 15, 0, Circuit.V); });
  enter_resistances(text, resistor_count(), Mode::Current);
  step(show_total_resistance);
  step([] { panel_rule(8); });
  store(Circuit.I, [] { return divide(Circuit.V, Circuit.Rt); });
  step([] { Circuit.It = Circuit.I; });
  step([] { show_current(46); });
  return SERIESTABLE();
}

Next impossible_problem() {
  step([] { clear_screen(); });
  step([] { FASTWRITE("You have entered an impossible problem!", 12, 24, 15); });
  step([] { WAITSECS(2); });
  return Next{Screen::SeriesStart};
}

Next solve_for_resistor(std::string& text) {
  const int n = resistor_count();
  step([n] {
    Circuit.R[n] = 0;
    Circuit.Rt = 0;
    for (int k = 1; k <= 5; ++k) Circuit.R[k] = 0;
    Circuit.Rknown = 0;
  });
  step([] {
    formula_bar(resistor_bar());
    key_formula(12, " Rx=Rt-(R1+R2+R3+...Rn) ");
  });
  step([] { FASTWRITE(" Voltage in Volts, mV, uV, nV   ", 5, 38, 7); });
  enter_limited(text, Circuit.V, 9999);
  step([] { DISPVSRC(8, 7, 15, 0, Circuit.V); });
  step([] { FASTWRITE(" Current in Amps, mA, uA, nA    ", 5, 38, 7); });
  enter_limited(text, Circuit.I, 10);
  step([] { panel_rule(6); });
  step([] { Circuit.It = Circuit.I; });
  enter_resistances(text, n - 1, Mode::Resistor);
  // Not V / It: the half in the fifth decimal place makes Rt exceed it by
  // 0.000005 / It ohms, so resistors that exactly reach V / I leave a tiny Rx.
  store(Circuit.Rt, [] { return divide(double(Circuit.V) * 100000 + 0.5, double(Circuit.It) * 100000); });
  store(Circuit.R[n], [] { return double(Circuit.Rt) - Circuit.Rknown; });
  if (Circuit.R[n] <= 0) return impossible_problem();
  step([n] { PLACETEXT(11, n >= 4 ? 9 : 16, FoundColor, 0, FMTOHMS(Circuit.R[n])); });
  // The labels are written directly, as in the other modes: the colour and
  // cursor a PLACETEXT would leave are set again by the value routine at once.
  step([] { show_current(45); });
  step(show_total_resistance);
  return SERIESTABLE();
}

}  // namespace

Next SERIESENTRY() {
  std::string text;
  if (!resistor_count_chosen()) ask_resistor_count(text);
  step(arm_clock);
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  step([] { Circuit.Rt = 0; });
  switch (choose_mode()) {
    case Mode::Voltage:
      return solve_for_voltage(text);
    case Mode::Current:
      return solve_for_current(text);
    case Mode::Resistor:
      break;
  }
  return solve_for_resistor(text);
}

}  // namespace voltrix
