// The parallel circuit solver: two to five resistors across one source. Each
// resistor's current and power appear on its own row of the panel as soon as
// it is entered; the totals follow in PARTOTALS.
//
// Written as the numbered steps of the dialogue, one step each; every computed
// quantity in a step of its own, so a zero resistance (typed as 00 or 0.0)
// shows the error line and the row keeps its previous current and power.
#include "dc/parallel.h"

#include <array>
#include <string>

#include "app/clock.h"
#include "app/notices.h"
#include "app/resources.h"
#include "app/steps.h"
#include "console/cp437.h"
#include "console/video.h"
#include "dc/circuit_state.h"
#include "dc/dc_screen.h"
#include "dc/solution_tables.h"
#include "engvalue/value_display.h"
#include "engvalue/value_entry.h"

namespace voltrix {
namespace {

// The circuit pictures of two to five resistors.
constexpr std::array<int, 4> kPictures{4877, 4169, 3411, 2611};

// The current and power of the row being entered. They outlive the row, so a
// faulting row shows the values of the row before it.
float RowCurrent = 0;
float RowPower = 0;

// The running column of the resistor labels on row 6: five resistors step by
// 6, four by 8, three by 12; two step by 9 before each label and 6 after it.
struct LabelColumn {
  int column = 6;
  int before() const { return resistor_count() == 2 ? 9 : 0; }
  int after() const {
    switch (resistor_count()) {
      case 5: return 6;
      case 4: return 8;
      case 3: return 12;
      default: return 6;
    }
  }
};

void ask_resistor_count(std::string& text) {
  do {
    step([&] { GETVALUE(text, 5, 74, 1, 15, 0, Circuit.ResistorCount); });
  } while (Circuit.ResistorCount > 5 || Circuit.ResistorCount < 2);
  step([] {
    show_program_screen(kPictures[resistor_count() - 2]);
    data_entry_panel(8);
  });
}

}  // namespace

Next PARENTRY() {
  std::string text;
  step([] {
    clear_hint_row();
    close_help_tab();
  });
  // Written on a repeat too, when the count is kept.
  step([] { FASTWRITE(" Number of Resistors (5 max)   ", 5, 38, 7); });
  if (!resistor_count_chosen()) ask_resistor_count(text);
  step(arm_clock);
  step([] { clear_hint_row(); });
  step([] { formula_bar(" IRn=Vs÷Rn  ▌ It=I1+I2+...In  ▌ Rt=Vs÷It ▌  PRn=Vs∙IRn  ▌ Pt=PR1+PR2+...PRn "_cp); });
  step([] {
    Circuit.Rt = 0;
    Circuit.It = 0;
  });
  step([] { FASTWRITE(" Voltage in Volts (600 max)  ", 5, 38, 7); });
  do {
    step([&] { GETVALUE(text, 5, 72, 3, 15, 0, Circuit.Vs); });
  } while (Circuit.Vs > 600);
  // The voltage beside the source as typed, prefix letter and all.
  step([&] { voltage_echo(text, 11, 3, 4); });
  step([] { panel_rule(6); });
  int row = 7;
  LabelColumn label;
  const int n = resistor_count();
  for (int k = 1; k <= n; ++k) {
    step([&] {
      numbered_label("R =", row, 39, 40, k);
      numbered_label("PR =", row, 50, 52, k);
      numbered_label("IR =", row, 64, 66, k);
    });
    step([&] { GETOHMS(text, row, 43, 4, 12, 0, Circuit.R[k]); });
    store(RowCurrent, [k] { return divide(Circuit.Vs, Circuit.R[k]); });
    store(RowPower, [k] { return divide(double(Circuit.Vs) * Circuit.Vs, Circuit.R[k]); });
    store(Circuit.It, [] { return double(Circuit.It) + RowCurrent; });
    step([&] {
      DISPWATT(row, 54, 12, 0, RowPower);
      DISPAMPS(row, 69, 12, 0, RowCurrent);
    });
    step([&] { panel_rule(row + 1); });
    step([&] { row += 2; });
    step([&] {
      label.column += label.before();
      resistor_label(6, label.column, Circuit.R[k]);
      label.column += label.after();
    });
  }
  return PARTOTALS(7 + 2 * n);
}

}  // namespace voltrix
