// The key decoder, fed what the terminal sends and told when the escape delay
// passed: a table of every form of every key, the same table cut at every
// place and strung together at random, and what is no key at all.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

#include "console/terminal/key_decoder.h"

namespace voltrix {
namespace {

// In a test input, this character stands for "the escape delay passed".
constexpr char32_t kDelay = 0x10FFFF;
// A paste's markers.
const std::u32string kPasteBegin = U"\x1b[200~";
const std::u32string kPasteEnd = U"\x1b[201~";

std::string ext(int scan_code) { return extended_key(scan_code); }
std::string pasted(char c) { return pasted_key(c); }
const std::string kUnknown = KeyDecoder::unknown_key();
const std::string kEsc = "\x1b";

void feed(KeyDecoder& decoder, char32_t ch) {
  if (ch == kDelay) {
    decoder.delay_passed();
  } else {
    decoder.character(ch);
  }
}

std::vector<std::string> take_all(KeyDecoder& decoder) {
  std::vector<std::string> keys;
  while (decoder.has_key()) keys.push_back(decoder.take_key());
  return keys;
}

std::vector<std::string> decode(KeyDecoder& decoder, const std::u32string& input) {
  for (const char32_t ch : input) feed(decoder, ch);
  return take_all(decoder);
}

struct Case {
  const char* what;
  std::u32string input;
  std::vector<std::string> keys;
};

// Every form of every key, each complete: after it the decoder waits for
// nothing and is not in a paste.
const std::vector<Case>& key_cases() {
  static const std::vector<Case> cases = {
      // Ordinary keys.
      {"letter", U"a", {"a"}},
      {"capital", U"Q", {"Q"}},
      {"digit", U"7", {"7"}},
      {"Enter", U"\r", {"\r"}},
      {"Tab", U"\t", {"\t"}},
      {"Backspace as DEL", U"\x7f", {"\b"}},
      {"Backspace as Ctrl+H", U"\b", {"\b"}},
      {"Ctrl+D", U"\x04", {"\x04"}},
      {"Ctrl+T", U"\x14", {"\x14"}},
      {"Ctrl+Space (NUL) is Ctrl+@", std::u32string(1, U'\0'), {ext(3)}},
      {"omega becomes code page 437 234", U"\u03A9", {"\xEA"}},
      {"the micro sign is µ, not Alt+5", U"\u00B5", {"\xE6"}},
      {"Greek mu is µ too", U"\u03BC", {"\xE6"}},
      {"greater-or-equal becomes 242", U"\u2265", {"\xF2"}},
      {"a character outside code page 437 is the unknown key", U"\u4E2D", {kUnknown}},
      {"an emoji is the unknown key", U"\U0001F600", {kUnknown}},
      // The glyphs code page 437 shows for its control codes are characters,
      // not the controls: a typed note is no Enter, a heart no Ctrl+C.
      {"the note glyph is no Enter", U"\u266A", {kUnknown}},
      {"the inverse bullet is no Backspace", U"\u25D8", {kUnknown}},
      {"the circle is no Tab", U"\u25CB", {kUnknown}},
      {"the heart is no Ctrl+C", U"\u2665", {kUnknown}},
      {"the right arrow is no Ctrl+Z", U"\u2192", {kUnknown}},
      {"the female sign is no Ctrl+L", U"\u2640", {kUnknown}},
      {"the house glyph is no Backspace", U"\u2302", {kUnknown}},
      // Esc and Alt as an Esc prefix.
      {"Esc once the delay passed", {27, kDelay}, {kEsc}},
      {"Esc, delay, n: Esc and n", {27, kDelay, 'n'}, {kEsc, "n"}},
      {"Esc Esc: both stand alone", {27, 27, kDelay}, {kEsc, kEsc}},
      {"Esc Esc n: Esc, then Alt+N", U"\x1b\x1bn", {kEsc, ext(49)}},
      {"Alt+N", U"\x1bn", {ext(49)}},
      {"Alt+Shift+N", U"\x1bN", {ext(49)}},
      {"Alt+M", U"\x1bm", {ext(50)}},
      {"Alt+comma", U"\x1b,", {ext(51)}},
      {"Alt+period", U"\x1b.", {ext(52)}},
      {"Alt+less-than is Alt+comma's key", U"\x1b<", {ext(51)}},
      {"Alt+Q, the first of its row", U"\x1bq", {ext(16)}},
      {"Alt+L", U"\x1bl", {ext(38)}},
      {"Alt+1", U"\x1b" U"1", {ext(120)}},
      {"Alt+! is Alt+1's key", U"\x1b!", {ext(120)}},
      {"Alt+0", U"\x1b" U"0", {ext(129)}},
      {"Alt+=", U"\x1b=", {ext(131)}},
      {"Alt+Backspace", U"\x1b\x7f", {ext(14)}},
      {"Alt+Enter", U"\x1b\r", {ext(28)}},
      {"Alt+Space has no code", U"\x1b ", {kUnknown}},
      {"Alt+[ once the delay passed", {27, '[', kDelay}, {ext(26)}},
      {"Alt+O once the delay passed", {27, 'O', kDelay}, {ext(24)}},
      {"Esc, then Alt+[", {27, 27, '[', kDelay}, {kEsc, ext(26)}},
      // Alt as the meta bit.
      {"meta Alt+N (a default xterm sends U+00EE)", U"\u00EE", {ext(49)}},
      {"meta Alt+M", U"\u00ED", {ext(50)}},
      {"meta Alt+comma", U"\u00AC", {ext(51)}},
      {"meta Alt+period", U"\u00AE", {ext(52)}},
      {"meta Alt+Shift+N", U"\u00CE", {ext(49)}},
      {"meta Alt+1", U"\u00B1", {ext(120)}},
      {"meta Alt+Space has no code", U"\u00A0", {kUnknown}},
      // Home, End, Ins, Del and F1 in every form.
      {"Home 1~", U"\x1b[1~", {ext(71)}},
      {"Home 7~ (rxvt)", U"\x1b[7~", {ext(71)}},
      {"Home CSI H", U"\x1b[H", {ext(71)}},
      {"Home SS3 H", U"\x1bOH", {ext(71)}},
      {"Home with an 8-bit CSI", U"\u009B" U"1~", {ext(71)}},
      {"Home with an 8-bit SS3", U"\u008FH", {ext(71)}},
      {"End 4~", U"\x1b[4~", {ext(79)}},
      {"End 8~ (rxvt)", U"\x1b[8~", {ext(79)}},
      {"End CSI F", U"\x1b[F", {ext(79)}},
      {"End SS3 F", U"\x1bOF", {ext(79)}},
      {"Ins", U"\x1b[2~", {ext(82)}},
      {"Del", U"\x1b[3~", {ext(83)}},
      {"F1 11~", U"\x1b[11~", {ext(59)}},
      {"F1 SS3 P", U"\x1bOP", {ext(59)}},
      {"F1 of the Linux console", U"\x1b[[A", {ext(59)}},
      {"F2 SS3 Q", U"\x1bOQ", {ext(60)}},
      {"F4 14~", U"\x1b[14~", {ext(62)}},
      {"F5 15~", U"\x1b[15~", {ext(63)}},
      {"F5 of the Linux console", U"\x1b[[E", {ext(63)}},
      {"F6 17~", U"\x1b[17~", {ext(64)}},
      {"F10 21~", U"\x1b[21~", {ext(68)}},
      {"F11 23~", U"\x1b[23~", {ext(133)}},
      {"F12 24~", U"\x1b[24~", {ext(134)}},
      // Arrows, pages, the keypad's centre, Shift+Tab.
      {"Up", U"\x1b[A", {ext(72)}},
      {"Down", U"\x1b[B", {ext(80)}},
      {"Right", U"\x1b[C", {ext(77)}},
      {"Left", U"\x1b[D", {ext(75)}},
      {"Up in application mode", U"\x1bOA", {ext(72)}},
      {"Left in application mode", U"\x1bOD", {ext(75)}},
      {"Page Up", U"\x1b[5~", {ext(73)}},
      {"Page Down", U"\x1b[6~", {ext(81)}},
      {"keypad centre", U"\x1b[E", {ext(76)}},
      {"Shift+Tab", U"\x1b[Z", {ext(15)}},
      // Modifiers as xterm sends them ("1;5" is Ctrl), the older forms, rxvt's.
      {"Ctrl+Left", U"\x1b[1;5D", {ext(115)}},
      {"Ctrl+Right", U"\x1b[1;5C", {ext(116)}},
      {"Ctrl+Left, older form", U"\x1b[5D", {ext(115)}},
      {"Ctrl+Left in SS3 with a parameter", U"\x1bO5D", {ext(115)}},
      {"Ctrl+Left of rxvt", U"\x1bOd", {ext(115)}},
      {"Ctrl+Right of rxvt", U"\x1bOc", {ext(116)}},
      {"Shift+Left is Left, as on the PC", U"\x1b[1;2D", {ext(75)}},
      {"Shift+Left of rxvt", U"\x1b[d", {ext(75)}},
      {"Alt+Left", U"\x1b[1;3D", {ext(155)}},
      {"Alt+Left as an Esc prefix", U"\x1b\x1b[D", {ext(155)}},
      {"Ctrl+Alt+Left: Alt wins", U"\x1b[1;7D", {ext(155)}},
      {"Ctrl+Up", U"\x1b[1;5A", {ext(141)}},
      {"Alt+Down", U"\x1b[1;3B", {ext(160)}},
      {"Ctrl+Home", U"\x1b[1;5H", {ext(119)}},
      {"Ctrl+Home as 1;5~", U"\x1b[1;5~", {ext(119)}},
      {"Ctrl+Home of rxvt", U"\x1b[7^", {ext(119)}},
      {"Shift+Home", U"\x1b[1;2H", {ext(71)}},
      {"Shift+Home of rxvt", U"\x1b[7$", {ext(71)}},
      {"Alt+Home", U"\x1b[1;3H", {ext(151)}},
      {"Ctrl+End", U"\x1b[1;5F", {ext(117)}},
      {"Ctrl+End as 4;5~", U"\x1b[4;5~", {ext(117)}},
      {"Ctrl+End of rxvt", U"\x1b[8^", {ext(117)}},
      {"Shift+Ins", U"\x1b[2;2~", {ext(82)}},
      {"Shift+Ins of rxvt", U"\x1b[2$", {ext(82)}},
      {"Ctrl+Ins", U"\x1b[2;5~", {ext(146)}},
      {"Ctrl+Del", U"\x1b[3;5~", {ext(147)}},
      {"Ctrl+Shift+Del of rxvt", U"\x1b[3@", {ext(147)}},
      {"Alt+Del", U"\x1b[3;3~", {ext(163)}},
      {"Shift+F1", U"\x1b[1;2P", {ext(84)}},
      {"Shift+F1 as 11;2~", U"\x1b[11;2~", {ext(84)}},
      {"Shift+F1 in SS3 with a parameter", U"\x1bO2P", {ext(84)}},
      {"Ctrl+F1", U"\x1b[1;5P", {ext(94)}},
      {"Alt+F1", U"\x1b[1;3P", {ext(104)}},
      {"Meta+F1 counts as Alt", U"\x1b[1;9P", {ext(104)}},
      {"Shift+F5", U"\x1b[15;2~", {ext(88)}},
      {"Ctrl+F12", U"\x1b[24;5~", {ext(138)}},
      {"Alt+F12", U"\x1b[24;3~", {ext(140)}},
      {"a sub-parameter is left out", U"\x1b[1;5:1D", {ext(115)}},
      // The keypad in application mode.
      {"keypad 5", U"\x1bOu", {"5"}},
      {"keypad point", U"\x1bOn", {"."}},
      {"keypad Enter", U"\x1bOM", {"\r"}},
      // Keys we do not know, and sequences cut short: one unknown key each.
      {"F13", U"\x1b[25~", {kUnknown}},
      {"an unknown number key", U"\x1b[99~", {kUnknown}},
      {"an unknown final", U"\x1b[1;5X", {kUnknown}},
      {"an unknown SS3 final", U"\x1bOz", {kUnknown}},
      {"an intermediate character", U"\x1b[1 q", {kUnknown}},
      {"an overlong sequence", U"\x1b[" + std::u32string(40, U'1') + U"~", {kUnknown}},
      {"a huge parameter", U"\x1b[99999999999999999;5D", {kUnknown}},
      {"an unknown Linux console key", U"\x1b[[Z", {kUnknown}},
      {"cut short by the delay", {27, '[', '1', kDelay}, {kUnknown}},
      {"cut short by the delay after the modifier", {27, '[', '1', ';', '5', kDelay}, {kUnknown}},
      {"cut short by the delay in a Linux key", {27, '[', '[', kDelay}, {kUnknown}},
      {"cut short by Enter", U"\x1b[1\r", {kUnknown, "\r"}},
      {"cut short by an Esc", U"\x1b[1\x1b[D", {kUnknown, ext(75)}},
      // What is no key: mouse reports, focus changes, replies to queries.
      {"an SGR mouse press", U"\x1b[<0;10;5M", {}},
      {"an SGR mouse release", U"\x1b[<0;10;5m", {}},
      {"an X10 mouse report and its three bytes", U"\x1b[M !!", {}},
      {"an rxvt mouse report", U"\x1b[32;10;5M", {}},
      {"focus in", U"\x1b[I", {}},
      {"focus out", U"\x1b[O", {}},
      {"a cursor position report", U"\x1b[12;40R", {}},
      {"a device attributes reply", U"\x1b[?1;2c", {}},
      {"the end of a paste that never began", U"\x1b[201~", {}},
      // Pastes.
      {"a paste is pasted keys", kPasteBegin + U"12" + kPasteEnd, {pasted('1'), pasted('2')}},
      {"a paste drops control characters and sequences",
       kPasteBegin + U"1\x08" U"2\x1b[A3\x1b" U"4\x7f" + kPasteEnd,
       {pasted('1'), pasted('2'), pasted('3'), pasted('4')}},
      // One value per paste: "12", line end, "1k" must not read 121.
      {"a paste types its first line only", kPasteBegin + U"12\r\n1k\r" + kPasteEnd, {pasted('1'), pasted('2')}},
      {"a line feed ends it too", kPasteBegin + U"5\n6" + kPasteEnd, {pasted('5')}},
      {"a tab ends it, as between cells", kPasteBegin + U"4.7\t2.2" + kPasteEnd,
       {pasted('4'), pasted('.'), pasted('7')}},
      {"line ends before the value are skipped", kPasteBegin + U"\r\n\t9\r" + kPasteEnd, {pasted('9')}},
      {"the next paste types again", kPasteBegin + U"1\r2" + kPasteEnd + kPasteBegin + U"3" + kPasteEnd,
       {pasted('1'), pasted('3')}},
      {"a paste keeps code page 437 and drops the rest", kPasteBegin + U"5\u00B5A\u4E2D" + kPasteEnd,
       {pasted('5'), pasted('\xE6'), pasted('A')}},
      {"a pasted e acute is a character, not Alt", kPasteBegin + U"\u00E9" + kPasteEnd, {pasted('\x82')}},
      {"a paste drops the glyphs of control codes", kPasteBegin + U"\u263A\u2666x" + kPasteEnd, {pasted('x')}},
      {"a paste of [3] Return to System", kPasteBegin + U"[3] Return" + kPasteEnd,
       {pasted('['), pasted('3'), pasted(']'), pasted(' '), pasted('R'), pasted('e'), pasted('t'), pasted('u'),
        pasted('r'), pasted('n')}},
      {"Ctrl+Z and Ctrl+L in a paste are dropped", kPasteBegin + U"\x1a\x0c" + kPasteEnd, {}},
      {"keys after a paste are typed", kPasteBegin + U"1" + kPasteEnd + U"2", {pasted('1'), "2"}},
      {"a paste begun twice ends once", kPasteBegin + U"1" + kPasteBegin + U"2" + kPasteEnd + U"3",
       {pasted('1'), pasted('2'), "3"}},
      {"a sequence cut short in a paste is dropped", kPasteBegin + U"\x1b[1" + std::u32string(1, kDelay) + U"7" +
       kPasteEnd, {pasted('7')}},
  };
  return cases;
}

TEST(KeyDecoder, EveryFormOfEveryKeyGivesItsDosKeyString) {
  for (const Case& c : key_cases()) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(decode(decoder, c.input), c.keys);
    EXPECT_FALSE(decoder.escape_pending());
    EXPECT_FALSE(decoder.in_paste());
    EXPECT_FALSE(decoder.take_interrupt());
    EXPECT_FALSE(decoder.take_suspend());
    EXPECT_FALSE(decoder.take_repaint());
  }
}

// Each key cut at every place, as reads may cut it. The keys are the same
// however the input was cut; and a single key gives nothing before its last
// part has come, while the decoder says it waits for more (so that the
// platform waits the escape delay, or for the paste's end, instead of giving
// up on it).
TEST(KeyDecoder, AKeyCutAcrossReadsIsTheSameKey) {
  for (const Case& c : key_cases()) {
    // (A paste gives its keys as they come.)
    const bool single = c.keys.size() <= 1 && c.input.find(kDelay) == std::u32string::npos &&
                        c.input.find(kPasteBegin) == std::u32string::npos;
    for (std::size_t cut = 1; cut < c.input.size(); ++cut) {
      SCOPED_TRACE(std::string(c.what) + ", cut after " + std::to_string(cut));
      KeyDecoder decoder;
      std::vector<std::string> keys = decode(decoder, c.input.substr(0, cut));
      if (single && c.input.size() > 1) {
        EXPECT_TRUE(keys.empty());
        EXPECT_TRUE(decoder.escape_pending() || decoder.in_paste());
      }
      const std::vector<std::string> rest = decode(decoder, c.input.substr(cut));
      keys.insert(keys.end(), rest.begin(), rest.end());
      EXPECT_EQ(keys, c.keys);
    }
  }
}

// Keys strung together at random, with the keys read out at random places:
// the decoder carries nothing from one key to the next.
TEST(KeyDecoder, KeysStrungTogetherGiveTheirKeysInOrder) {
  const std::vector<Case>& cases = key_cases();
  std::mt19937 random(20240305);
  std::uniform_int_distribution<std::size_t> pick(0, cases.size() - 1);
  std::uniform_int_distribution<int> length(1, 12);
  std::bernoulli_distribution read_now(0.2);
  for (int run = 0; run < 5000; ++run) {
    std::u32string input;
    std::vector<std::string> expected;
    std::string names;
    for (int n = length(random); n > 0; --n) {
      const Case& c = cases[pick(random)];
      input += c.input;
      expected.insert(expected.end(), c.keys.begin(), c.keys.end());
      names += std::string(c.what) + " | ";
    }
    KeyDecoder decoder;
    std::vector<std::string> keys;
    for (const char32_t ch : input) {
      feed(decoder, ch);
      if (read_now(random)) {
        const std::vector<std::string> some = take_all(decoder);
        keys.insert(keys.end(), some.begin(), some.end());
      }
    }
    const std::vector<std::string> rest = take_all(decoder);
    keys.insert(keys.end(), rest.begin(), rest.end());
    ASSERT_EQ(keys, expected) << names;
  }
}

TEST(KeyDecoder, CtrlCIsAnInterruptEvenInAPaste) {
  struct Interrupt {
    const char* what;
    std::u32string input;
    std::vector<std::string> keys;
  };
  const std::vector<Interrupt> cases = {
      {"between keys", U"a\x03" U"b", {"a", "b"}},
      {"after an Esc", U"\x1b\x03", {}},
      {"in a sequence", U"\x1b[1\x03", {kUnknown}},
      {"in a paste", kPasteBegin + U"1\x03" U"2" + kPasteEnd, {pasted('1'), pasted('2')}},
  };
  for (const Interrupt& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(decode(decoder, c.input), c.keys);
    EXPECT_TRUE(decoder.take_interrupt());
    EXPECT_FALSE(decoder.take_interrupt()) << "reading the interrupt clears it";
  }
}

TEST(KeyDecoder, CtrlZAsksToSuspendAndCtrlLToRepaint) {
  KeyDecoder decoder;
  EXPECT_EQ(decode(decoder, U"a\x1a" U"b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(decoder.take_suspend());
  EXPECT_FALSE(decoder.take_suspend()) << "reading the request clears it";
  EXPECT_FALSE(decoder.take_repaint());
  EXPECT_EQ(decode(decoder, U"\x0c"), std::vector<std::string>{});
  EXPECT_TRUE(decoder.take_repaint());
  EXPECT_FALSE(decoder.take_repaint());
  EXPECT_FALSE(decoder.take_suspend());
}

TEST(KeyDecoder, APasteWithoutItsEndIsOverWhenItStalls) {
  KeyDecoder decoder;
  // A "1" typed into a field, then a lone paste marker and Enter: the Enter
  // is part of the paste and does not accept the field.
  EXPECT_EQ(decode(decoder, U"1" + kPasteBegin + U"\r2"), (std::vector<std::string>{"1", pasted('2')}));
  EXPECT_TRUE(decoder.in_paste());
  decoder.paste_stalled();
  EXPECT_FALSE(decoder.in_paste());
  EXPECT_EQ(decode(decoder, U"\r"), std::vector<std::string>{"\r"});
  // A stall in the middle of a sequence in the paste drops the sequence too.
  EXPECT_TRUE(decode(decoder, kPasteBegin + U"\x1b[1").empty());
  decoder.paste_stalled();
  EXPECT_FALSE(decoder.escape_pending());
  EXPECT_EQ(decode(decoder, U"3"), std::vector<std::string>{"3"});
}

TEST(KeyDecoder, CursesKeyCodesMapAsTheirSequencesDo) {
  struct CodeCase {
    const char* what;
    int code;
    std::vector<std::string> keys;
  };
  const std::vector<CodeCase> cases = {
      {"KEY_HOME", KEY_HOME, {ext(71)}},
      {"KEY_FIND is Home", KEY_FIND, {ext(71)}},
      {"KEY_END", KEY_END, {ext(79)}},
      {"KEY_SELECT is End", KEY_SELECT, {ext(79)}},
      {"KEY_IC", KEY_IC, {ext(82)}},
      {"KEY_DC", KEY_DC, {ext(83)}},
      {"KEY_LEFT", KEY_LEFT, {ext(75)}},
      {"KEY_SLEFT is Left", KEY_SLEFT, {ext(75)}},
      {"F1", KEY_F(1), {ext(59)}},
      {"F12", KEY_F(12), {ext(134)}},
      {"Shift+F1 (F13 to curses)", KEY_F(13), {ext(84)}},
      {"Ctrl+F1 (F25)", KEY_F(25), {ext(94)}},
      {"Alt+F1 (F49)", KEY_F(49), {ext(104)}},
      {"Backspace", KEY_BACKSPACE, {"\b"}},
      {"keypad Enter", KEY_ENTER, {"\r"}},
      {"Shift+Tab", KEY_BTAB, {ext(15)}},
      {"a resize is no key", KEY_RESIZE, {}},
      {"a mouse event is no key", KEY_MOUSE, {}},
      {"any other code is the unknown key", KEY_HELP, {kUnknown}},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    decoder.key_code(c.code);
    EXPECT_EQ(take_all(decoder), c.keys);
  }
  // An Esc before a curses key stood alone.
  KeyDecoder decoder;
  decoder.character(27);
  decoder.key_code(KEY_LEFT);
  EXPECT_EQ(take_all(decoder), (std::vector<std::string>{kEsc, ext(75)}));
}

}  // namespace
}  // namespace voltrix
