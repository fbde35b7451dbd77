// The series circuit solver: two to five resistors in a chain across one
// source, solved for the source voltage, the current or the last resistor; a
// solved last resistor comes with the nearest standard parts
// (standard_part_rows.h).
//
// Written as the steps of the dialogue, so the clock runs between them. The
// dialogue only asks and shows: each value it takes goes into the problem,
// which the solver core solves again (solution/series_circuit.h), and a fault
// the solution met (a zero total resistance, an overflow) shows the error
// line at the step where the dialogue shows that quantity. Every question
// reports whether the user answered it or went back (Esc); going back returns
// the DC circuits menu from wherever the dialogue stood.
#include "dc/series.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "dc/dc_screen.h"
#include "dc/label_places.h"
#include "dc/series_verdict.h"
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
#include "solution/series_circuit.h"
#include "toolkit/bottom_row.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

using namespace colour;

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

// One series problem: the program's state, what its fields offer (help, the
// way back), the problem as far as it is given and its solution so far.
struct Dialogue {
  ProgramState& state;
  FieldWays ways;
  SeriesProblem problem;
  SeriesSolution solution;

  int count() const { return state.circuit.ResistorCount; }
  // Solves the problem again after a value came in.
  void solve() { solution = solve_series(problem); }
};

// The picture of the chosen count with an empty panel.
void show_count_picture(const Dialogue& d) {
  picture_with_empty_panel(d.state.resources.ScreenLib, program_screen::series_picture(d.count()), kBlack);
}

// The count question, with the picture of that many resistors; five keep the
// intro's picture and panel. False when the user goes back.
bool ask_resistor_count(Dialogue& d, std::string& text) {
  step([] { clear_hint_row(); });
  step([] { close_help_tab(); });
  step([] { PLACETEXT(5, 38, kLightGrey, kBlack, " Number of Resistors (2 to 5)"); });
  const std::optional<int> count = enter_resistor_count(text, d.ways);
  if (!count) return false;
  d.state.circuit.ResistorCount = *count;
  step([&] {
    if (d.count() != 5) show_count_picture(d);
  });
  return true;
}

// Offers V, I and Rx and waits for one of their letters, naming the keys on
// the bottom row meanwhile; F1 shows the problem's help over the screen (the
// ways of its fields), nothing on Esc.
std::optional<SeriesUnknown> choose_mode(const FieldWays& ways) {
  step([] {
    PLACETEXT(5, 38, kLightGrey, kBlack, " Variable to solve for [  ,  ,  x ]   ");
    FASTWRITE("V", 5, 63, Attribute(kBrightWhite, kBlack));
    FASTWRITE("I", 5, 66, Attribute(kBrightWhite, kBlack));
    FASTWRITE("R", 5, 69, Attribute(kBrightWhite, kBlack));
  });
  step([] { show_hint({{"V I R", "choose"}, {"F1", "help"}, {"Esc", "back"}}); });
  for (;;) {
    const Key key = read_key_in_upper_case();
    std::optional<SeriesUnknown> find;
    if (key == 'V') find = SeriesUnknown::V;
    if (key == 'I') find = SeriesUnknown::I;
    if (key == 'R') find = SeriesUnknown::Rx;
    if (find || key == keys::kEsc) {
      clear_hint();
      return find;
    }
    if (key == keys::kF1 && ways.help) {
      step(ways.help);
      continue;
    }
    refuse_choice("Press V, I or R to choose what to solve for, F1 for help, or Esc to go back");
  }
}

// "IT =" and the current on row 11, in the column of the drops under it
// (solution_tables.h), whatever the problem solves for.
void show_current(const SeriesSolution& s) {
  FASTWRITE("IT =", 11, 40, attribute::kLabel);
  DISPAMPS(11, kSeriesLeftValue, kLightRed, kBlack, s.I.value);
}

// "Rtotal =" and the total resistance on row 19, below the table.
void show_total_resistance(const SeriesSolution& s) {
  FASTWRITE("Rtotal =", 19, 49, attribute::kLabel);
  DISPOHMS(19, 58, kLightRed, kBlack, s.Rt.value);
}

// The solved V in full on row 8, between the dialogue and the heading, where
// the table has room for it whatever the count: its "=" in the column of
// "Rtotal ="'s (56), its value from 58. (A solved Rx shows in full with its
// standard parts, standard_part_rows.h.)
constexpr int kAnswerRow = 8;
void clear_answer() { FASTWRITE(Cp437String::blanks(41), kAnswerRow, 37, attribute::kLabel); }

void show_voltage_answer(const SeriesSolution& s) {
  clear_answer();
  FASTWRITE("V =", kAnswerRow, 54, attribute::kLabel);
  DISPVSRC(kAnswerRow, 58, kLightRed, kBlack, s.V.value);
}

// A value field on row 5, asked again while the value breaks `rule`; the
// value goes into the problem. False when the user goes back.
bool enter_limited(Dialogue& d, Given& value, const EntryRule& rule) {
  const FieldSetup field{
      .row = 5, .column = 70, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
  if (!enter_dc_value(rule, value.text, field, value.value, d.ways)) return false;
  d.solve();
  return true;
}

// The current of a series problem: at most 10 A, and above zero (a zero
// current leaves the total resistance and Rx without meaning).
const EntryRule kSeriesCurrent{Quantity::Current, kSeriesCurrentLimit, true};
const EntryRule kSeriesVoltage{Quantity::Voltage, kSeriesVoltageLimit};

// The resistance entry for R1 up to the last asked: one prompt and field on
// row 7, the values gathering as labels in the picture. The sum of those
// entered so far is the total (or, solving for Rx, the known part): an
// overflow in it shows as each resistor comes, before its label solving for
// V or I, after it solving for Rx. False when the user goes back.
bool enter_resistances(Dialogue& d) {
  const bool rx = d.problem.find == SeriesUnknown::Rx;
  const int last = d.problem.resistances_asked();
  for (int k = 1; k <= last; ++k) {
    step([&] { numbered_label("R =", 7, 52, 53, k); });
    Given r;
    const FieldSetup resistor_field{
        .row = 7, .column = 57, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
    if (!enter_dc_value(EntryRule{Quantity::Resistance}, r.text, resistor_field, r.value, d.ways)) {
      return false;
    }
    const Found before = rx ? d.solution.Rknown : d.solution.Rt;
    d.problem.resistances.push_back(r);
    d.solve();
    const Found& sum = rx ? d.solution.Rknown : d.solution.Rt;
    // The sum's fault shows once, as the resistor that overflowed it comes.
    const auto sum_step = [&] { fault_step(before.fault != nullptr ? Found{} : sum); };
    if (!rx) sum_step();
    step([&] {
      const LabelPlace place = series_label_place(d.count(), k);
      resistor_label(place.row, place.column, r.value);
    });
    if (rx) sum_step();
  }
  return true;
}

Next go_back() { return leave_problem(Menu::DcCircuits); }

Next solve_for_voltage(Dialogue& d) {
  ProgramState& state = d.state;
  const SeriesSolution& s = d.solution;
  step([&] {
    formula_bar(state.colours, source_bar());
    key_formula(state.colours, 23, "  V=I∙Rt  "_cp);
  });
  // One column left of the other prompts of row 5: the prompt is two cells
  // longer, and a blank stays between its ")" and the field's marker.
  step([] { PLACETEXT(5, 38, kLightGrey, kBlack, "Current in A, mA, uA (max=10A)  "); });
  if (!enter_limited(d, d.problem.current, kSeriesCurrent)) return go_back();
  step([] { panel_rule(6); });
  if (!enter_resistances(d)) return go_back();
  fault_step(s.V);
  step([&] { DISPVSRC(kSeriesSourceLabel.row, kSeriesSourceLabel.column, kBrightWhite, kBlack, s.V.value); });
  step([&] { show_total_resistance(s); });
  step([&] { show_current(s); });
  step([&] { show_voltage_answer(s); });
  return SERIESTABLE(state, s);
}

Next solve_for_current(Dialogue& d) {
  ProgramState& state = d.state;
  const SeriesSolution& s = d.solution;
  step([&] {
    formula_bar(state.colours, source_bar());
    key_formula(state.colours, 23, "  I=V÷Rt  "_cp);
  });
  step([] { FASTWRITE(" Voltage in Volts, mV, uV, nV   ", 5, 38, attribute::kLabel); });
  if (!enter_limited(d, d.problem.volts, kSeriesVoltage)) return go_back();
  step([] { panel_rule(6); });
  step([&] { DISPVSRC(kSeriesSourceLabel.row, kSeriesSourceLabel.column, kBrightWhite, kBlack, s.V.value); });
  if (!enter_resistances(d)) return go_back();
  step([&] { show_total_resistance(s); });
  step([] { panel_rule(8); });
  fault_step(s.I);
  step([&] { show_current(s); });
  return SERIESTABLE(state, s);
}

// The message, and under it why (rows 14 and 15, centred), for two
// seconds; then the intro again, which shows why on its bottom row until the
// next key.
Next show_impossible_problem(Dialogue& d) {
  const std::string reason = impossible_reason(d.solution);
  step([] { clear_screen(); });
  step([] { FASTWRITE("You have entered an impossible problem!", 12, 24, Attribute(kBrightWhite, kBlack)); });
  step([&] {
    int row = 14;
    for (const std::string& line : {reason + ",", "so " + std::string(kNoRxLeft) + "."}) {
      const Cp437String text = utf8_to_cp437(line);
      FASTWRITE(text, row++, 41 - static_cast<int>(text.size()) / 2, attribute::kLabel);
    }
  });
  step([] { WAITSECS(2); });
  d.state.reason_on_arrival = "Impossible: " + reason;
  return Next{Screen::SERIESSTART};
}

Next solve_for_resistor(Dialogue& d) {
  ProgramState& state = d.state;
  const SeriesSolution& s = d.solution;
  const int n = d.count();
  step([&] {
    formula_bar(state.colours, resistor_bar());
    key_formula(state.colours, 12, " Rx=Rt-(R1+R2+R3+...Rn) ");
  });
  step([] { FASTWRITE(" Voltage in Volts, mV, uV, nV   ", 5, 38, attribute::kLabel); });
  if (!enter_limited(d, d.problem.volts, kSeriesVoltage)) return go_back();
  step([&] { DISPVSRC(kSeriesSourceLabel.row, kSeriesSourceLabel.column, kBrightWhite, kBlack, s.V.value); });
  step([] { FASTWRITE(" Current in Amps, mA, uA, nA    ", 5, 38, attribute::kLabel); });
  if (!enter_limited(d, d.problem.current, kSeriesCurrent)) return go_back();
  step([] { panel_rule(6); });
  if (!enter_resistances(d)) return go_back();
  fault_step(s.Rt);
  fault_step(s.Rx);
  if (s.impossible) return show_impossible_problem(d);
  step([&] {
    const LabelPlace place = series_label_place(n, n);
    PLACETEXT(place.row, place.column, state.colours.FoundColor, kBlack, FMTOHMS(s.Rx.value));
  });
  step([&] { show_current(s); });
  step([&] { show_total_resistance(s); });
  // The parts to fit for Rx, and what each would change.
  for (const StandardPart* part : {&s.e24, &s.e12}) {
    fault_step(part->current);
    fault_step(part->change);
  }
  step([&] { show_standard_parts(n, s.Rx.value, s.e24, s.e12); });
  return SERIESTABLE(state, s);
}

}  // namespace

Next SERIESENTRY(ProgramState& state) {
  Dialogue d{state, problem_field_ways(state.resources.HelpLib, help_page::kSeries), {}, {}};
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
  // An earlier answer and Rx's parts go, whatever this problem solves for.
  step([&] {
    clear_answer();
    clear_standard_parts(d.count());
  });
  const std::optional<SeriesUnknown> find = choose_mode(d.ways);
  if (!find) return go_back();
  d.problem = SeriesProblem{*find, d.count(), {}, {}, {}};
  d.solve();
  switch (*find) {
    case SeriesUnknown::V: return solve_for_voltage(d);
    case SeriesUnknown::I: return solve_for_current(d);
    case SeriesUnknown::Rx: break;
  }
  return solve_for_resistor(d);
}

}  // namespace voltrix
