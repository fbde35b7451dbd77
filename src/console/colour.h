// Colours and attributes, two types so that one cannot stand for the other.
//
// A colour is a foreground or background number of the console (0-15; a
// foreground of 16-31 is colour 0-15 blinking). An attribute is the byte a
// cell keeps: background * 16 + foreground, with bit 7 for blink. The console
// and the routines that print take colours; the routines that write cells
// directly take an attribute.
#pragma once

#include <cstdint>

namespace voltrix {

enum class Colour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kBrightWhite,
};

// The colour's number (0-15, 16-31 for a blinking foreground).
constexpr int colour_number(Colour colour) { return static_cast<int>(colour); }

// The foreground `colour` blinking (its number plus 16).
constexpr Colour blinking(Colour colour) { return static_cast<Colour>((colour_number(colour) & 15) | 16); }

// The colours by name for the screens (`using namespace colour;`).
namespace colour {
using enum Colour;
inline constexpr Colour kBlinkingLightCyan = blinking(kLightCyan);  // the any-key line
}  // namespace colour

class Attribute {
 public:
  // The attribute of a colour pair as the console forms it: a blinking
  // foreground sets bit 7, the background counts modulo 8.
  constexpr Attribute(Colour foreground, Colour background)
      : byte_(static_cast<std::uint8_t>(((colour_number(foreground) & 16) ? 0x80 : 0) |
                                        ((colour_number(background) & 7) << 4) | (colour_number(foreground) & 15))) {}

  // An attribute given as its byte, as the data files and the screens' tables give it.
  static constexpr Attribute from_byte(std::uint8_t byte) { return Attribute(byte); }

  constexpr std::uint8_t byte() const { return byte_; }

  constexpr bool operator==(const Attribute&) const = default;

 private:
  constexpr explicit Attribute(std::uint8_t byte) : byte_(byte) {}
  std::uint8_t byte_;
};

}  // namespace voltrix
