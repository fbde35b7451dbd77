// Console colour, cursor, printing and keyboard over the machine's cell memory.
#include "console/console.h"

#include <limits>

#include "console/cp437.h"
#include "console/machine.h"
#include "console/numbers.h"

namespace voltrix {
namespace {

// The attribute byte that print and clear_screen write: the console's colour.
Attribute current_attribute() {
  const ConsoleColour& colour = machine().colour;
  return Attribute(colour.foreground, colour.background);
}

// Column 1 of the next row; the bottom row stays the bottom row (no scrolling).
void next_line(CursorState& cursor) {
  cursor.column = 1;
  if (cursor.row < kScreenRows) ++cursor.row;
}

}  // namespace

void set_colour(Colour foreground, Colour background) {
  machine().colour = ConsoleColour{static_cast<Colour>(colour_number(foreground) & 31),
                                   static_cast<Colour>(colour_number(background) & 7)};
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
  machine().screen.fill(make_cell(' ', current_attribute()));
  locate(1, 1);
}

void print(Cp437Text text) {
  Machine& m = machine();
  const Attribute attribute = current_attribute();
  CursorState& cursor = m.cursor;
  for (const char c : text) {
    if (on_screen(cursor.row, cursor.column)) {
      m.screen.at(cursor.row, cursor.column) = make_cell(static_cast<std::uint8_t>(c), attribute);
    }
    if (++cursor.column > kScreenColumns) next_line(cursor);
  }
}

void print_line(Cp437Text text) {
  print(text);
  next_line(machine().cursor);
}

void print_number(double value) {
  print(utf8_to_cp437(decimal_text(static_cast<float>(value))));
  print(" ");
}

namespace {

// The next key the platform has, a pasted one as its character or dropped.
std::optional<Key> next_key(bool take_pastes) {
  for (;;) {
    const std::optional<Key> key = machine().platform().poll_key();
    if (!key || !key->is_pasted()) return key;
    if (take_pastes) return key->unpasted();
  }
}

Key wait_for_key(bool take_pastes) {
  for (;;) {
    if (const std::optional<Key> key = next_key(take_pastes)) return *key;
    machine().sleep_until(std::numeric_limits<double>::infinity(), true);
  }
}

}  // namespace

std::optional<Key> poll_key() { return next_key(false); }

Key wait_key() { return wait_for_key(false); }

Key wait_key_or_paste() { return wait_for_key(true); }

}  // namespace voltrix
