// The key decoder, fed what wget_wch delivers and told when the escape delay passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

#include "console/terminal/key_decoder.h"

namespace voltrix {
namespace {

// The run-time codes of kLFT5 and kRIT5 as ncurses allocated them under tmux.
constexpr int kCtrlLeftCode = 553;
constexpr int kCtrlRightCode = 568;

// One thing the terminal delivered.
struct Input {
  enum Kind { Character, Code, DelayPassed } kind;
  int value = 0;
};
Input ch(char32_t c) { return {Input::Character, static_cast<int>(c)}; }
Input code(int c) { return {Input::Code, c}; }
const Input kDelay{Input::DelayPassed, 0};

std::string extended(int scan_code) { return std::string(1, '\0') + static_cast<char>(scan_code); }

struct Case {
  const char* what;
  std::vector<Input> inputs;
  std::vector<std::string> keys;
  bool escape_still_pending = false;
};

std::vector<std::string> decode(KeyDecoder& decoder, const std::vector<Input>& inputs) {
  for (const Input& input : inputs) {
    switch (input.kind) {
      case Input::Character: decoder.character(static_cast<char32_t>(input.value)); break;
      case Input::Code: decoder.key_code(input.value); break;
      case Input::DelayPassed: decoder.delay_passed(); break;
    }
  }
  std::vector<std::string> keys;
  while (decoder.has_key()) keys.push_back(decoder.take_key());
  return keys;
}

TEST(KeyDecoder, EveryKeyOfTheProgramGivesItsDosKeyString) {
  const std::vector<Case> cases = {
      {"ordinary letter", {ch('a')}, {"a"}},
      {"digit", {ch('7')}, {"7"}},
      {"e acute becomes code page 437 130", {ch(U'\u00E9')}, {"\x82"}},
      {"micro sign becomes 230", {ch(U'\u00B5')}, {"\xE6"}},
      {"Enter", {ch('\r')}, {"\r"}},
      {"keypad Enter", {code(KEY_ENTER)}, {"\r"}},
      {"Backspace as DEL", {ch(127)}, {"\b"}},
      {"Backspace as Ctrl+H", {ch(8)}, {"\b"}},
      {"Backspace as a key code", {code(KEY_BACKSPACE)}, {"\b"}},
      {"Tab", {ch('\t')}, {"\t"}},
      {"F1", {code(KEY_F(1))}, {extended(59)}},
      {"Home", {code(KEY_HOME)}, {extended(71)}},
      {"Left", {code(KEY_LEFT)}, {extended(75)}},
      {"Right", {code(KEY_RIGHT)}, {extended(77)}},
      {"End", {code(KEY_END)}, {extended(79)}},
      {"Ins", {code(KEY_IC)}, {extended(82)}},
      {"Del", {code(KEY_DC)}, {extended(83)}},
      {"Ctrl+Left", {code(kCtrlLeftCode)}, {extended(115)}},
      {"Ctrl+Right", {code(kCtrlRightCode)}, {extended(116)}},
      {"Alt+N", {ch(27), ch('n')}, {extended(49)}},
      {"Alt+Shift+N", {ch(27), ch('N')}, {extended(49)}},
      {"Alt+M", {ch(27), ch('m')}, {extended(50)}},
      {"Alt+comma", {ch(27), ch(',')}, {extended(51)}},
      {"Alt+period", {ch(27), ch('.')}, {extended(52)}},
      {"Esc once the delay passed", {ch(27), kDelay}, {"\x1b"}},
      {"Esc before the delay passed is not a key yet", {ch(27)}, {}, true},
      {"Esc, delay, then n is Esc and n", {ch(27), kDelay, ch('n')}, {"\x1b", "n"}},
      {"Esc Esc: the first stands alone", {ch(27), ch(27), kDelay}, {"\x1b", "\x1b"}},
      {"Esc then a function key: the Esc stands alone", {ch(27), code(KEY_LEFT)}, {"\x1b", extended(75)}},
      {"a delay with nothing pending gives nothing", {kDelay}, {}},
      {"a character outside code page 437 gives nothing", {ch(U'\u4E2D')}, {}},
      {"an unknown key code gives nothing", {code(KEY_MOUSE)}, {}},
      {"keys keep their order", {ch('1'), code(KEY_F(1)), ch('\r')}, {"1", extended(59), "\r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder({kCtrlLeftCode, kCtrlRightCode});
    EXPECT_EQ(decode(decoder, c.inputs), c.keys);
    EXPECT_EQ(decoder.escape_pending(), c.escape_still_pending);
    EXPECT_FALSE(decoder.take_interrupt());
  }
}

TEST(KeyDecoder, CtrlCIsAnInterruptNotAKey) {
  KeyDecoder decoder;
  EXPECT_EQ(decode(decoder, {ch('a'), ch(3), ch('b')}), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(decoder.take_interrupt());
  EXPECT_FALSE(decoder.take_interrupt()) << "reading the interrupt clears it";
}

TEST(KeyDecoder, CtrlArrowsNeedTheTerminalsCodes) {
  // Without the run-time codes a code of 553 means nothing to us.
  KeyDecoder decoder;
  EXPECT_TRUE(decode(decoder, {code(kCtrlLeftCode), code(kCtrlRightCode)}).empty());
}

}  // namespace
}  // namespace voltrix
