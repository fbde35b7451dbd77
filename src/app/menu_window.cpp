// A menu's window and its wait.
#include "app/menu_window.h"

#include "console/colour.h"
#include "console/video.h"
#include "shell/colour_scheme.h"
#include "shell/help_page.h"
#include "shell/keys.h"
#include "shell/steps.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {

void draw_menu(const MenuLayout& menu) {
  using namespace colour;
  FRAMEBOX({.top = menu.top,
            .left = menu.left,
            .bottom = menu.bottom,
            .right = menu.right,
            .style = 2,
            .foreground = kYellow,
            .background = kCyan},
           "");
  // Each divider spans the frame's full width, its ends on the side columns, so it is drawn after
  // the box.
  for (const int divider : {menu.first_divider, menu.second_divider}) {
    FRAMELINE({.first_row = divider,
               .first_column = menu.left,
               .last_row = divider,
               .last_column = menu.right,
               .style = 2,
               .foreground = kYellow,
               .background = kCyan});
  }
  for (const MenuText& item : menu.texts) FASTWRITE(item.text, item.row, item.column, attribute::kMenuText);
  // The marker goes over the blank between the brackets, so it must follow the texts: "Select
  // Response  [ ]" from column 31 has that blank at column 49.
  PLACETEXT(menu.marker_row, menu.marker_column, blinking(kRed), kCyan, "_");
}

Next menu_choice(const ProgramState& state, Screen menu, int help, Cp437Text refusal,
                 std::initializer_list<MenuChoice> choices) {
  for (;;) {
    const Key key = KEYREAD();
    // F1 is tested before the choices, so an entry for that key would never be reached.
    if (key.code() == kHelpKey) {
      step([&] { HELPPAGE(state.resources.HelpLib, help); });
      return {menu, Entry::AfterHelp};
    }
    for (const MenuChoice& choice : choices) {
      if (choice.key != key.code()) continue;
      // A null `clock` leaves the clock alone; otherwise its step runs before the next screen is
      // returned. The first entry with a matching key wins.
      if (choice.clock != nullptr) step(choice.clock);
      return choice.next;
    }
    // Reached only when no entry matched; the loop then reads another key.
    refuse_choice(refusal);
  }
}

}  // namespace voltrix
