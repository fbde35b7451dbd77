// Code page 437: the character set of the screen cells.
//
// Cell memory holds code page 437 bytes; the terminal shows Unicode. Program
// texts are kept as code page 437 byte strings too (their lengths are screen
// widths), and the few literals outside ASCII are written in UTF-8 in the source
// and converted with the _cp literal where they enter the program. What is
// drawn is a Cp437Text (cp437_text.h).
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

// Converts a code page 437 byte string to UTF-8.
std::string cp437_to_utf8(std::string_view cp437);

// Converts UTF-8 text to code page 437 bytes. Returns nothing when the text is
// not valid UTF-8 or holds a character outside code page 437.
std::optional<std::string> try_utf8_to_cp437(std::string_view utf8);

// Converts UTF-8 text to code page 437; characters without a place become '?'.
Cp437String utf8_to_cp437(std::string_view utf8);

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
