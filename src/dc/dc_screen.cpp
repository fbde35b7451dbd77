// The shared pieces of the DC screens.
#include "dc/dc_screen.h"

#include "console/cp437.h"
#include "console/video.h"
#include "engvalue/resistor_label.h"
#include "engvalue/room_text.h"
#include "engvalue/value_echo.h"
#include "engvalue/value_entry.h"
#include "shell/resources.h"
#include "shell/steps.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {

using namespace colour;

// Columns 79 onward are left as they were.
void clear_hint_row() { PLACETEXT(25, 1, kLightGrey, kBlack, Cp437String::blanks(78)); }

void data_entry_panel(Colour background) {
  FRAMEBOX({.top = kPanelTop,
            .left = kPanelLeft,
            .bottom = kPanelBottom,
            .right = kPanelRight,
            .style = 2,
            .foreground = kLightGreen,
            .background = background},
           "[ Data Entry ]");
}

// The rule's ends fall on the frame's own side columns, so the panel must be drawn first: drawing
// it afterwards would wipe the rule out.
void panel_rule(int row) {
  FRAMELINE({.first_row = row,
             .first_column = kPanelLeft,
             .last_row = row,
             .last_column = kPanelRight,
             .style = 2,
             .foreground = kLightGreen,
             .background = kBlack});
}

// 76 characters from column 3 end at column 78, level with the panel's right edge.
void formula_bar(const ColourScheme& colours, Cp437Text bar) { PLACETEXT(21, 3, kBlack, colours.BarColor, bar); }

// Shares row 21 with the bar, so it must follow formula_bar, which would otherwise write over it.
void key_formula(const ColourScheme& colours, int column, Cp437Text formula) {
  PLACETEXT(21, column, colours.KeyTextColor, colours.KeyColor, formula);
}

// The number goes second because the label's blank would erase it. Further digits run on to the
// right of digit_column.
void numbered_label(Cp437Text label, int row, int column, int digit_column, int number) {
  FASTWRITE(label, row, column, attribute::kLabel);
  FASTWRITE(utf8_to_cp437(std::to_string(number)), row, digit_column, attribute::kLabel);
}

// `cells` serves twice: as the room volt_echo has to fit the value into, and as the width the text
// is padded to.
void voltage_echo(double volts, int row, int column, int cells) {
  FASTWRITE(left_aligned(volt_echo(volts, cells), cells), row, column, attribute::kPictureLabel);
}

void resistor_label(int row, int column, double ohms) {
  FASTWRITE(FMTOHMS(ohms), row, column, attribute::kPictureLabel);
}

void picture_with_empty_panel(const ScreenLibrary& library, int picture, Colour panel_background) {
  show_library_screen(library, picture);
  data_entry_panel(panel_background);
}

// Going back returns before `count` is read, so its initial 0 never reaches the caller as a count.
std::optional<int> enter_resistor_count(std::string& text, const FieldWays& ways) {
  double count = 0;
  const EntryRule rule{Quantity::ResistorCount, 5, false, 2};
  const FieldSetup field{.row = 5, .column = 74, .width = 1, .foreground = kBrightWhite, .background = kBlack};
  if (!enter_dc_value(rule, text, field, count, ways)) return std::nullopt;
  return static_cast<int>(count);
}

bool enter_dc_value(const EntryRule& rule, std::string& text, const FieldSetup& field, double& value,
                    const FieldWays& ways) {
  // The lambda writes `end` by reference, so the step has to run it before the comparison below.
  // Every ending other than Enter counts as going back.
  FieldEnd end = FieldEnd::Enter;
  step([&] { end = enter_quantity(rule, text, field, value, ways); });
  return end == FieldEnd::Enter;
}

}  // namespace voltrix
