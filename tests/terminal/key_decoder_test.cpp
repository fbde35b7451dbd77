// The key decoder, fed what the terminal sends and told when the escape delay
// passed: a table of every form of every key, the same table cut at every
// place and strung together at random, and what is no key at all.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "support/key_script.h"
#include "terminal/key_decoder.h"

namespace voltrix {
namespace {

// In a test input, this character stands for "the escape delay passed".
constexpr char32_t kDelay = 0x10FFFF;
// A paste's markers.
const std::u32string kPasteBegin = U"\x1b[200~";
const std::u32string kPasteEnd = U"\x1b[201~";

Key ext(unsigned char scan_code) { return Key::extended(scan_code); }
Key pasted(char c) { return Key::pasted(c); }

void feed(KeyDecoder& decoder, char32_t ch) {
  if (ch == kDelay) {
    decoder.delay_passed();
  } else {
    decoder.character(ch);
  }
}

std::vector<Key> take_all(KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (const std::optional<Key> key = decoder.take_key()) keys.push_back(*key);
  return keys;
}

std::vector<Key> decode(KeyDecoder& decoder, const std::u32string& input) {
  for (const char32_t ch : input) feed(decoder, ch);
  return take_all(decoder);
}

struct Case {
  const char* what;
  std::u32string input;
  std::vector<Key> keys;
};

// Every form of every key, each complete: after it the decoder waits for
// nothing and is not in a paste.
const std::vector<Case>& key_cases() {
  static const std::vector<Case> cases = {
      // Ordinary keys.
      {"letter", U"a", {'a'}},
      {"capital", U"Q", {'Q'}},
      {"digit", U"7", {'7'}},
      {"Enter", U"\r", {keys::kEnter}},
      {"Tab", U"\t", {'\t'}},
      {"Backspace as DEL", U"\x7f", {keys::kBackspace}},
      {"Backspace as Ctrl+H", U"\b", {keys::kBackspace}},
      {"Ctrl+D", U"\x04", {keys::kCtrlD}},
      {"Ctrl+T", U"\x14", {keys::kCtrlT}},
      {"Ctrl+Space (NUL) is Ctrl+@", std::u32string(1, U'\0'), {keys::kCtrlAt}},
      {"omega becomes code page 437 234", U"\u03A9", {Key::character(0xEA)}},
      {"the micro sign is µ, not Alt+5", U"\u00B5", {Key::character(0xE6)}},
      {"Greek mu is µ too", U"\u03BC", {Key::character(0xE6)}},
      {"greater-or-equal becomes 242", U"\u2265", {Key::character(0xF2)}},
      {"a character outside code page 437 is the unknown key", U"\u4E2D", {keys::kUnknown}},
      {"an emoji is the unknown key", U"\U0001F600", {keys::kUnknown}},
      // The glyphs code page 437 shows for its control codes are characters,
      // not the controls: a typed note is no Enter, a heart no Ctrl+C.
      {"the note glyph is no Enter", U"\u266A", {keys::kUnknown}},
      {"the inverse bullet is no Backspace", U"\u25D8", {keys::kUnknown}},
      {"the circle is no Tab", U"\u25CB", {keys::kUnknown}},
      {"the heart is no Ctrl+C", U"\u2665", {keys::kUnknown}},
      {"the right arrow is no Ctrl+Z", U"\u2192", {keys::kUnknown}},
      {"the female sign is no Ctrl+L", U"\u2640", {keys::kUnknown}},
      {"the house glyph is no Backspace", U"\u2302", {keys::kUnknown}},
      // Esc and Alt as an Esc prefix.
      {"Esc once the delay passed", {27, kDelay}, {keys::kEsc}},
      {"Esc, delay, n: Esc and n", {27, kDelay, 'n'}, {keys::kEsc, 'n'}},
      {"Esc Esc: both stand alone", {27, 27, kDelay}, {keys::kEsc, keys::kEsc}},
      {"Esc Esc n: Esc, then Alt+N", U"\x1b\x1bn", {keys::kEsc, keys::kAltN}},
      {"Alt+N", U"\x1bn", {keys::kAltN}},
      {"Alt+Shift+N", U"\x1bN", {keys::kAltN}},
      {"Alt+M", U"\x1bm", {keys::kAltM}},
      {"Alt+comma", U"\x1b,", {keys::kAltComma}},
      {"Alt+period", U"\x1b.", {keys::kAltPeriod}},
      {"Alt+less-than is Alt+comma's key", U"\x1b<", {keys::kAltComma}},
      {"Alt+Q, the first of its row", U"\x1bq", {ext(16)}},
      {"Alt+L", U"\x1bl", {ext(38)}},
      {"Alt+1", U"\x1b" U"1", {ext(120)}},
      {"Alt+! is Alt+1's key", U"\x1b!", {ext(120)}},
      {"Alt+0", U"\x1b" U"0", {ext(129)}},
      {"Alt+=", U"\x1b=", {ext(131)}},
      {"Alt+Backspace", U"\x1b\x7f", {ext(14)}},
      {"Alt+Enter", U"\x1b\r", {ext(28)}},
      {"Alt+Space has no code", U"\x1b ", {keys::kUnknown}},
      {"Alt+[ once the delay passed", {27, '[', kDelay}, {ext(26)}},
      {"Alt+O once the delay passed", {27, 'O', kDelay}, {ext(24)}},
      {"Esc, then Alt+[", {27, 27, '[', kDelay}, {keys::kEsc, ext(26)}},
      // Alt as the meta bit.
      {"meta Alt+N (a default xterm sends U+00EE)", U"\u00EE", {keys::kAltN}},
      {"meta Alt+M", U"\u00ED", {keys::kAltM}},
      {"meta Alt+comma", U"\u00AC", {keys::kAltComma}},
      {"meta Alt+period", U"\u00AE", {keys::kAltPeriod}},
      {"meta Alt+Shift+N", U"\u00CE", {keys::kAltN}},
      {"meta Alt+1", U"\u00B1", {ext(120)}},
      {"meta Alt+Space has no code", U"\u00A0", {keys::kUnknown}},
      // Home, End, Ins, Del and F1 in every form.
      {"Home 1~", U"\x1b[1~", {keys::kHome}},
      {"Home 7~ (rxvt)", U"\x1b[7~", {keys::kHome}},
      {"Home CSI H", U"\x1b[H", {keys::kHome}},
      {"Home SS3 H", U"\x1bOH", {keys::kHome}},
      {"Home with an 8-bit CSI", U"\u009B" U"1~", {keys::kHome}},
      {"Home with an 8-bit SS3", U"\u008FH", {keys::kHome}},
      {"End 4~", U"\x1b[4~", {keys::kEnd}},
      {"End 8~ (rxvt)", U"\x1b[8~", {keys::kEnd}},
      {"End CSI F", U"\x1b[F", {keys::kEnd}},
      {"End SS3 F", U"\x1bOF", {keys::kEnd}},
      {"Ins", U"\x1b[2~", {keys::kIns}},
      {"Del", U"\x1b[3~", {keys::kDel}},
      {"F1 11~", U"\x1b[11~", {keys::kF1}},
      {"F1 SS3 P", U"\x1bOP", {keys::kF1}},
      {"F1 of the Linux console", U"\x1b[[A", {keys::kF1}},
      {"F2 SS3 Q", U"\x1bOQ", {keys::kF2}},
      {"F4 14~", U"\x1b[14~", {keys::kF4}},
      {"F5 15~", U"\x1b[15~", {keys::kF5}},
      {"F5 of the Linux console", U"\x1b[[E", {keys::kF5}},
      {"F6 17~", U"\x1b[17~", {keys::kF6}},
      {"F10 21~", U"\x1b[21~", {keys::kF10}},
      {"F11 23~", U"\x1b[23~", {keys::kF11}},
      {"F12 24~", U"\x1b[24~", {keys::kF12}},
      // Arrows, pages, the keypad's centre, Shift+Tab.
      {"Up", U"\x1b[A", {keys::kUp}},
      {"Down", U"\x1b[B", {keys::kDown}},
      {"Right", U"\x1b[C", {keys::kRight}},
      {"Left", U"\x1b[D", {keys::kLeft}},
      {"Up in application mode", U"\x1bOA", {keys::kUp}},
      {"Left in application mode", U"\x1bOD", {keys::kLeft}},
      {"Page Up", U"\x1b[5~", {keys::kPageUp}},
      {"Page Down", U"\x1b[6~", {keys::kPageDown}},
      {"keypad centre", U"\x1b[E", {keys::kCentre}},
      {"Shift+Tab", U"\x1b[Z", {keys::kBackTab}},
      // Modifiers as xterm sends them ("1;5" is Ctrl), the older forms, rxvt's.
      {"Ctrl+Left", U"\x1b[1;5D", {keys::kCtrlLeft}},
      {"Ctrl+Right", U"\x1b[1;5C", {keys::kCtrlRight}},
      {"Ctrl+Left, older form", U"\x1b[5D", {keys::kCtrlLeft}},
      {"Ctrl+Left in SS3 with a parameter", U"\x1bO5D", {keys::kCtrlLeft}},
      {"Ctrl+Left of rxvt", U"\x1bOd", {keys::kCtrlLeft}},
      {"Ctrl+Right of rxvt", U"\x1bOc", {keys::kCtrlRight}},
      {"Shift+Left is Left, as on the PC", U"\x1b[1;2D", {keys::kLeft}},
      {"Shift+Left of rxvt", U"\x1b[d", {keys::kLeft}},
      {"Alt+Left", U"\x1b[1;3D", {ext(155)}},
      {"Alt+Left as an Esc prefix", U"\x1b\x1b[D", {ext(155)}},
      {"Ctrl+Alt+Left: Alt wins", U"\x1b[1;7D", {ext(155)}},
      {"Ctrl+Up", U"\x1b[1;5A", {ext(141)}},
      {"Alt+Down", U"\x1b[1;3B", {ext(160)}},
      {"Ctrl+Home", U"\x1b[1;5H", {ext(119)}},
      {"Ctrl+Home as 1;5~", U"\x1b[1;5~", {ext(119)}},
      {"Ctrl+Home of rxvt", U"\x1b[7^", {ext(119)}},
      {"Shift+Home", U"\x1b[1;2H", {keys::kHome}},
      {"Shift+Home of rxvt", U"\x1b[7$", {keys::kHome}},
      {"Alt+Home", U"\x1b[1;3H", {ext(151)}},
      {"Ctrl+End", U"\x1b[1;5F", {ext(117)}},
      {"Ctrl+End as 4;5~", U"\x1b[4;5~", {ext(117)}},
      {"Ctrl+End of rxvt", U"\x1b[8^", {ext(117)}},
      {"Shift+Ins", U"\x1b[2;2~", {keys::kIns}},
      {"Shift+Ins of rxvt", U"\x1b[2$", {keys::kIns}},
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
      {"a sub-parameter is left out", U"\x1b[1;5:1D", {keys::kCtrlLeft}},
      // The keypad in application mode.
      {"keypad 5", U"\x1bOu", {'5'}},
      {"keypad point", U"\x1bOn", {'.'}},
      {"keypad Enter", U"\x1bOM", {keys::kEnter}},
      // Keys we do not know, and sequences cut short: one unknown key each.
      {"F13", U"\x1b[25~", {keys::kUnknown}},
      {"an unknown number key", U"\x1b[99~", {keys::kUnknown}},
      {"an unknown final", U"\x1b[1;5X", {keys::kUnknown}},
      {"an unknown SS3 final", U"\x1bOz", {keys::kUnknown}},
      {"an intermediate character", U"\x1b[1 q", {keys::kUnknown}},
      {"an overlong sequence", U"\x1b[" + std::u32string(40, U'1') + U"~", {keys::kUnknown}},
      {"a huge parameter", U"\x1b[99999999999999999;5D", {keys::kUnknown}},
      {"an unknown Linux console key", U"\x1b[[Z", {keys::kUnknown}},
      {"cut short by the delay", {27, '[', '1', kDelay}, {keys::kUnknown}},
      {"cut short by the delay after the modifier", {27, '[', '1', ';', '5', kDelay}, {keys::kUnknown}},
      {"cut short by the delay in a Linux key", {27, '[', '[', kDelay}, {keys::kUnknown}},
      {"cut short by Enter", U"\x1b[1\r", {keys::kUnknown, keys::kEnter}},
      {"cut short by an Esc", U"\x1b[1\x1b[D", {keys::kUnknown, keys::kLeft}},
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
      {"keys after a paste are typed", kPasteBegin + U"1" + kPasteEnd + U"2", {pasted('1'), '2'}},
      {"a paste begun twice ends once", kPasteBegin + U"1" + kPasteBegin + U"2" + kPasteEnd + U"3",
       {pasted('1'), pasted('2'), '3'}},
      {"a sequence cut short in a paste is dropped", kPasteBegin + U"\x1b[1" + std::u32string(1, kDelay) + U"7" +
       kPasteEnd, {pasted('7')}},
  };
  return cases;
}

TEST(KeyDecoder, EveryFormOfEveryKeyGivesItsKey) {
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
      std::vector<Key> keys = decode(decoder, c.input.substr(0, cut));
      if (single && c.input.size() > 1) {
        EXPECT_TRUE(keys.empty());
        EXPECT_TRUE(decoder.escape_pending() || decoder.in_paste());
      }
      const std::vector<Key> rest = decode(decoder, c.input.substr(cut));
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
    std::vector<Key> expected;
    std::string names;
    for (int n = length(random); n > 0; --n) {
      const Case& c = cases[pick(random)];
      input += c.input;
      expected.insert(expected.end(), c.keys.begin(), c.keys.end());
      names += std::string(c.what) + " | ";
    }
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (const char32_t ch : input) {
      feed(decoder, ch);
      if (read_now(random)) {
        const std::vector<Key> some = take_all(decoder);
        keys.insert(keys.end(), some.begin(), some.end());
      }
    }
    const std::vector<Key> rest = take_all(decoder);
    keys.insert(keys.end(), rest.begin(), rest.end());
    ASSERT_EQ(keys, expected) << names;
  }
}

TEST(KeyDecoder, CtrlCIsAnInterruptEvenInAPaste) {
  struct Interrupt {
    const char* what;
    std::u32string input;
    std::vector<Key> keys;
  };
  const std::vector<Interrupt> cases = {
      {"between keys", U"a\x03" U"b", {'a', 'b'}},
      {"after an Esc", U"\x1b\x03", {}},
      {"in a sequence", U"\x1b[1\x03", {keys::kUnknown}},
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
  EXPECT_EQ(decode(decoder, U"a\x1a" U"b"), (std::vector<Key>{'a', 'b'}));
  EXPECT_TRUE(decoder.take_suspend());
  EXPECT_FALSE(decoder.take_suspend()) << "reading the request clears it";
  EXPECT_FALSE(decoder.take_repaint());
  EXPECT_EQ(decode(decoder, U"\x0c"), std::vector<Key>{});
  EXPECT_TRUE(decoder.take_repaint());
  EXPECT_FALSE(decoder.take_repaint());
  EXPECT_FALSE(decoder.take_suspend());
}

TEST(KeyDecoder, APasteWithoutItsEndIsOverWhenItStalls) {
  KeyDecoder decoder;
  // A "1" typed into a field, then a lone paste marker and Enter: the Enter
  // is part of the paste and does not accept the field.
  EXPECT_EQ(decode(decoder, U"1" + kPasteBegin + U"\r2"), (std::vector<Key>{'1', pasted('2')}));
  EXPECT_TRUE(decoder.in_paste());
  decoder.paste_stalled();
  EXPECT_FALSE(decoder.in_paste());
  EXPECT_EQ(decode(decoder, U"\r"), std::vector<Key>{keys::kEnter});
  // A stall in the middle of a sequence in the paste drops the sequence too.
  EXPECT_TRUE(decode(decoder, kPasteBegin + U"\x1b[1").empty());
  decoder.paste_stalled();
  EXPECT_FALSE(decoder.escape_pending());
  EXPECT_EQ(decode(decoder, U"3"), std::vector<Key>{'3'});
}

// What the terminal sends as bytes: the UTF-8 of each case's characters,
// the escape delay where the case has it.
std::vector<std::string> utf8_parts(const std::u32string& input) {
  std::vector<std::string> parts(1);
  for (const char32_t ch : input) {
    if (ch == kDelay) {
      parts.emplace_back();
    } else {
      append_utf8(parts.back(), ch);
    }
  }
  return parts;
}

// Feeds `parts` as bytes, cut into pieces of `piece` bytes (0: whole), the
// escape delay passing between parts.
std::vector<Key> decode_bytes(KeyDecoder& decoder, const std::vector<std::string>& parts, std::size_t piece) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) decoder.delay_passed();
    const std::string& part = parts[i];
    const std::size_t step = piece == 0 ? std::max<std::size_t>(part.size(), 1) : piece;
    for (std::size_t at = 0; at < part.size(); at += step) decoder.bytes(std::string_view(part).substr(at, step));
  }
  return take_all(decoder);
}

TEST(KeyDecoder, TheBytesOfEveryKeyGiveItsKeyHoweverTheReadsCutThem) {
  for (const Case& c : key_cases()) {
    for (const std::size_t piece : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
      KeyDecoder decoder;
      EXPECT_EQ(decode_bytes(decoder, utf8_parts(c.input), piece), c.keys);
      EXPECT_FALSE(decoder.escape_pending());
      EXPECT_FALSE(decoder.in_paste());
    }
  }
}

TEST(KeyDecoder, BytesThatAreNoUtf8) {
  struct ByteCase {
    const char* what;
    std::vector<std::string> parts;  // the escape delay passes between parts
    std::vector<Key> keys;
  };
  const std::vector<ByteCase> cases = {
      // An 8-bit terminal's meta bit: Alt+N as the byte 0xEE, alone or followed.
      {"a meta byte alone", {"\xEE", ""}, {keys::kAltN}},
      {"a meta byte before a key", {"\xEEx"}, {keys::kAltN, 'x'}},
      {"a meta byte that is no lead", {"\xF8"}, {ext(45)}},  // Alt+X
      {"an overlong Ctrl+C is no Ctrl+C", {"\xE0\x80\x83"}, {keys::kUnknown}},
      {"an encoded surrogate", {"\xED\xA0\x80"}, {keys::kUnknown}},
      {"a character cut short by the delay", {"\xE2\x94", ""}, {keys::kUnknown}},
      {"a character cut short by a key", {"\xE2\x94" "a"}, {keys::kUnknown, 'a'}},
      {"the 8-bit CSI", {"\x9B" "A"}, {keys::kUp}},
  };
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    EXPECT_EQ(decode_bytes(decoder, c.parts, 0), c.keys);
    EXPECT_FALSE(decoder.take_interrupt());
  }
}

// A paste of a megabyte: its first line is typed, the rest skipped as it
// comes, whatever it holds (line ends, sequences, something like the end
// marker) and however the reads cut it, the end marker included. The next
// key is a key again; a Ctrl+C in the skipped part still interrupts.
TEST(KeyDecoder, APasteOfAnySizeTypesItsFirstLineOnly) {
  std::string rest;
  const std::string filler = "the quick brown fox 4k7\r\n\t\x1b[A\x1b[20~\x1b[2015~\x1bx\xE2\x94\x80\xEE\x1b[201";
  while (rest.size() < (1u << 20)) rest += filler + "\n";
  const std::string paste = "\x1b[200~12\r\n" + rest + "\x1b[201~3";
  const std::vector<Key> expected = {pasted('1'), pasted('2'), '3'};
  std::mt19937 random(28);
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    KeyDecoder decoder;
    std::uniform_int_distribution<std::size_t> piece(1, run == 0 ? 1 : 70000);
    std::vector<Key> keys;
    for (std::size_t at = 0; at < paste.size();) {
      const std::size_t n = std::min(piece(random), paste.size() - at);
      decoder.bytes(std::string_view(paste).substr(at, n));
      at += n;
      const std::vector<Key> some = take_all(decoder);
      keys.insert(keys.end(), some.begin(), some.end());
    }
    EXPECT_EQ(keys, expected);
    EXPECT_FALSE(decoder.in_paste());
    EXPECT_FALSE(decoder.take_interrupt());
  }
  KeyDecoder decoder;
  decoder.bytes("\x1b[200~12\r" + rest.substr(0, 5000) + "\x03" + rest.substr(5000));
  EXPECT_TRUE(decoder.take_interrupt());
  EXPECT_TRUE(decoder.in_paste());
  decoder.bytes("\x1b[201~");
  EXPECT_FALSE(decoder.in_paste());
  EXPECT_EQ(take_all(decoder), (std::vector<Key>{pasted('1'), pasted('2')}));
}

}  // namespace
}  // namespace voltrix
