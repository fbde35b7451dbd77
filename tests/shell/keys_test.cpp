// The key reads of the menus and choices: KEYREAD gives the key, whose code
// the menus compare (F1 and ";" alike, Alt+N as "1"), the upper-case read
// makes capitals of typed letters only, and both drop pasted keys.
#include <gtest/gtest.h>

#include "console/key.h"
#include "shell/keys.h"
#include "toolkit/bottom_row.h"
#include "support/key_script.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

using testing::ScriptedMachine;

TEST(KeyRead, GivesTheKeyAndItsCode) {
  const struct {
    Key key;
    int code;
  } cases[] = {
      {'1', '1'},           {'a', 'a'},        {keys::kEnter, 13},     {keys::kEsc, kEscKey},
      {keys::kF1, kHelpKey}, {';', kHelpKey},  {keys::kAltN, '1'},     {keys::kAltPeriod, '4'},
      {keys::kLeft, 75},    {keys::kUnknown, 0},
  };
  for (const auto& c : cases) {
    ScriptedMachine m;
    m.platform.press(Key::pasted('9')).press(c.key);
    const Key key = KEYREAD();
    EXPECT_EQ(key, c.key) << "not the pasted 9";
    EXPECT_EQ(key.code(), c.code) << ::testing::PrintToString(c.key);
  }
}

// Every key of every kind: an ordinary a-z comes as its capital, anything
// else as it is, and a pasted letter is no key. An extended key's scan code
// is no letter: Ctrl+F4 (97, the code of "a") stays Ctrl+F4 and does not
// become F7 (65).
TEST(KeyRead, InUpperCaseOnlyATypedLetterBecomesACapital) {
  ScriptedMachine m;
  m.platform.press(Key::extended(97));
  EXPECT_EQ(read_key_in_upper_case(), Key::extended(97)) << "Ctrl+F4";
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    const bool letter = code >= 'a' && code <= 'z';
    m.platform.press(Key::pasted('r')).press(Key::character(byte)).press(Key::extended(byte));
    EXPECT_EQ(read_key_in_upper_case(), Key::character(letter ? static_cast<unsigned char>(code - 32) : byte));
    EXPECT_EQ(read_key_in_upper_case(), Key::extended(byte));
  }
  EXPECT_TRUE(m.platform.script_empty());
}

// The next key a choice reads ends a reason standing on the bottom row: the
// row comes back as it was.
TEST(KeyRead, TheNextKeyEndsAReason) {
  for (const bool upper_case : {false, true}) {
    ScriptedMachine m;
    m.screen().at(25, 1) = make_cell('x', Attribute(colour::kYellow, colour::kBlue));
    const CellMemory before = m.screen();
    show_reason("Press 1, 2 or 3 to choose, or F1 for help");
    EXPECT_FALSE(m.screen() == before);
    m.platform.press('9');
    if (upper_case) {
      read_key_in_upper_case();
    } else {
      KEYREAD();
    }
    EXPECT_TRUE(m.screen() == before) << m.screen().dump();
  }
}

}  // namespace
}  // namespace voltrix
