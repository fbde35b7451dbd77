// The shared pieces of the DC screens.
#include "dc/dc_screen.h"

#include "app/resources.h"
#include "console/video.h"
#include "engvalue/format1.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {

void clear_hint_row() { PLACETEXT(25, 1, 7, 0, std::string(78, ' ')); }

void data_entry_panel(int background) {
  FRAMEBOX(kPanelTop, kPanelLeft, kPanelBottom, kPanelRight, 2, 10, background, "[ Data Entry ]");
}

void panel_rule(int row) { FRAMELINE(row, kPanelLeft, row, kPanelRight, 2, 10, 0); }

void formula_bar(std::string_view bar) { PLACETEXT(21, 3, 0, BarColor, bar); }

void key_formula(int column, std::string_view formula) { PLACETEXT(21, column, 0, KeyColor, formula); }

void numbered_label(std::string_view label, int row, int column, int digit_column, int number) {
  FASTWRITE(label, row, column, 7);
  FASTWRITE(std::to_string(number), row, digit_column, 7);
}

void voltage_echo(const std::string& text, int row, int column, int cells) {
  std::string echo = text + "V";
  if (static_cast<int>(echo.size()) < cells) echo.resize(static_cast<std::size_t>(cells), ' ');
  FASTWRITE(echo, row, column, 15);
}

void resistor_label(int row, int column, float ohms) { FASTWRITE(FMTOHMS(ohms), row, column, 15); }

}  // namespace voltrix
