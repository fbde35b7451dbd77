// A menu's window and its wait, as every menu of the program has them: a
// yellow double frame on cyan with two dividers, red texts on cyan (on colour
// and monochrome displays alike), a blinking "_" in the "[ ]" of its response
// line; and the wait for a digit of its choices, F1 for its help page.
#pragma once

#include <initializer_list>
#include <vector>

#include "console/cp437_text.h"
#include "shell/program_state.h"
#include "shell/screens.h"

namespace voltrix {

struct MenuText {
  Cp437Text text;
  int row;
  int column;
};

// A menu window: its frame, its two dividers, its texts and the place of the
// blinking marker inside the "[ ]" of its response line.
struct MenuLayout {
  int top, left, bottom, right;
  int first_divider, second_divider;
  std::vector<MenuText> texts;
  int marker_row, marker_column;
};

// Draws `menu`'s window. Moves the cursor (the marker is printed); serves nothing.
void draw_menu(const MenuLayout& menu);

// A key a menu accepts, by its code (shell/keys.h: Alt+N is "1" too): the
// screen it leads to, and what the clock does on the way there (nothing,
// armed or switched off), in a step of its own.
struct MenuChoice {
  int key;
  Next next;
  void (*clock)() = nullptr;
};

// A menu's wait: KEYREAD until F1 or one of `choices` comes. F1 shows the help
// page `help` and comes back to `menu` redrawn after it; any other key plays
// the refusal tune (with sound off, `refusal` says which keys to press) and
// the wait goes on, nothing redrawn.
Next menu_choice(const ProgramState& state, Screen menu, int help, Cp437Text refusal,
                 std::initializer_list<MenuChoice> choices);

}  // namespace voltrix
