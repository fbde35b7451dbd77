// Terminal input to keys: characters, Esc prefixes, CSI and SS3
// sequences, and the paste markers.
#include "terminal/key_decoder.h"

#include <array>
#include <string_view>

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

// Each named key alone, in the order of Named, and the scan codes a PC
// keyboard gives for it with Shift, with Ctrl and with Alt; 0 where it gives
// none. Shift changes no extended key but the function keys: a Shift of 0 is
// the key alone.
struct NamedKey {
  Key plain;
  unsigned char shift, ctrl, alt;
};
constexpr NamedKey kNamedKeys[] = {
    {keys::kF1, 84, 94, 104},    {keys::kF2, 85, 95, 105},      {keys::kF3, 86, 96, 106},
    {keys::kF4, 87, 97, 107},    {keys::kF5, 88, 98, 108},      {keys::kF6, 89, 99, 109},
    {keys::kF7, 90, 100, 110},   {keys::kF8, 91, 101, 111},     {keys::kF9, 92, 102, 112},
    {keys::kF10, 93, 103, 113},  {keys::kF11, 135, 137, 139},   {keys::kF12, 136, 138, 140},
    {keys::kHome, 0, 119, 151},  {keys::kUp, 0, 141, 152},      {keys::kPageUp, 0, 132, 153},
    {keys::kLeft, 0, keys::kCtrlLeft.code(), 155},              {keys::kCentre, 0, 143, 0},
    {keys::kRight, 0, keys::kCtrlRight.code(), 157},            {keys::kEnd, 0, 117, 159},
    {keys::kDown, 0, 145, 160},  {keys::kPageDown, 0, 118, 161}, {keys::kIns, 0, 146, 162},
    {keys::kDel, 0, 147, 163},   {keys::kBackTab, 0, 148, 165},
};
static_assert(std::size(kNamedKeys) == static_cast<std::size_t>(Named::BackTab) + 1);

// A named key with modifier bits; Alt wins over Ctrl, Ctrl over Shift, as on
// the PC. Scan code 0 is the unknown key.
Key named_key(Named key, int modifiers) {
  const NamedKey& named = kNamedKeys[static_cast<int>(key)];
  if ((modifiers & (kAlt | kMeta)) != 0) return Key::extended(named.alt);
  if ((modifiers & kCtrl) != 0) return Key::extended(named.ctrl);
  if ((modifiers & kShift) != 0 && named.shift != 0) return Key::extended(named.shift);
  return named.plain;
}

Named function_key(int n) { return static_cast<Named>(static_cast<int>(Named::F1) + n - 1); }

// The shifted characters of a US keyboard, over the characters of their keys.
constexpr std::string_view kShifted = "!@#$%^&*()_+{}:\"~|<>?";
constexpr std::string_view kUnshifted = "1234567890-=[];'`\\,./";
// The three letter rows, with what follows them, and their first scan codes.
constexpr std::string_view kLetterRows[] = {"qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
constexpr int kLetterRowStart[] = {16, 30, 44};

// The scan code of Alt with the key of an ASCII character (a shifted
// character of a US keyboard counts as its key), or 0 when the PC has none.
constexpr unsigned char alt_scan_code(char32_t ch) {
  if (ch >= 128) return 0;
  const auto c = static_cast<char>(ch);
  if (const auto at = kShifted.find(c); at != std::string_view::npos) return alt_scan_code(kUnshifted[at]);
  if (c >= 'A' && c <= 'Z') return alt_scan_code(static_cast<char32_t>(c - 'A' + 'a'));
  for (int row = 0; row < 3; ++row) {
    if (const auto at = kLetterRows[row].find(c); at != std::string_view::npos) {
      return static_cast<unsigned char>(kLetterRowStart[row] + static_cast<int>(at));
    }
  }
  if (c >= '1' && c <= '9') return static_cast<unsigned char>(120 + (c - '1'));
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
// The Alt keys the menus take as digits are those of the letter rows.
static_assert(Key::extended(alt_scan_code('n')) == keys::kAltN && Key::extended(alt_scan_code('m')) == keys::kAltM &&
              Key::extended(alt_scan_code(',')) == keys::kAltComma &&
              Key::extended(alt_scan_code('.')) == keys::kAltPeriod);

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

void KeyDecoder::emit(Key key) { keys_.push_back(key); }

void KeyDecoder::lone_escape() {
  if (!pasting_) emit(keys::kEsc);
}

void KeyDecoder::unknown() {
  if (!pasting_) emit(keys::kUnknown);
}

void KeyDecoder::bytes(std::string_view input) {
  std::size_t at = 0;
  while (at < input.size()) {
    if (skipping_paste()) {
      // Only an Esc (the end marker) or Ctrl+C matters here.
      at = input.find_first_of("\x1b\x03", at);
      if (at == std::string_view::npos) return;
    }
    const bool was_pending = escape_pending();
    take_byte(static_cast<unsigned char>(input[at++]));
    if (!was_pending && escape_pending()) ++escapes_begun_;
  }
}

void KeyDecoder::take_byte(unsigned char byte) {
  if (utf8_needed_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      utf8_value_ = (utf8_value_ << 6) | (byte & 0x3F);
      utf8_continued_ = true;
      if (--utf8_needed_ == 0) {
        // An overlong form or a surrogate is no character (an overlong Ctrl+C is no Ctrl+C).
        const char32_t least = utf8_lead_ >= 0xF0 ? 0x10000 : utf8_lead_ >= 0xE0 ? 0x800 : 0x80;
        const char32_t ch = utf8_value_;
        if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
          unknown();
        } else {
          decode(ch);
        }
      }
      return;
    }
    // Not the rest of a character: what came stands for itself, and this
    // byte starts afresh.
    flush_utf8();
  }
  if (byte >= 0xC2 && byte <= 0xF4) {
    utf8_lead_ = byte;
    utf8_needed_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    utf8_value_ = byte & (byte >= 0xF0 ? 0x07 : byte >= 0xE0 ? 0x0F : 0x1F);
    utf8_continued_ = false;
    return;
  }
  decode(byte);
}

void KeyDecoder::flush_utf8() {
  if (utf8_needed_ == 0) return;
  utf8_needed_ = 0;
  if (utf8_continued_) {
    unknown();  // a character cut short
  } else {
    decode(utf8_lead_);
  }
}

void KeyDecoder::character(char32_t ch) {
  const bool was_pending = escape_pending();
  decode(ch);
  if (!was_pending && escape_pending()) ++escapes_begun_;
}

void KeyDecoder::decode(char32_t ch) {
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
        if (ch < 0x40 || ch > 0x7E) decode(ch);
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
    emit(keys::kBackspace);
  } else if (ch == 0) {
    emit(keys::kCtrlAt);  // Ctrl+Space, as the PC gives it
  } else if (ch < 128) {
    emit(Key::character(static_cast<unsigned char>(ch)));
  } else if (ch == kMicroSign) {
    // The micro sign of a UTF-8 keyboard is the letter of the value fields,
    // not Alt+5 (which has no use here).
    emit(Key::character(*unicode_to_cp437(ch)));
  } else if (ch < 256) {
    // The meta bit: Alt with the character 128 below.
    emit(Key::extended(alt_scan_code(ch - 128)));
  } else if (const auto code = unicode_to_cp437(ch); code && *code >= 32 && *code != kDelete) {
    emit(Key::character(*code));
  } else {
    // Outside code page 437, or one of the glyphs it shows for its control
    // codes: a typed note must not be Enter, a heart not Ctrl+C.
    emit(keys::kUnknown);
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
    emit(Key::pasted(static_cast<char>(*code)));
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
    emit(Key::extended(alt_scan_code(ch)));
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
  decode(ch);
}

void KeyDecoder::delay_passed() {
  flush_utf8();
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
      if (!pasting_) emit(Key::extended(alt_scan_code(introducer_)));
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
      emit(Key(c));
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

std::optional<Key> KeyDecoder::take_key() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace voltrix
