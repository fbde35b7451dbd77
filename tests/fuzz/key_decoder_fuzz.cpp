// The key decoder on anything a terminal might deliver: characters (any code
// point, as characters and as the UTF-8 bytes a read gives), runs of bytes,
// passed escape delays and stalled pastes, in any order. Keys out: an
// ordinary key is a character the user typed (code page 437, Backspace for
// 127 and 8), in the order typed, never one made up from the pieces of a
// sequence; Ctrl+C, Ctrl+Z and Ctrl+L are never keys; nothing is left over
// once the delay has passed and a paste has stalled.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/key.h"
#include "terminal/key_decoder.h"
#include "fuzz_check.h"

namespace {

using voltrix::fuzz::require;

// The code page 437 byte a typed character gives as a key, or -1 for none.
int typed_byte(char32_t ch) {
  if (ch == 127 || ch == 8) return 8;
  if (ch < 128) return static_cast<int>(ch);
  // The glyphs of the control codes are no control keys: they are refused.
  const auto code = voltrix::unicode_to_cp437(ch);
  return code && *code >= 32 && *code != 127 ? *code : -1;
}

// Characters beyond ASCII worth trying: in code page 437 and not.
constexpr char32_t kWide[] = {0xE9, 0xFC, 0x3A9, 0xB5, 0x2550, 0x2588, 0x263A, 0x1F600, 0x10FFFF, 0xFFFD, 0x80, 0x9B,
                              0xA0, 0x7FF, 0xD800, 0x110000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  voltrix::KeyDecoder decoder;
  std::deque<int> typed;  // the bytes of the characters typed, not yet matched by a key
  int escapes_typed = 0;
  int escapes_out = 0;
  // What one thing delivered may give: at most the two Escs a sequence was
  // waiting on, and the key itself; a run of bytes that for each of its bytes.
  std::size_t most_keys = 3;
  auto take_keys = [&] {
    std::size_t keys = 0;
    while (const std::optional<voltrix::Key> key = decoder.take_key()) {
      require(++keys <= most_keys, "one thing delivered gave more than three keys a character");
      if (key->is_extended() || key->is_pasted()) continue;
      const int byte = key->code();
      require(byte != 3 && byte != 26 && byte != 12, "Ctrl+C, Ctrl+Z or Ctrl+L came out as a key");
      if (byte == 27) {
        require(++escapes_out <= escapes_typed, "an Esc nobody typed");
        continue;
      }
      // The typed characters in order: those before it went into Alt keys.
      // A keypad in application mode sends its digits and signs as SS3
      // sequences (Esc O q is 1, Esc O I Tab, Esc O M Enter): typed keys too,
      // unless the next character typed is the same (a run of bytes may hold
      // the same digit typed later).
      if ((typed.empty() || typed.front() != byte) &&
          std::string_view("0123456789.,+-*/=\r\t ").find(static_cast<char>(byte)) != std::string_view::npos) {
        continue;
      }
      while (!typed.empty() && typed.front() != byte) typed.pop_front();
      require(!typed.empty(), "a key that is text the user did not type");
      typed.pop_front();
    }
  };
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b < 0x80) {
      decoder.character(b);
      if (b == 27) ++escapes_typed;
      else if (typed_byte(b) >= 0) typed.push_back(typed_byte(b));
    } else if (b < 0xE0) {
      const char32_t ch = kWide[b % std::size(kWide)];
      if (b & 1) {
        std::string bytes;
        voltrix::append_utf8(bytes, ch);
        decoder.bytes(bytes);
      } else {
        decoder.character(ch);
      }
      if (typed_byte(ch) >= 0) typed.push_back(typed_byte(ch));
    } else if (b < 0xF0 && i + 3 < size) {
      const char32_t ch = static_cast<char32_t>(data[i + 1]) << 16 | data[i + 2] << 8 | data[i + 3];
      i += 3;
      decoder.character(ch);
      if (ch == 27) ++escapes_typed;
      else if (typed_byte(ch) >= 0) typed.push_back(typed_byte(ch));
    } else if (b < 0xF4 && i + 1 < size) {
      // A read of ASCII bytes, as the platform hands them over (a paste's
      // skipped part goes by in such runs).
      const std::size_t n = std::min<std::size_t>(data[i + 1] % 32, size - i - 2);
      std::string bytes;
      for (std::size_t k = 0; k < n; ++k) {
        const auto c = static_cast<char>(data[i + 2 + k] & 0x7F);
        bytes += c;
        if (c == 27) ++escapes_typed;
        else if (typed_byte(static_cast<unsigned char>(c)) >= 0) typed.push_back(typed_byte(static_cast<unsigned char>(c)));
      }
      i += 1 + n;
      decoder.bytes(bytes);
      most_keys = 3 * std::max<std::size_t>(n, 1);
    } else if (b < 0xF8) {
      decoder.delay_passed();
    } else {
      decoder.paste_stalled();
    }
    take_keys();
    most_keys = 3;
    decoder.take_interrupt();
    decoder.take_suspend();
    decoder.take_repaint();
  }
  // Nothing stays behind once the escape delay has passed and a paste stalled.
  decoder.delay_passed();
  decoder.paste_stalled();
  decoder.delay_passed();
  take_keys();
  require(!decoder.escape_pending() && !decoder.in_paste() && !decoder.take_key(),
          "state left over after the escape delay and a stalled paste");
  return 0;
}
