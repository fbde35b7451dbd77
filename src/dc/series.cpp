// The series circuit solver: two to five resistors in a chain across one
// source, solved for the source voltage, the current or the last resistor; a
// solved last resistor comes with the nearest standard parts
// (standard_part_rows.h).
//
// Written as the steps of the dialogue, so the clock runs between them and a
// fault (a zero total resistance, an overflow) shows the error line and lets
// the next step run. Every question reports whether the user answered it or
// went back (Esc); going back returns the DC circuits menu from wherever the
// dialogue stood.
#include "dc/series.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/label_places.h"
#include "dc/series_solution.h"
#include "dc/solution_tables.h"
#include "dc/standard_part_rows.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "engvalue/value_entry.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/field_limits.h"
#include "shell/hand_back.h"
#include "shell/keys.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "shell/resources.h"
#include "shell/steps.h"
#include "toolkit/bottom_row.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

using namespace colour;

enum class Mode { Voltage, Current, Resistor };

const Cp437String& source_bar() {
  static const Cp437String bar =
      " Rt=R1+R2+R3+...Rn ▐          ▌  VRn=I∙Rn  ▐  PRn=I∙VRn ▐ Pt=PR1+PR2+...PRn "_cp;
  return bar;
}

const Cp437String& resistor_bar() {
  static const Cp437String bar =
      " Rt=V÷I ▐                        ▌ VRn=I∙Rn ▐ PRn=I∙VRn ▐ Pt=PR1+PR2+...PRn "_cp;
  return bar;
}

// One series problem: its state, and what its fields offer (help, the way back).
struct Dialogue {
  ProgramState& state;
  CircuitState& c;
  FieldWays ways;
};

// The picture of the chosen count with an empty panel.
void show_count_picture(const Dialogue& d) {
  picture_with_empty_panel(d.state.resources.ScreenLib, program_screen::series_picture(d.c.ResistorCount), kBlack);
}

// The count question, with the picture of that many resistors; five keep the
// intro's picture and panel. False when the user goes back.
bool ask_resistor_count(Dialogue& d, std::string& text) {
  step([] { clear_hint_row(); });
  step([] { close_help_tab(); });
  step([] { PLACETEXT(5, 38, kLightGrey, kBlack, " Number of Resistors (2 to 5)"); });
  const std::optional<int> count = enter_resistor_count(text, d.ways);
  if (!count) return false;
  d.c.ResistorCount = *count;
  step([&] {
    if (d.c.ResistorCount != 5) show_count_picture(d);
  });
  return true;
}

// Offers V, I and Rx and waits for one of their letters, naming the keys on
// the bottom row meanwhile; F1 shows the problem's help over the screen (the
// ways of its fields), nothing on Esc.
std::optional<Mode> choose_mode(const FieldWays& ways) {
  step([] {
    PLACETEXT(5, 38, kLightGrey, kBlack, " Variable to solve for [  ,  ,  x ]   ");
    FASTWRITE("V", 5, 63, Attribute(kBrightWhite, kBlack));
    FASTWRITE("I", 5, 66, Attribute(kBrightWhite, kBlack));
    FASTWRITE("R", 5, 69, Attribute(kBrightWhite, kBlack));
  });
  step([] { show_hint({{"V I R", "choose"}, {"F1", "help"}, {"Esc", "back"}}); });
  for (;;) {
    const Key key = read_key_in_upper_case();
    std::optional<Mode> mode;
    if (key == 'V') mode = Mode::Voltage;
    if (key == 'I') mode = Mode::Current;
    if (key == 'R') mode = Mode::Resistor;
    if (mode || key == keys::kEsc) {
      clear_hint();
      return mode;
    }
    if (key == keys::kF1 && ways.help) {
      step(ways.help);
      continue;
    }
    refuse_choice("Press V, I or R to choose what to solve for, F1 for help, or Esc to go back");
  }
}

// Blanks the cells of the current on row 11 (columns 45-56, up to the column
// rule). Solving for Rx writes the current one column left of where the other
// modes write it, so a repeated problem in another mode would keep the last
// letter or the first digit of the previous current beside the new one
// ("1.00mAA", "5  2.00mA").
void clear_current() { FASTWRITE(Cp437String::blanks(12), 11, 45, attribute::kLabel); }

// "IT =" and the current on row 11, the current from `column` (45 when
// solving for Rx, 46 otherwise) over the cleared cells.
void show_current(const CircuitState& c, int column) {
  FASTWRITE("IT =", 11, 40, attribute::kLabel);
  clear_current();
  DISPAMPS(11, column, kLightRed, kBlack, c.I);
}

// "Rtotal =" and the total resistance on row 19, below the table.
void show_total_resistance(const CircuitState& c) {
  FASTWRITE("Rtotal =", 19, 49, attribute::kLabel);
  DISPOHMS(19, 58, kLightRed, kBlack, c.Rt);
}

// The solved quantity in full on row 8, between the dialogue and the
// heading, where the table has room for it whatever the count: its "=" in
// the column of "Rtotal ="'s (56), its value from 58. The picture's label
// of Rx is cut to four digits; this is not.
constexpr int kAnswerRow = 8;
void clear_answer() { FASTWRITE(Cp437String::blanks(41), kAnswerRow, 37, attribute::kLabel); }

void show_voltage_answer(const CircuitState& c) {
  clear_answer();
  FASTWRITE("V =", kAnswerRow, 54, attribute::kLabel);
  DISPVSRC(kAnswerRow, 58, kLightRed, kBlack, c.V);
}

void show_resistor_answer(const CircuitState& c) {
  clear_answer();
  FASTWRITE("Rx =", kAnswerRow, 53, attribute::kLabel);
  DISPOHMS(kAnswerRow, 58, kLightRed, kBlack, c.R[c.ResistorCount]);
}

// A value field on row 5, asked again while the value breaks `rule`. False
// when the user goes back.
bool enter_limited(const Dialogue& d, std::string& text, double& value, const EntryRule& rule) {
  return enter_dc_value(rule, text, 5, 70, kValueFieldCells, kBrightWhite, value, d.ways);
}

// The current of a series problem: at most 10 A, and above zero (a zero
// current leaves the total resistance and Rx without meaning).
const EntryRule kSeriesCurrent{Quantity::Current, kSeriesCurrentLimit, true};
const EntryRule kSeriesVoltage{Quantity::Voltage, kSeriesVoltageLimit};

// The resistance entry for R1 up to R(last): one prompt and field on row 7, the
// values gathering as labels in the picture. Solving for Rx sums them into
// Rknown, otherwise into Rt. False when the user goes back.
bool enter_resistances(const Dialogue& d, std::string& text, int last, Mode mode) {
  CircuitState& c = d.c;
  for (int k = 1; k <= last; ++k) {
    step([&] { numbered_label("R =", 7, 52, 53, k); });
    if (!enter_dc_value(EntryRule{Quantity::Resistance}, text, 7, 57, kValueFieldCells, kBrightWhite, c.R[k], d.ways)) {
      return false;
    }
    if (mode != Mode::Resistor) add_to_total_resistance(c, k);
    step([&] {
      const LabelPlace place = series_label_place(c.ResistorCount, k);
      resistor_label(place.row, place.column, c.R[k]);
    });
    if (mode == Mode::Resistor) add_to_known_resistance(c, k);
  }
  return true;
}

Next go_back() { return leave_problem(Menu::DcCircuits); }

Next solve_for_voltage(const Dialogue& d, std::string& text) {
  ProgramState& state = d.state;
  CircuitState& c = d.c;
  step([&] {
    formula_bar(state.colours, source_bar());
    key_formula(state.colours, 23, "  V=I∙Rt  "_cp);
  });
  step([] { PLACETEXT(5, 39, kLightGrey, kBlack, "Current in A, mA, uA (max=10A)  "); });
  if (!enter_limited(d, text, c.I, kSeriesCurrent)) return go_back();
  step([] { panel_rule(6); });
  take_entered_current(c);
  if (!enter_resistances(d, text, c.ResistorCount, Mode::Voltage)) return go_back();
  solve_source_voltage(c);
  step([&] { DISPVSRC(kSeriesSourceLabel.row, kSeriesSourceLabel.column, kBrightWhite, kBlack, c.V); });
  step([&] { show_total_resistance(c); });
  step([&] { show_current(c, 46); });
  step([&] { show_voltage_answer(c); });
  return SERIESTABLE(state, SeriesUnknown::V);
}

Next solve_for_current(const Dialogue& d, std::string& text) {
  ProgramState& state = d.state;
  CircuitState& c = d.c;
  step([&] {
    formula_bar(state.colours, source_bar());
    key_formula(state.colours, 23, "  I=V÷Rt  "_cp);
  });
  step([] { FASTWRITE(" Voltage in Volts, mV, uV, nV   ", 5, 38, attribute::kLabel); });
  if (!enter_limited(d, text, c.V, kSeriesVoltage)) return go_back();
  step([] { panel_rule(6); });
  step([&] { DISPVSRC(kSeriesSourceLabel.row, kSeriesSourceLabel.column, kBrightWhite, kBlack, c.V); });
  if (!enter_resistances(d, text, c.ResistorCount, Mode::Current)) return go_back();
  step([&] { show_total_resistance(c); });
  step([] { panel_rule(8); });
  solve_current(c);
  step([&] { show_current(c, 46); });
  return SERIESTABLE(state, SeriesUnknown::I);
}

Next show_impossible_problem() {
  step([] { clear_screen(); });
  step([] { FASTWRITE("You have entered an impossible problem!", 12, 24, Attribute(kBrightWhite, kBlack)); });
  step([] { WAITSECS(2); });
  return Next{Screen::SERIESSTART};
}

Next solve_for_resistor(const Dialogue& d, std::string& text) {
  ProgramState& state = d.state;
  CircuitState& c = d.c;
  const int n = c.ResistorCount;
  start_last_resistor_problem(c);
  step([&] {
    formula_bar(state.colours, resistor_bar());
    key_formula(state.colours, 12, " Rx=Rt-(R1+R2+R3+...Rn) ");
  });
  step([] { FASTWRITE(" Voltage in Volts, mV, uV, nV   ", 5, 38, attribute::kLabel); });
  if (!enter_limited(d, text, c.V, kSeriesVoltage)) return go_back();
  step([&] { DISPVSRC(kSeriesSourceLabel.row, kSeriesSourceLabel.column, kBrightWhite, kBlack, c.V); });
  step([] { FASTWRITE(" Current in Amps, mA, uA, nA    ", 5, 38, attribute::kLabel); });
  if (!enter_limited(d, text, c.I, kSeriesCurrent)) return go_back();
  step([] { panel_rule(6); });
  take_entered_current(c);
  if (!enter_resistances(d, text, n - 1, Mode::Resistor)) return go_back();
  solve_last_resistor(c);
  if (impossible_problem(c)) return show_impossible_problem();
  step([&] {
    const LabelPlace place = series_label_place(n, n);
    PLACETEXT(place.row, place.column, state.colours.FoundColor, kBlack, Cp437Text::bytes(FMTOHMS(c.R[n])));
  });
  step([&] { show_current(c, 45); });
  step([&] { show_total_resistance(c); });
  // The parts to fit for Rx, and what each would change.
  const StandardPart e24 = fit_standard_part(c, ESeries::E24);
  const StandardPart e12 = fit_standard_part(c, ESeries::E12);
  step([&] { show_standard_parts(n, c.R[n], e24, e12); });
  // Two or three resistors leave room for Rx in the parts' full form.
  if (n >= 4) step([&] { show_resistor_answer(c); });
  return SERIESTABLE(state, SeriesUnknown::Rx, e24, e12);
}

}  // namespace

Next SERIESENTRY(ProgramState& state) {
  Dialogue d{state, state.circuit, problem_field_ways(state.resources.HelpLib, help_page::kSeries)};
  std::string text;
  if (!state.circuit.resistor_count_chosen()) {
    if (!ask_resistor_count(d, text)) return go_back();
  } else {
    // A repeat keeps the count: a clean picture, nothing of the last problem.
    step([&] { show_count_picture(d); });
  }
  step(arm_clock);
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  start_series_problem(state.circuit);
  // An earlier answer and Rx's parts go, whatever this problem solves for.
  step([&] {
    clear_answer();
    clear_standard_parts(state.circuit.ResistorCount);
  });
  const std::optional<Mode> mode = choose_mode(d.ways);
  if (!mode) return go_back();
  switch (*mode) {
    case Mode::Voltage: return solve_for_voltage(d, text);
    case Mode::Current: return solve_for_current(d, text);
    case Mode::Resistor: break;
  }
  return solve_for_resistor(d, text);
}

}  // namespace voltrix
