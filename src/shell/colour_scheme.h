// The colour scheme: four values fixed once at start-up by the display type,
// and the attributes and colours the screens write their texts in.
#pragma once

#include "console/colour.h"

namespace voltrix {

struct ColourScheme {
  Colour KeyColor = Colour::kRed;        // background of the highlighted key formula
  Colour BarColor = Colour::kBrown;      // background of the formula bar and the solution headings
  Colour FoundColor = Colour::kLightRed; // foreground of a solved value written into a circuit picture
  // Attribute of the choice bar's key letters: light red on light grey, 124.
  Attribute ChoiceColor = Attribute(Colour::kLightRed, Colour::kLightGrey);
  // Foreground of the highlighted key formula. A monochrome display shows the
  // bar in reverse, so there the key formula stands out as bright text on
  // black (bold) instead of a second reverse field that would look the same.
  Colour KeyTextColor = Colour::kBlack;

  // The scheme of a colour display, or of a monochrome one (KeyColor 0 with
  // KeyTextColor 15, BarColor 7, FoundColor 31, ChoiceColor 15).
  static ColourScheme for_display(bool monochrome);
};

// What the screens' colours are for (console/colour.h names them):
// red the frame lines of the backdrops (the help tab, the date brackets),
// light grey labels and prompts, light green panel frames and rules and the
// clock, light red computed values and "Press <F1> for Help", yellow menu
// frames, bright white typed values, picture labels and the error line, cyan
// the menu background.
namespace attribute {
inline constexpr Attribute kLabel(colour::kLightGrey, colour::kBlack);
inline constexpr Attribute kPictureLabel(colour::kBrightWhite, colour::kBlack);
inline constexpr Attribute kRule(colour::kLightGreen, colour::kBlack);
inline constexpr Attribute kMenuText(colour::kRed, colour::kCyan);  // 52
}  // namespace attribute

}  // namespace voltrix
