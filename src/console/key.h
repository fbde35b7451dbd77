// A key as the program reads it from the keyboard, and the keys it knows by
// name.
//
// A key is what the DOS key read gave: an ordinary key is one code page 437
// character, control codes included (Enter 13, Esc 27, Backspace 8); an
// extended key has no character and is told by the scan code a PC keyboard
// gives for it (F1 59, Home 71, Ctrl+Left 115). DOS handed the second kind over
// as two characters, a zero and the scan code; here the two kinds are kept
// apart by the type, so a scan code can never be read as a character or made
// into a letter. A third kind is a character that came in a paste rather than
// from a key (the console hands those only to text fields, console.h).
//
// The scan codes are said here and nowhere else: the key decoder makes these
// keys from what the terminal sends, the screens compare what they read with
// them.
#pragma once

namespace voltrix {

class Key {
 public:
  // The unknown key: an extended key of scan code 0, which a key without a
  // DOS code becomes (screens refuse it, or take it as "any key").
  constexpr Key() = default;
  // The ordinary key of a character ('r', '\r').
  constexpr Key(char character) : kind_(Kind::Character), code_(static_cast<unsigned char>(character)) {}
  // A bare number is a character code or a scan code: say which with
  // character() or extended().
  Key(int) = delete;

  static constexpr Key character(unsigned char code) { return {Kind::Character, code}; }
  static constexpr Key extended(unsigned char scan_code) { return {Kind::Extended, scan_code}; }
  // A character (32-255) that came in a paste.
  static constexpr Key pasted(char character) { return {Kind::Pasted, static_cast<unsigned char>(character)}; }

  constexpr bool is_extended() const { return kind_ == Kind::Extended; }
  constexpr bool is_pasted() const { return kind_ == Kind::Pasted; }

  // The character of an ordinary or pasted key, the scan code of an extended
  // one: the last character of the key's DOS form, so F1 and ";" both give 59.
  constexpr unsigned char code() const { return code_; }

  // An ordinary key of a letter a-z as the key of its capital; any other key
  // as it is. An extended key has no letter: Ctrl+F4 (scan code 97, the code
  // of "a") stays Ctrl+F4.
  constexpr Key upper_case() const {
    if (kind_ != Kind::Character || code_ < 'a' || code_ > 'z') return *this;
    return character(static_cast<unsigned char>(code_ - 'a' + 'A'));
  }
  // A pasted character as the ordinary key of that character; any other key
  // as it is.
  constexpr Key unpasted() const { return is_pasted() ? character(code_) : *this; }

  constexpr bool operator==(const Key&) const = default;

 private:
  enum class Kind : unsigned char { Extended, Character, Pasted };
  constexpr Key(Kind kind, unsigned char code) : kind_(kind), code_(code) {}

  Kind kind_ = Kind::Extended;
  unsigned char code_ = 0;
};

// The keys the program and the key decoder know by name.
namespace keys {

// Ordinary keys with a meaning of their own.
inline constexpr Key kCtrlD = Key::character(4);
inline constexpr Key kBackspace = Key::character(8);
inline constexpr Key kEnter = Key::character(13);
inline constexpr Key kCtrlT = Key::character(20);
inline constexpr Key kEsc = Key::character(27);

// The unknown key (see Key()).
inline constexpr Key kUnknown = Key::extended(0);

// The extended keys by their scan codes: the function keys and the keys of
// the cursor block, alone.
inline constexpr Key kF1 = Key::extended(59);
inline constexpr Key kF2 = Key::extended(60);
inline constexpr Key kF3 = Key::extended(61);
inline constexpr Key kF4 = Key::extended(62);
inline constexpr Key kF5 = Key::extended(63);
inline constexpr Key kF6 = Key::extended(64);
inline constexpr Key kF7 = Key::extended(65);
inline constexpr Key kF8 = Key::extended(66);
inline constexpr Key kF9 = Key::extended(67);
inline constexpr Key kF10 = Key::extended(68);
inline constexpr Key kF11 = Key::extended(133);
inline constexpr Key kF12 = Key::extended(134);
inline constexpr Key kHome = Key::extended(71);
inline constexpr Key kUp = Key::extended(72);
inline constexpr Key kPageUp = Key::extended(73);
inline constexpr Key kLeft = Key::extended(75);
inline constexpr Key kCentre = Key::extended(76);  // the keypad's 5 without Num Lock
inline constexpr Key kRight = Key::extended(77);
inline constexpr Key kEnd = Key::extended(79);
inline constexpr Key kDown = Key::extended(80);
inline constexpr Key kPageDown = Key::extended(81);
inline constexpr Key kIns = Key::extended(82);
inline constexpr Key kDel = Key::extended(83);
inline constexpr Key kBackTab = Key::extended(15);  // Shift+Tab

// Extended keys with a modifier that the program uses.
inline constexpr Key kCtrlAt = Key::extended(3);  // Ctrl+@, also Ctrl+Space
inline constexpr Key kCtrlLeft = Key::extended(115);
inline constexpr Key kCtrlRight = Key::extended(116);
// Alt+N, Alt+M, Alt+comma and Alt+period: their scan codes are the character
// codes of 1 to 4, so a menu that reads key codes (KEYREAD) takes them as
// those digits.
inline constexpr Key kAltN = Key::extended(49);
inline constexpr Key kAltM = Key::extended(50);
inline constexpr Key kAltComma = Key::extended(51);
inline constexpr Key kAltPeriod = Key::extended(52);

}  // namespace keys
}  // namespace voltrix
