// One case a compilation (CASE_<name>): the well-typed ones and the view of a
// string build; each other passes the drawing routines what their types
// refuse, turns code page 437 into UTF-8 unconverted, or keeps a view of text
// that is gone, and names after "refused:" a pattern of the compiler's
// message that says why (a typo in a case is refused too, but for another
// reason, and fails the check); "refused by clang:" only clang's lifetime
// analysis sees (case_check.cmake).
#include <string>
#include <string_view>

#include "console/cell_memory.h"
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
  FASTWRITE(v, 5, 66, cell_attribute(make_cell('V', Attribute(kBrightWhite, kBlack))));
  FASTWRITE(utf8_to_cp437(utf8), 5, 65, Attribute(kBrightWhite, kBlack));
  set_colour(blinking(kLightCyan), kBlack);
  print(Cp437Text::bytes("\xEA"));  // bytes from a data file, say
  [[maybe_unused]] const std::string back = cp437_to_utf8("Ω"_cp + "V");
#elif defined(CASE_colour_as_attribute)  // refused: Colour.*Attribute
  FASTWRITE(v, 5, 63, kBrightWhite);
#elif defined(CASE_number_as_attribute)  // refused: int.*Attribute
  FASTWRITE(v, 5, 63, 15);
#elif defined(CASE_attribute_as_colour)  // refused: Attribute.*Colour
  set_colour(Attribute(kBrightWhite, kBlack), kBlack);
#elif defined(CASE_number_as_colour)  // refused: int.*Colour
  set_colour(15, 0);
#elif defined(CASE_cell_attribute_as_number)  // refused: Attribute.*int
  const int attribute = cell_attribute(make_cell('V', Attribute(kBrightWhite, kBlack)));
#elif defined(CASE_utf8_literal)  // refused: constant expression
  FASTWRITE("Ω", 5, 63, Attribute(kBrightWhite, kBlack));
#elif defined(CASE_string_as_text)  // refused: string.*Cp437Text
  print(utf8);
#elif defined(CASE_string_as_cp437_string)  // refused: string.*Cp437String
  const Cp437String text = utf8;
#elif defined(CASE_cp437_string_as_string)  // refused: Cp437String.*string
  const std::string text = "Ω"_cp;
#elif defined(CASE_cp437_string_as_view)    // refused: Cp437String.*string_view
  const std::string_view text = "Ω"_cp;
#elif defined(CASE_string_to_utf8)          // refused: string.*Cp437Text
  const std::string text = cp437_to_utf8(utf8);
#elif defined(CASE_string_joined_to_cp437)  // refused: string.*Cp437String
  const auto joined = utf8 + "Ω"_cp;
#elif defined(CASE_view_of_a_string)
  const Cp437String text = utf8_to_cp437(utf8);
  const Cp437Text view = text;
  FASTWRITE(view, 5, 63, Attribute(kBrightWhite, kBlack));
#elif defined(CASE_view_of_a_temporary)  // refused by clang: dangling-gsl
  const Cp437Text view = utf8_to_cp437(utf8);  // the string dies at the semicolon
  FASTWRITE(view, 5, 63, Attribute(kBrightWhite, kBlack));
#endif
}

}  // namespace voltrix
