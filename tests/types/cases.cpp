// One case a compilation (CASE_<name>): each but the first passes the drawing
// routines what their types refuse, and names after "refused:" a pattern of
// the compiler's message that says why (a typo in a case is refused too, but
// for another reason, and fails the check).
#include <string>
#include <string_view>

#include "console/colour.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/video.h"

namespace voltrix {

using namespace colour;

void draw() {
  [[maybe_unused]] const std::string utf8 = "Ω";
  [[maybe_unused]] const Cp437Text v = "V";
#if defined(CASE_well_typed)
  FASTWRITE(v, 5, 63, Attribute(kBrightWhite, kBlack));
  FASTWRITE("V", 5, 63, Attribute(kBrightWhite, kBlack));
  FASTWRITE("Ω"_cp, 5, 64, Attribute::from_byte(15));
  FASTWRITE(utf8_to_cp437(utf8), 5, 65, Attribute(kBrightWhite, kBlack));
  set_colour(blinking(kLightCyan), kBlack);
  print(Cp437Text::bytes(utf8_to_cp437(utf8)));
#elif defined(CASE_colour_as_attribute)  // refused: Colour.*Attribute
  FASTWRITE(v, 5, 63, kBrightWhite);
#elif defined(CASE_number_as_attribute)  // refused: int.*Attribute
  FASTWRITE(v, 5, 63, 15);
#elif defined(CASE_attribute_as_colour)  // refused: Attribute.*Colour
  set_colour(Attribute(kBrightWhite, kBlack), kBlack);
#elif defined(CASE_number_as_colour)  // refused: int.*Colour
  set_colour(15, 0);
#elif defined(CASE_utf8_literal)  // refused: constant expression
  FASTWRITE("Ω", 5, 63, Attribute(kBrightWhite, kBlack));
#elif defined(CASE_string_as_text)  // refused: string.*Cp437Text
  print(utf8);
#elif defined(CASE_string_as_cp437_string)  // refused: string.*Cp437String
  const Cp437String text = utf8;
#endif
}

}  // namespace voltrix
