// Terminal input to DOS key strings: characters, Esc prefixes, CSI and SS3
// sequences, and the paste markers.
#include "console/terminal/key_decoder.h"

#include <array>
#include <string_view>

#define NCURSES_NOMACROS
#include <curses.h>

#include "console/cp437.h"

namespace voltrix {
namespace {

constexpr char32_t kCtrlC = 3;
constexpr char32_t kCtrlL = 12;
constexpr char32_t kCtrlZ = 26;
constexpr char32_t kEscape = 27;
constexpr char32_t kDelete = 127;
constexpr char32_t kMicroSign = 0xB5;
// The 8-bit forms of Esc [ and Esc O.
constexpr char32_t kCsi8Bit = 0x9B;
constexpr char32_t kSs3_8Bit = 0x8F;
// Characters of a sequence's parameters that are kept; a longer one is no key.
constexpr std::size_t kMaxParameters = 16;

// The bits of a sequence's modifier parameter, less one.
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;

// The keys that come as sequences.
enum class Named {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PageUp, Left, Centre, Right, End, Down, PageDown, Ins, Del, BackTab,
};

// The scan codes a PC keyboard gives for a key alone, with Shift, with Ctrl
// and with Alt; 0 where it gives none. Shift changes no extended key but the
// function keys.
struct ScanCodes {
  int plain, shift, ctrl, alt;
};
constexpr ScanCodes kScanCodes[] = {
    {59, 84, 94, 104},   {60, 85, 95, 105},   {61, 86, 96, 106},   {62, 87, 97, 107},
    {63, 88, 98, 108},   {64, 89, 99, 109},   {65, 90, 100, 110},  {66, 91, 101, 111},
    {67, 92, 102, 112},  {68, 93, 103, 113},  {133, 135, 137, 139}, {134, 136, 138, 140},
    {71, 71, 119, 151},  {72, 72, 141, 152},  {73, 73, 132, 153},  {75, 75, 115, 155},
    {76, 76, 143, 0},    {77, 77, 116, 157},  {79, 79, 117, 159},  {80, 80, 145, 160},
    {81, 81, 118, 161},  {82, 82, 146, 162},  {83, 83, 147, 163},  {15, 15, 148, 165},
};

// The key string of a named key with modifier bits; Alt wins over Ctrl, Ctrl
// over Shift, as on the PC. Scan code 0 is the unknown key.
std::string named_key(Named key, int modifiers) {
  const ScanCodes& codes = kScanCodes[static_cast<int>(key)];
  int scan = codes.plain;
  if ((modifiers & (kAlt | kMeta)) != 0) {
    scan = codes.alt;
  } else if ((modifiers & kCtrl) != 0) {
    scan = codes.ctrl;
  } else if ((modifiers & kShift) != 0) {
    scan = codes.shift;
  }
  return extended_key(scan);
}

Named function_key(int n) { return static_cast<Named>(static_cast<int>(Named::F1) + n - 1); }

// The scan code of Alt with the key of an ASCII character (a shifted
// character of a US keyboard counts as its key), or 0 when the PC has none.
int alt_scan_code(char32_t ch) {
  static constexpr std::string_view kShifted = "!@#$%^&*()_+{}:\"~|<>?";
  static constexpr std::string_view kUnshifted = "1234567890-=[];'`\\,./";
  if (ch >= 128) return 0;
  const auto c = static_cast<char>(ch);
  if (const auto at = kShifted.find(c); at != std::string_view::npos) return alt_scan_code(kUnshifted[at]);
  if (c >= 'A' && c <= 'Z') return alt_scan_code(static_cast<char32_t>(c - 'A' + 'a'));
  // The three letter rows, with what follows them, from their first scan code.
  static constexpr std::string_view kRows[] = {"qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
  static constexpr int kRowStart[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    if (const auto at = kRows[row].find(c); at != std::string_view::npos) return kRowStart[row] + static_cast<int>(at);
  }
  if (c >= '1' && c <= '9') return 120 + (c - '1');
  switch (c) {
    case '0': return 129;
    case '-': return 130;
    case '=': return 131;
    case '\\': return 43;
    case '\b': case kDelete: return 14;
    case '\r': return 28;
    case '\t': return 165;
    case kEscape: return 1;
    default: return 0;
  }
}

// The keys that CSI and SS3 sequences both name by a letter: the arrows,
// Home, End, the keypad's centre and F1-F4. rxvt's lower-case arrows carry a
// modifier of their own: Shift after CSI, Ctrl after SS3.
struct LetterKey {
  char final;
  Named key;
};
constexpr LetterKey kLetterKeys[] = {
    {'A', Named::Up},   {'B', Named::Down},   {'C', Named::Right}, {'D', Named::Left},   {'E', Named::Centre},
    {'G', Named::Centre}, {'F', Named::End}, {'H', Named::Home},   {'P', Named::F1},     {'Q', Named::F2},
    {'R', Named::F3},   {'S', Named::F4},     {'a', Named::Up},    {'b', Named::Down},   {'c', Named::Right},
    {'d', Named::Left},
};
const LetterKey* letter_key(char32_t final) {
  for (const LetterKey& entry : kLetterKeys) {
    if (static_cast<char32_t>(entry.final) == final) return &entry;
  }
  return nullptr;
}
bool rxvt_arrow(char32_t final) { return final >= 'a' && final <= 'd'; }

// What SS3 and a keypad in application mode send for its character keys.
char keypad_character(char32_t final) {
  static constexpr std::string_view kFinals = "jklmnopqrstuvwxyXMI";
  static constexpr std::string_view kCharacters = "*+,-./0123456789=\r\t";
  const auto at = final < 128 ? kFinals.find(static_cast<char>(final)) : std::string_view::npos;
  return at == std::string_view::npos ? '\0' : kCharacters[at];
}

// The numbers of a sequence's parameters ("1;5" is 1 and 5); a part after
// ':' is left out. Up to three are kept, each capped.
struct Numbers {
  std::array<int, 3> value{};
  int count = 0;
  bool plain = true;  // digits, ';' and ':' only
};
Numbers parse_numbers(std::string_view parameters) {
  Numbers numbers;
  if (parameters.empty()) return numbers;
  numbers.count = 1;
  bool sub_parameter = false;
  for (const char c : parameters) {
    if (c == ';') {
      ++numbers.count;
      sub_parameter = false;
    } else if (c == ':') {
      sub_parameter = true;
    } else if (c >= '0' && c <= '9') {
      if (sub_parameter || numbers.count > 3) continue;
      int& n = numbers.value[static_cast<std::size_t>(numbers.count - 1)];
      if (n < 100000) n = n * 10 + (c - '0');
    } else {
      numbers.plain = false;
    }
  }
  return numbers;
}

// The modifier bits of a parameter that gives them (it is the bits plus one).
int modifier_bits(int parameter) { return parameter > 1 ? (parameter - 1) & 15 : 0; }

}  // namespace

void KeyDecoder::emit(std::string key) { keys_.push_back(std::move(key)); }

void KeyDecoder::lone_escape() {
  if (!pasting_) emit("\x1b");
}

void KeyDecoder::unknown() {
  if (!pasting_) emit(unknown_key());
}

void KeyDecoder::character(char32_t ch) {
  switch (state_) {
    case State::Ground: ground(ch); return;
    case State::Escape: after_escape(ch); return;
    case State::EscapeEscape:
      if (ch == '[' || ch == 'O') {
        start_sequence(ch, true);  // Alt and a sequence
        return;
      }
      // The first Esc stood alone; the second goes on as one Esc.
      lone_escape();
      state_ = State::Escape;
      after_escape(ch);
      return;
    case State::Sequence: in_sequence(ch); return;
    case State::LinuxFunction:
      state_ = State::Ground;
      if (ch >= 'A' && ch <= 'E') {
        if (!pasting_) emit(named_key(function_key(static_cast<int>(ch - 'A') + 1), 0));
      } else {
        unknown();
        if (ch < 0x40 || ch > 0x7E) character(ch);
      }
      return;
    case State::MouseBytes:
      if (--mouse_bytes_left_ <= 0) state_ = State::Ground;
      return;
  }
}

void KeyDecoder::ground(char32_t ch) {
  if (ch == kCtrlC) {
    interrupted_ = true;
    return;
  }
  if (ch == kEscape) {
    state_ = State::Escape;
    return;
  }
  if (ch == kCsi8Bit || ch == kSs3_8Bit) {
    start_sequence(ch == kCsi8Bit ? '[' : 'O', false);
    return;
  }
  if (pasting_) {
    pasted(ch);
    return;
  }
  if (ch == kCtrlZ) {
    suspend_ = true;
  } else if (ch == kCtrlL) {
    repaint_ = true;
  } else if (ch == kDelete || ch == '\b') {
    emit("\b");
  } else if (ch == 0) {
    emit(extended_key(3));  // Ctrl+@ (Ctrl+Space), as the PC gives it
  } else if (ch < 128) {
    emit(std::string(1, static_cast<char>(ch)));
  } else if (ch == kMicroSign) {
    // The micro sign of a UTF-8 keyboard is the letter of the value fields,
    // not Alt+5 (which has no use here).
    emit(std::string(1, static_cast<char>(*unicode_to_cp437(ch))));
  } else if (ch < 256) {
    // The meta bit: Alt with the character 128 below.
    emit(extended_key(alt_scan_code(ch - 128)));
  } else if (const auto code = unicode_to_cp437(ch); code && *code >= 32 && *code != kDelete) {
    emit(std::string(1, static_cast<char>(*code)));
  } else {
    // Outside code page 437, or one of the glyphs it shows for its control
    // codes: a typed note must not be Enter, a heart not Ctrl+C.
    emit(unknown_key());
  }
}

void KeyDecoder::pasted(char32_t ch) {
  // A paste types one value: its first line, up to a line end or a tab (cells
  // of a table). Run together, "12", line end, "1k" would read 121.
  if (paste_typed_ && (ch == '\r' || ch == '\n' || ch == '\t')) paste_line_ended_ = true;
  if (paste_line_ended_) return;
  // Control characters (and the glyphs that share their codes) would edit or
  // choose; a paste only types.
  if (ch < 32 || (ch >= kDelete && ch < 0xA0)) return;
  const auto code = unicode_to_cp437(ch);
  if (code && *code >= 32 && *code != kDelete) {
    emit(pasted_key(static_cast<char>(*code)));
    paste_typed_ = true;
  }
}

void KeyDecoder::after_escape(char32_t ch) {
  state_ = State::Ground;
  if (ch == '[' || ch == 'O') {
    start_sequence(ch, false);
  } else if (ch == kEscape) {
    state_ = State::EscapeEscape;
  } else if (ch == kCtrlC) {
    interrupted_ = true;
  } else if (pasting_) {
    ground(ch);  // the Esc is dropped, the character pasted
  } else {
    emit(extended_key(alt_scan_code(ch)));
  }
}

void KeyDecoder::start_sequence(char32_t introducer, bool alt) {
  state_ = State::Sequence;
  introducer_ = introducer;
  sequence_alt_ = alt;
  parameters_.clear();
  overlong_ = false;
}

void KeyDecoder::in_sequence(char32_t ch) {
  const bool started = !parameters_.empty() || overlong_;
  if (introducer_ == '[' && ch == '[' && !started) {
    state_ = State::LinuxFunction;
    return;
  }
  // rxvt ends Shift+Ins and the like with '$', which is otherwise an
  // intermediate character: after a plain number it ends the sequence.
  const bool rxvt_shift = ch == '$' && introducer_ == '[' && started && parse_numbers(parameters_).plain;
  if (ch >= 0x20 && ch <= 0x3F && !rxvt_shift) {
    if (parameters_.size() < kMaxParameters) {
      parameters_ += static_cast<char>(ch);
    } else {
      overlong_ = true;
    }
    return;
  }
  if ((ch >= 0x40 && ch <= 0x7E) || rxvt_shift) {
    state_ = State::Ground;
    finish_sequence(ch);
    return;
  }
  // Anything else cuts the sequence short; the character starts afresh.
  state_ = State::Ground;
  unknown();
  character(ch);
}

void KeyDecoder::delay_passed() {
  const State state = state_;
  state_ = State::Ground;
  switch (state) {
    case State::Ground:
    case State::MouseBytes: return;
    case State::Escape: lone_escape(); return;
    case State::EscapeEscape:
      lone_escape();
      lone_escape();
      return;
    case State::Sequence:
      if (!parameters_.empty() || overlong_) {
        unknown();
        return;
      }
      // Only Esc [ or Esc O came: that was Alt with the key.
      if (sequence_alt_) lone_escape();
      if (!pasting_) emit(extended_key(alt_scan_code(introducer_)));
      return;
    case State::LinuxFunction: unknown(); return;
  }
}

void KeyDecoder::paste_stalled() {
  delay_passed();
  pasting_ = false;
}

void KeyDecoder::finish_sequence(char32_t final) {
  if (overlong_) {
    unknown();
    return;
  }
  const Numbers numbers = parse_numbers(parameters_);
  if (pasting_) {
    if (introducer_ == '[' && final == '~' && numbers.count == 1 && numbers.value[0] == 201) pasting_ = false;
    return;  // nothing else in a paste is a key
  }
  // Private parameters ("<0;10;5M" of a mouse, "?1;2c" of a reply) belong to
  // reports, not keys.
  const char first = parameters_.empty() ? '\0' : parameters_[0];
  if (first == '<' || first == '=' || first == '>' || first == '?') return;
  if (!numbers.plain) {
    unknown();  // intermediate characters: no key we know
    return;
  }
  int modifiers = sequence_alt_ ? kAlt : 0;
  if (introducer_ == 'O') {
    // SS3: arrows, Home, End and F1-F4 in application mode, rxvt's
    // Ctrl+arrows, and the keypad's characters.
    modifiers |= modifier_bits(numbers.value[static_cast<std::size_t>(numbers.count > 1 ? 1 : 0)]);
    if (const LetterKey* letter = letter_key(final)) {
      emit(named_key(letter->key, modifiers | (rxvt_arrow(final) ? kCtrl : 0)));
    } else if (const char c = keypad_character(final)) {
      emit(std::string(1, c));
    } else {
      unknown();
    }
    return;
  }
  if (final == '~' || final == '$' || final == '^' || final == '@') {
    // Number keys: "1~" Home, "3;5~" Ctrl+Del; rxvt gives Shift, Ctrl and
    // both by the final instead.
    if (numbers.count > 1) modifiers |= modifier_bits(numbers.value[1]);
    if (final == '$') modifiers |= kShift;
    if (final == '^') modifiers |= kCtrl;
    if (final == '@') modifiers |= kCtrl | kShift;
    const int n = numbers.value[0];
    if (n == 200) {
      pasting_ = true;
      paste_typed_ = false;
      paste_line_ended_ = false;
      return;
    }
    if (n == 201) return;  // the end of a paste we did not see begin
    Named key;
    switch (n) {
      case 1: case 7: key = Named::Home; break;
      case 2: key = Named::Ins; break;
      case 3: key = Named::Del; break;
      case 4: case 8: key = Named::End; break;
      case 5: key = Named::PageUp; break;
      case 6: key = Named::PageDown; break;
      case 11: case 12: case 13: case 14: case 15: key = function_key(n - 10); break;
      case 17: case 18: case 19: case 20: case 21: key = function_key(n - 11); break;
      case 23: case 24: key = function_key(n - 12); break;
      default: unknown(); return;
    }
    emit(named_key(key, modifiers));
    return;
  }
  // Letter keys: "A" Up, "1;5D" Ctrl+Left, "5D" from older terminals.
  if (numbers.count >= 2) {
    // "12;40R" is a cursor report, no key; keys give 1 before the modifier.
    if (numbers.value[0] != 1) return;
    modifiers |= modifier_bits(numbers.value[1]);
  } else if (numbers.count == 1) {
    modifiers |= modifier_bits(numbers.value[0]);
  }
  if (const LetterKey* letter = letter_key(final)) {
    emit(named_key(letter->key, modifiers | (rxvt_arrow(final) ? kShift : 0)));
    return;
  }
  switch (final) {
    case 'Z': emit(named_key(Named::BackTab, modifiers)); return;
    case 'M':
      // An X10 mouse report: three bytes follow, and it is no key.
      if (numbers.count == 0) {
        state_ = State::MouseBytes;
        mouse_bytes_left_ = 3;
      }
      return;
    case 'I': case 'O':
      if (numbers.count == 0) return;  // focus in, focus out
      break;
    default: break;
  }
  unknown();
}

void KeyDecoder::key_code(int code) {
  // A sequence cut short by a key curses decoded: it stood alone.
  delay_passed();
  if (code == KEY_RESIZE || code == KEY_MOUSE || pasting_) return;
  if (code >= KEY_F(1) && code <= KEY_F(64)) {
    // ncurses numbers the modified function keys in rows of twelve: plain,
    // Shift, Ctrl, Ctrl+Shift, Alt, Alt+Shift.
    static constexpr int kRowModifiers[] = {0, kShift, kCtrl, kCtrl | kShift, kAlt, kAlt | kShift};
    const int n = code - KEY_F(1);
    emit(named_key(function_key(n % 12 + 1), kRowModifiers[n / 12]));
    return;
  }
  struct CodeKey {
    int code;
    Named key;
    int modifiers;
  };
  static constexpr CodeKey kCodes[] = {
      {KEY_HOME, Named::Home, 0},     {KEY_FIND, Named::Home, 0},      {KEY_A1, Named::Home, 0},
      {KEY_END, Named::End, 0},       {KEY_SELECT, Named::End, 0},     {KEY_C1, Named::End, 0},
      {KEY_UP, Named::Up, 0},         {KEY_DOWN, Named::Down, 0},      {KEY_LEFT, Named::Left, 0},
      {KEY_RIGHT, Named::Right, 0},   {KEY_PPAGE, Named::PageUp, 0},   {KEY_A3, Named::PageUp, 0},
      {KEY_NPAGE, Named::PageDown, 0}, {KEY_C3, Named::PageDown, 0},   {KEY_B2, Named::Centre, 0},
      {KEY_IC, Named::Ins, 0},        {KEY_DC, Named::Del, 0},         {KEY_BTAB, Named::BackTab, 0},
      {KEY_SHOME, Named::Home, kShift}, {KEY_SEND, Named::End, kShift}, {KEY_SLEFT, Named::Left, kShift},
      {KEY_SRIGHT, Named::Right, kShift}, {KEY_SR, Named::Up, kShift}, {KEY_SF, Named::Down, kShift},
      {KEY_SPREVIOUS, Named::PageUp, kShift}, {KEY_SNEXT, Named::PageDown, kShift},
      {KEY_SIC, Named::Ins, kShift},  {KEY_SDC, Named::Del, kShift},
  };
  if (code == KEY_BACKSPACE) {
    emit("\b");
    return;
  }
  if (code == KEY_ENTER) {
    emit("\r");
    return;
  }
  for (const CodeKey& entry : kCodes) {
    if (entry.code == code) {
      emit(named_key(entry.key, entry.modifiers));
      return;
    }
  }
  emit(unknown_key());
}

std::string KeyDecoder::take_key() {
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace voltrix
