// The colour scheme: four values fixed once at start-up by the display type,
// and the attributes and colours the screens write their texts in.
#pragma once

namespace voltrix {

struct ColourScheme {
  int KeyColor = 4;       // background of the highlighted key formula
  int BarColor = 6;       // background of the formula bar and the solution headings
  int FoundColor = 12;    // foreground of a solved value written into a circuit picture
  int ChoiceColor = 124;  // attribute of the choice bar's key letters
  // Foreground of the highlighted key formula. A monochrome display shows the
  // bar in reverse, so there the key formula stands out as bright text on
  // black (bold) instead of a second reverse field that would look the same.
  int KeyTextColor = 0;

  // The scheme of a colour display, or of a monochrome one (KeyColor 0 with
  // KeyTextColor 15, BarColor 7, FoundColor 31, ChoiceColor 15).
  static ColourScheme for_display(bool monochrome);
};

// Colours and attributes the screens share; a colour is a foreground or a
// background number, an attribute the byte background * 16 + foreground.
namespace colour {
inline constexpr int kBlack = 0;
inline constexpr int kRed = 4;          // frame lines of the backdrops (the help tab, the date brackets)
inline constexpr int kLightGrey = 7;    // labels and prompts
inline constexpr int kLightGreen = 10;  // panel frames and rules, the clock
inline constexpr int kLightRed = 12;    // computed values, "Press <F1> for Help"
inline constexpr int kYellow = 14;      // menu frames
inline constexpr int kBrightWhite = 15; // typed values, picture labels, the error line
inline constexpr int kCyan = 3;         // menu background
inline constexpr int kLightCyan = 11;
// Added to a foreground, makes it blink.
inline constexpr int kBlink = 16;
inline constexpr int kBlinkingLightCyan = kBlink + kLightCyan;  // the any-key line
}  // namespace colour

namespace attribute {
inline constexpr int kLabel = colour::kLightGrey;      // light grey on black
inline constexpr int kPictureLabel = colour::kBrightWhite;  // bright white on black
inline constexpr int kRule = colour::kLightGreen;      // light green on black
inline constexpr int kMenuText = colour::kCyan * 16 + colour::kRed;  // red on cyan: 52
}  // namespace attribute

}  // namespace voltrix
