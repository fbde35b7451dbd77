// The code page 437 table and the conversions between it and UTF-8.
#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace voltrix {
namespace {

constexpr std::array<char32_t, 256> kTable = {
    U' ',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0',  U'1', U'2', U'3', U'4', U'5', U'6', U'7',  U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@',  U'A', U'B', U'C', U'D', U'E', U'F', U'G',  U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P',  U'Q', U'R', U'S', U'T', U'U', U'V', U'W',  U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`',  U'a', U'b', U'c', U'd', U'e', U'f', U'g',  U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p',  U'q', U'r', U's', U't', U'u', U'v', U'w',  U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// The characters and their codes, sorted by character (by code where a
// character has two), for a binary search; made when the program is built.
struct CodeOf {
  char32_t ch;
  std::uint8_t code;
};
constexpr auto kReverseTable = [] {
  std::array<CodeOf, 255 + 3> table{};
  // Code 0 shows as a blank too, but a blank reads back as code 32.
  for (int code = 1; code <= 255; ++code) {
    const auto at = static_cast<std::size_t>(code);
    table[at - 1] = {kTable[at], static_cast<std::uint8_t>(code)};
  }
  table[255] = {U'\u03BC', 230};  // Greek small mu, the usual micro on keyboards
  table[256] = {U'\u2126', 234};  // ohm sign
  table[257] = {U'\u03B2', 225};  // beta looks like sharp s in this font
  std::sort(table.begin(), table.end(),
            [](const CodeOf& a, const CodeOf& b) { return a.ch != b.ch ? a.ch < b.ch : a.code < b.code; });
  return table;
}();

}  // namespace

bool next_utf8(std::string_view text, std::size_t& pos, char32_t& out) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  if (lead < 0x80) {
    out = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    out = lead & 0x1F, extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    out = lead & 0x0F, extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    out = lead & 0x07, extra = 3;
  } else {
    return false;
  }
  for (int i = 1; i <= extra; ++i) {
    if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) return false;
    out = (out << 6) | (byte(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return true;
}

char32_t cp437_to_unicode(std::uint8_t code) { return kTable[code]; }

std::optional<std::uint8_t> unicode_to_cp437(char32_t ch) {
  // Printable ASCII is its own code, and needs no table (a value typed on a
  // command line is nothing else).
  if (ch >= 0x20 && ch < 0x7F) return static_cast<std::uint8_t>(ch);
  const auto it = std::lower_bound(kReverseTable.begin(), kReverseTable.end(), ch,
                                   [](const CodeOf& entry, char32_t wanted) { return entry.ch < wanted; });
  if (it == kReverseTable.end() || it->ch != ch) return std::nullopt;
  return it->code;
}

void append_utf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

namespace {

// The UTF-8 bytes of `ch` (at most three: code page 437 has nothing beyond
// the Basic Multilingual Plane) at `out`; where they end.
char* put_utf8(char* out, char32_t ch) {
  if (ch < 0x80) {
    *out++ = static_cast<char>(ch);
  } else if (ch < 0x800) {
    *out++ = static_cast<char>(0xC0 | (ch >> 6));
    *out++ = static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    *out++ = static_cast<char>(0xE0 | (ch >> 12));
    *out++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

}  // namespace

std::string cp437_to_utf8(Cp437Text cp437) {
  // Converted in pieces through a buffer, so that a short text (a display's)
  // becomes its string at once.
  std::string out;
  char buffer[192];
  char* at = buffer;
  for (const char c : cp437) {
    if (at > buffer + sizeof buffer - 3) {
      out.append(buffer, static_cast<std::size_t>(at - buffer));
      at = buffer;
    }
    // Printable ASCII is the same in both.
    if (c >= 0x20 && c < 0x7F) {
      *at++ = c;
    } else {
      at = put_utf8(at, kTable[static_cast<unsigned char>(c)]);
    }
  }
  out.append(buffer, static_cast<std::size_t>(at - buffer));
  return out;
}

namespace {

// UTF-8 to code page 437. A malformed byte or a character without a place
// becomes `substitute` (a malformed byte is skipped alone); without a
// substitute the conversion fails instead.
std::optional<std::string> convert_utf8(std::string_view utf8, std::optional<char> substitute) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Printable ASCII is the same in both, and goes over a run at a time.
    std::size_t run = pos;
    while (run < utf8.size() && utf8[run] >= 0x20 && utf8[run] < 0x7F) ++run;
    out.append(utf8.substr(pos, run - pos));
    pos = run;
    if (pos == utf8.size()) break;
    char32_t ch = 0;
    std::optional<std::uint8_t> code;
    if (next_utf8(utf8, pos, ch)) {
      code = unicode_to_cp437(ch);
    } else {
      ++pos;
    }
    if (!code && !substitute) return std::nullopt;
    out += code ? static_cast<char>(*code) : *substitute;
  }
  return out;
}

}  // namespace

std::optional<Cp437String> try_utf8_to_cp437(std::string_view utf8) {
  std::optional<std::string> cp437 = convert_utf8(utf8, std::nullopt);
  if (!cp437) return std::nullopt;
  return Cp437String::converted(std::move(*cp437));
}

Cp437String utf8_to_cp437(std::string_view utf8) { return Cp437String::converted(*convert_utf8(utf8, '?')); }

Cp437String utf8_or_cp437(std::string_view word) {
  std::optional<std::string> cp437 = convert_utf8(word, std::nullopt);
  return Cp437String::converted(cp437 ? std::move(*cp437) : std::string(word));
}

}  // namespace voltrix
