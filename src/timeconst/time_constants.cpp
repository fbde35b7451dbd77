// One runner for the two time-constant problems, driven by a description of
// each: its prompts, echoes, count rule, formula bar and the quantity of its
// table lines. Esc in an empty field goes back to the time-constants menu
// from wherever the entry stood; F1 in a field shows the problem's help page.
// The runner only asks and shows: the solver core solves the problem once its
// values are in (solution/time_constant_circuit.h), and each quantity's fault
// shows the error line where its line shows it.
#include "timeconst/time_constants.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/arith.h"
#include "console/cp437.h"
#include "engvalue/value_display.h"
#include "engvalue/value_entry.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "shell/field_limits.h"
#include "shell/hand_back.h"
#include "shell/library_screens.h"
#include "shell/resources.h"
#include "shell/steps.h"
#include "solution/time_constant_circuit.h"
#include "timeconst/tc_screen.h"
#include "timeconst/time_constant_entry.h"
#include "timeconst/time_display.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

using namespace colour;

// The first cell of every field, the count's too, right of their prompts
// (columns 43-66): the fields' markers stand in one column (67), and a value
// field's ◄ on column 74 keeps a blank from the entry box's frame (76).
constexpr int kFieldColumn = 68;
// The count's prompt, as long as the others, so its field lines up with theirs.
constexpr Cp437Text kCountPrompt = "Time constants (10 max).";
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// How the field of the count refuses a text.
enum class CountRule {
  // The prompt is printed again with every try; an empty text is a fault
  // (there is no first character to test).
  PromptEachTry,
  // The prompt is printed once; "" is refused with its reason.
  PromptOnce,
};

struct TimeConstantScreen {
  Problem code;
  int picture;    // the intro's picture in ScreenLib
  int help_page;  // in HelpLib
  BlankScreen ScreenResources::*blank;  // BlankRC or BlankLR
  std::string_view formula_bar;         // UTF-8
  Cp437Text voltage_prompt;
  Cp437Text reactance_prompt;
  Quantity reactance;                    // capacitance or inductance: above zero
  CountRule count_rule;
  Cp437Text value_heading;        // over the value column
  Cp437Text time_heading;
  // Shows line i of the solution on `table_row`, each quantity's fault first.
  void (*line)(const TimeConstantLine& line, int i, int table_row);
};

// The RC line: t and Vc, then their cells and the picture's voltage.
void rc_line(const TimeConstantLine& line, int i, int table_row) {
  fault_step(line.t);
  fault_step(line.value);
  step([&] {
    print_count_headings(i);
    print_line_number(table_row, i);
  });
  step([&] {
    place_time_cell(table_row);
    DISPRCTIME(line.t.value);
  });
  step([&] { DISPVOLT(table_row, 49, kLightRed, kBlack, line.value.value); });
  step([&] { DISPVOLT(10, 22, kBrightWhite, kBlack, line.label.value); });  // the picture's capacitor voltage
  step([] { PLACETEXT(9, 24, kBrightWhite, kBlack, "Vc="); });
}

// The L/R line: t, Imax and IL; the picture's label gets the current
// computed afresh.
void lr_line(const TimeConstantLine& line, int i, int table_row) {
  fault_step(line.t);
  fault_step(line.Imax);
  step([&] {
    print_count_headings(i);
    print_line_number(table_row, i);
  });
  step([&] {
    place_time_cell(table_row);
    DISPLRTIME(line.t.value);
  });
  fault_step(line.value);
  step([&] { DISPAMPS(table_row, 49, kLightRed, kBlack, line.value.value); });
  fault_step(line.label);
  step([&] { DISPAMPS(17, 18, kBrightWhite, kBlack, line.label.value); });
  step([] { PLACETEXT(17, 14, kBrightWhite, kBlack, "IL="); });
}

const TimeConstantScreen kRc{
    Problem::RC,
    program_screen::kRc,
    help_page::kRc,
    &ScreenResources::BlankRC,
    "  T=R∙C   ▌   n = number of time constants   ▌   t=T∙n   ▌  Vc=Vs∙(1-e^-n)  ",
    "Voltage (Vs) (600max)...",
    "Capacitance.............",
    Quantity::Capacitance,
    CountRule::PromptEachTry,
    "Vc=",
    "T= R*C",
    rc_line,
};

const TimeConstantScreen kLr{
    Problem::LR,
    program_screen::kLr,
    help_page::kLr,
    &ScreenResources::BlankLR,
    "  T=L÷R   ▌   n = number of time constants   ▌ Imax=Vs÷R ▌ IL=Imax∙(1-e^-n) ",
    "Voltage (Vs) (600 max)..",
    "Inductance..............",
    Quantity::Inductance,
    CountRule::PromptOnce,
    "IL=",
    "T= L/R",
    lr_line,
};

// The count field: opened again until the text passes the problem's rule, a
// first digit and a rounded count of 1 to 10; a refused count says why. False
// when the user goes back.
bool ask_count(const TimeConstantScreen& problem, TimeConstantProblem& v, const FieldWays& ways) {
  const bool each_try = problem.count_rule == CountRule::PromptEachTry;
  if (!each_try) step([&] { PLACETEXT(9, 43, kLightGrey, kBlack, kCountPrompt); });
  bool accepted = false;
  bool back = false;
  while (!accepted && !back) {
    step([&] {
      if (each_try) PLACETEXT(9, 43, kLightGrey, kBlack, kCountPrompt);
      const FieldSetup count_field{
          .row = 9, .column = kFieldColumn, .width = 2, .foreground = kBrightWhite, .background = kBlack};
      const FieldAnswer answer = edit_field(count_field, "", "", ways);
      if (answer.end == FieldEnd::Back) {
        back = true;
        return;
      }
      const Cp437String& text = answer.text;
      if (each_try && text.empty()) throw RuntimeFault("illegal function call");
      const std::optional<int> count = read_time_constant_count(text);
      if (!count) {
        refuse_in_field(text.empty() ? Cp437String{"Type a value, then Enter"} : time_constant_count_reason());
        return;
      }
      v.count = *count;
      accepted = true;
    });
  }
  return accepted;
}

// The data entry: Vs, R, the capacitance or inductance and n, each echoed on
// the picture as it was understood. Each entry is a step of its own and its
// echo the next. False when the user goes back.
bool enter_values(const TimeConstantScreen& problem, TimeConstantProblem& v, const FieldWays& ways) {
  FieldEnd end = FieldEnd::Enter;
  step([&] {
    PLACETEXT(6, 43, kLightGrey, kBlack, problem.voltage_prompt);
    const FieldSetup volts_field{
        .row = 6, .column = kFieldColumn, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
    end = enter_quantity(EntryRule{Quantity::Voltage, kSupplyVoltageLimit}, v.volts.text, volts_field, v.volts.value,
                         ways);
  });
  if (end == FieldEnd::Back) return false;
  step([&] { echo_supply_voltage(v.volts.value, v.rc); });
  step([&] {
    PLACETEXT(7, 43, kLightGrey, kBlack, "Resistance..............");
    const FieldSetup resistance_field{
        .row = 7, .column = kFieldColumn, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
    end = GETOHMS(v.resistance.text, resistance_field, v.resistance.value, ways);
  });
  if (end == FieldEnd::Back) return false;
  step([&] { echo_resistance(v.resistance.value, v.rc); });
  step([&] {
    PLACETEXT(8, 43, kLightGrey, kBlack, problem.reactance_prompt);
    const FieldSetup reactance_field{
        .row = 8, .column = kFieldColumn, .width = kValueFieldCells, .foreground = kBrightWhite, .background = kBlack};
    end = enter_quantity(EntryRule{problem.reactance, kNoLimit, true}, v.reactance.text, reactance_field,
                         v.reactance.value, ways);
  });
  if (end == FieldEnd::Back) return false;
  step([&] { echo_reactance(v.reactance.value, v.rc); });
  return ask_count(problem, v, ways);
}

Next run(ProgramState& state, const TimeConstantScreen& problem) {
  const BlankScreen& blank = state.resources.*problem.blank;
  const FieldWays ways = problem_field_ways(state.resources.HelpLib, problem.help_page);
  TimeConstantProblem v;
  v.rc = problem.code == Problem::RC;
  step(arm_clock);
  // The intro's picture again: a repeat shows nothing of the last problem.
  step([&] { show_library_screen(state.resources.ScreenLib, problem.picture); });
  step([&] { blank_work_area(blank); });
  step([] { close_hint_and_clear_row25(); });
  step([] { draw_data_entry_box(); });
  step([&] { PLACETEXT(21, 3, kBlack, state.colours.BarColor, utf8_to_cp437(problem.formula_bar)); });
  if (!enter_values(problem, v, ways)) return leave_problem(Menu::TimeConstants);
  step([&] { blank_work_area(blank); });
  step([&] { draw_result_columns(v.count); });
  step([&] {
    PLACETEXT(6, 52, kBrightWhite, kBlack, problem.value_heading);
    PLACETEXT(6, 67, kBrightWhite, kBlack, problem.time_heading);
  });
  const TimeConstantSolution s = solve_time_constants(v);
  for (int i = 1; i <= v.count; ++i) problem.line(s.lines[static_cast<std::size_t>(i - 1)], i, 8 + i);
  return hand_over_to_choice_bar(state, problem.code, Menu::TimeConstants, s);
}

}  // namespace

Next RCENTRY(ProgramState& state) { return run(state, kRc); }
Next LRENTRY(ProgramState& state) { return run(state, kLr); }

}  // namespace voltrix
