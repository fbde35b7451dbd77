// Console colour, cursor, printing and keyboard over the machine's cell memory.
#include "console/console.h"

#include <limits>

#include "console/machine.h"
#include "console/numbers.h"

namespace voltrix {

int colour_attribute(int foreground, int background) {
  return ((foreground & 16) ? 0x80 : 0) | ((background & 7) << 4) | (foreground & 15);
}

void set_colour(int foreground, int background) {
  machine().colour = ConsoleColour{foreground & 31, background & 7};
}

void locate(int row, int column) {
  CursorState& cursor = machine().cursor;
  cursor.row = row;
  cursor.column = column;
}

void locate(int row, int column, bool visible, int shape_start, int shape_stop) {
  locate(row, column);
  set_cursor(visible, shape_start, shape_stop);
}

void set_cursor(bool visible, int shape_start, int shape_stop) {
  CursorState& cursor = machine().cursor;
  cursor.visible = visible;
  cursor.shape_start = shape_start;
  cursor.shape_stop = shape_stop;
}

void set_cursor_visible(bool visible) { machine().cursor.visible = visible; }

void clear_screen() {
  Machine& m = machine();
  const auto attribute = static_cast<std::uint8_t>(colour_attribute(m.colour.foreground, m.colour.background));
  m.screen.fill(make_cell(' ', attribute));
  locate(1, 1);
}

void print(std::string_view text) {
  Machine& m = machine();
  const auto attribute = static_cast<std::uint8_t>(colour_attribute(m.colour.foreground, m.colour.background));
  CursorState& cursor = m.cursor;
  for (const char c : text) {
    if (cursor.row >= 1 && cursor.row <= kScreenRows && cursor.column >= 1 && cursor.column <= kScreenColumns) {
      m.screen.at(cursor.row, cursor.column) = make_cell(static_cast<std::uint8_t>(c), attribute);
    }
    if (++cursor.column > kScreenColumns) {
      cursor.column = 1;
      if (cursor.row < kScreenRows) ++cursor.row;
    }
  }
}

void print_line(std::string_view text) {
  print(text);
  CursorState& cursor = machine().cursor;
  cursor.column = 1;
  if (cursor.row < kScreenRows) ++cursor.row;
}

void print_number(double value) {
  print(decimal_text(static_cast<float>(value)));
  print(" ");
}

void print_using(std::string_view picture, double value) { print(picture_text(picture, value)); }

std::string poll_key() { return machine().platform().poll_key(); }

std::string wait_key() {
  for (;;) {
    std::string key = poll_key();
    if (!key.empty()) return key;
    machine().sleep_until(std::numeric_limits<double>::infinity(), true);
  }
}

}  // namespace voltrix
