// Colours, attributes and code page 437 text at the boundary: what the types
// let through, and what a converted text puts into the cells. What the types
// refuse to compile is checked by tests/types.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "console/colour.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/cp437_text.h"
#include "console/video.h"
#include "support/scripted_machine.h"

namespace voltrix {

static_assert(!std::is_convertible_v<Colour, Attribute>);
static_assert(!std::is_convertible_v<Attribute, Colour>);
static_assert(!std::is_convertible_v<int, Attribute>);
static_assert(!std::is_convertible_v<int, Colour>);
static_assert(!std::is_convertible_v<std::string, Cp437Text>);
static_assert(!std::is_convertible_v<std::string_view, Cp437Text>);
static_assert(!std::is_convertible_v<const char*, Cp437Text>);
static_assert(!std::is_convertible_v<std::string, Cp437String>);
static_assert(std::is_convertible_v<const char (&)[4], Cp437Text>);
static_assert(std::is_convertible_v<const Cp437String&, Cp437Text>);

namespace {

// A UTF-8 text, converted where it enters, takes one cell a character, and a
// character code page 437 lacks takes one cell too (a '?').
TEST(Cp437Text, AConvertedTextTakesOneCellACharacter) {
  testing::ScriptedMachine m;
  FASTWRITE(utf8_to_cp437("4k7 Ω ☃ µA"), 3, 10, Attribute(colour::kLightRed, colour::kBlack));
  EXPECT_EQ(m.text(3, 10, 10), "4k7 Ω ? µA");
  EXPECT_EQ(m.screen().character(3, 14), 0xEA);
  EXPECT_EQ(m.screen().at(3, 20), kBlankCell) << "the text ends in its tenth cell";

  locate(5, 1);
  print("Rx"_cp + utf8_to_cp437("=47Ω"));
  EXPECT_EQ(m.text(5, 1, 6), "Rx=47Ω");
  EXPECT_EQ(m.machine.cursor.column, 7);
}

}  // namespace
}  // namespace voltrix
