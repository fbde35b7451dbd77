// The layout pieces of the two time-constant screens.
#include "timeconst/tc_screen.h"

#include <cmath>
#include <string>

#include "shell/colour_scheme.h"
#include "console/arith.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"
#include "toolkit/frames.h"
#include "shell/notices.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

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
  FRAMELINE({.first_row = 7,
             .first_column = left,
             .last_row = 7,
             .last_column = right,
             .style = 1,
             .foreground = colour::kLightGreen,
             .background = colour::kDarkGrey});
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
    print_number(counter);
    print_line();
  }
}

void print_line_number(int table_row, int i) {
  const Cp437String number = utf8_to_cp437(std::to_string(i) + "τ");
  FASTWRITE(Cp437String::blanks(3 - static_cast<int>(number.size())) + number, table_row, 42, attribute::kLabel);
}

void place_time_cell(int table_row) {
  locate(table_row, 65);
  set_colour(colour::kLightRed, colour::kBlack);
}

}  // namespace voltrix
