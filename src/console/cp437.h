// Code page 437: the character set of the screen cells.
//
// Cell memory holds code page 437 bytes; the terminal shows Unicode. The
// program's screen texts are Cp437Strings (cp437_text.h: their lengths are
// screen widths), and the few literals outside ASCII are written in UTF-8 in
// the source and converted with the _cp literal where they enter the program.
// The conversions here are the only way between code page 437 and UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp437_text.h"

namespace voltrix {

// The Unicode character a cell of code `code` shows. Code 0 shows as a blank.
char32_t cp437_to_unicode(std::uint8_t code);

// The code page 437 byte for a Unicode character, or nothing when the
// character has no place in code page 437. A few look-alikes are accepted
// (Greek mu for the micro sign, the ohm sign for omega).
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

// Converts code page 437 text to UTF-8.
std::string cp437_to_utf8(Cp437Text cp437);

// Converts UTF-8 text to code page 437. Returns nothing when the text is not
// valid UTF-8 or holds a character outside code page 437.
std::optional<Cp437String> try_utf8_to_cp437(std::string_view utf8);

// Converts UTF-8 text to code page 437; characters without a place become '?'.
Cp437String utf8_to_cp437(std::string_view utf8);

// A word from outside the program (an argument of the command line) as code
// page 437: converted where it is UTF-8 of characters code page 437 has,
// otherwise taken as the code page 437 bytes it may have been typed in (a µ
// as E6).
Cp437String utf8_or_cp437(std::string_view word);

// Decodes the UTF-8 character at `pos` into `out` and steps `pos` past it;
// false (and `pos` unchanged) on a malformed sequence.
bool next_utf8(std::string_view text, std::size_t& pos, char32_t& out);

// Appends the UTF-8 form of `ch` to `out`.
void append_utf8(std::string& out, char32_t ch);

inline namespace literals {
// "Ω"_cp is the one-byte code page 437 string "\xEA".
inline Cp437String operator""_cp(const char* text, std::size_t size) {
  return utf8_to_cp437(std::string_view(text, size));
}
}  // namespace literals

}  // namespace voltrix
