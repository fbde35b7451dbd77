// The layout pieces of the two time-constant screens.
#include "timeconst/tc_screen.h"

#include <cmath>
#include <string>

#include "console/arith.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "engvalue/room_text.h"
#include "engvalue/value_echo.h"
#include "shell/colour_scheme.h"
#include "shell/library_screens.h"
#include "shell/notices.h"
#include "timeconst/time_constant_entry.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// Draws the pieces of the time-constant screens at absolute rows and columns, so a change to one
// position has to be checked against the others. A pass goes from the blanked work area through
// the entry box, with echoes on the picture beside it, to result columns whose height follows the
// line count. The cursor and the current colour are shared state: some calls here set them for the
// print that comes next.
constexpr int kWorkTop = 5, kWorkLeft = 40, kWorkBottom = 20, kWorkRight = 77;

// One framed result column: the box down to row n + 9 and the divider under
// its heading.
void draw_result_column(int left, int right, int n) {
  // Dark grey counts as black in a frame (modulo 8).
  FRAMEBOX({.top = 5,
            .left = left,
            .bottom = n + 9,
            .right = right,
            .style = 1,
            .foreground = colour::kLightGreen,
            .background = colour::kDarkGrey},
           "");
  // The divider leaves row 6 for the heading and row 8 for the counter. Table lines start on row
  // 9, so 10 lines end on row 18 and the box closes on row 19, still inside the work area that
  // blanking restores.
  FRAMELINE({.first_row = 7,
             .first_column = left,
             .last_row = 7,
             .last_column = right,
             .style = 1,
             .foreground = colour::kLightGreen,
             .background = colour::kDarkGrey});
}

// An echo: `name` and the value's text in its room of `cells`, blanked to its end.
void echo(int row, int column, Cp437Text name, Cp437Text value, int cells) {
  PLACETEXT(row, column, colour::kBrightWhite, colour::kBlack, name + left_aligned(value, cells));
}

}  // namespace

void blank_work_area(const BlankScreen& blank) {
  // A whole screen holds every region's cells.
  RESTOREREGION(blank.data(), kWorkTop, kWorkLeft, kWorkBottom, kWorkRight);
}

void close_hint_and_clear_row25() {
  close_help_tab();
  PLACETEXT(25, 1, colour::kLightGrey, colour::kBlack, Cp437String::blanks(79));
}

void draw_data_entry_box() {
  FRAMEBOX({.top = 5,
            .left = 40,
            .bottom = 10,
            .right = 76,
            .style = 2,
            .foreground = colour::kLightGreen,
            .background = colour::kBlack},
           "[ Data Entry ]");
}

void draw_result_columns(int n) {
  draw_result_column(63, 76, n);  // the time column
  draw_result_column(46, 59, n);  // the voltage or current column
}

void print_count_headings(int counter) {
  for (const int column : {68, 51}) {
    PLACETEXT(8, column, colour::kBrightWhite, colour::kBlack, "#");
    // Takes no position: the number lands where PLACETEXT left the cursor, right after the "#", so
    // nothing may move the cursor between the two calls.
    print_number(counter);
    print_line();
  }
}

void print_line_number(int table_row, int i) {
  // Converted before it is measured, because τ is two bytes in UTF-8 but one cell in CP437: "1τ"
  // has size 2 and gets one blank, "10τ" has size 3 and gets none. Measured in UTF-8, "10τ" would
  // ask for -1 blanks.
  const Cp437String number = utf8_to_cp437(std::to_string(i) + "τ");
  FASTWRITE(Cp437String::blanks(3 - static_cast<int>(number.size())) + number, table_row, 42, attribute::kLabel);
}

void place_time_cell(int table_row) {
  locate(table_row, 65);
  set_colour(colour::kLightRed, colour::kBlack);
}

void echo_supply_voltage(double volts, bool rc) {
  echo(13, 8, "Vs=", volt_echo(volts, kSourceEchoCells), kSourceEchoCells);
  if (rc) {
    PLACETEXT(10, 32, colour::kBrightWhite, colour::kBlack, "+");
    PLACETEXT(13, 32, colour::kBrightWhite, colour::kBlack, "-");
  }
}

void echo_resistance(double ohms, bool rc) {
  echo(8, rc ? 15 : 17, "R=", ohm_echo(ohms, kResistanceEchoCells), kResistanceEchoCells);
}

void echo_reactance(double value, bool rc) {
  if (rc) {
    echo(14, 24, "C=", farad_echo(value, kReactanceEchoCells), kReactanceEchoCells);
  } else {
    echo(13, 23, "L=", henry_echo(value, kReactanceEchoCells), kReactanceEchoCells);
  }
}

void time_constant_picture_with_givens(const ScreenResources& resources, const TimeConstantProblem& problem) {
  // The picture comes first because the blanking and the echoes write over it. The echoes end by
  // column 33, clear of the blanked area that starts at column 40.
  show_library_screen(resources.ScreenLib, problem.rc ? program_screen::kRc : program_screen::kLr);
  blank_work_area(problem.rc ? resources.BlankRC : resources.BlankLR);
  echo_supply_voltage(problem.volts.value, problem.rc);
  echo_resistance(problem.resistance.value, problem.rc);
  echo_reactance(problem.reactance.value, problem.rc);
}

}  // namespace voltrix
