// Placeholder resources until the screen files land.
#include "app/resources.h"

namespace voltrix {

void choose_colour_scheme(bool monochrome) {
  KeyColor = monochrome ? 7 : 4;
  BarColor = monochrome ? 7 : 6;
  FoundColor = monochrome ? 31 : 12;
  ChoiceColor = monochrome ? 15 : 124;
}

void show_program_screen(int) {}
void show_help_screen(int) {}

}  // namespace voltrix
