// The bottom row as the tests read it while a problem waits: the hint of a
// field and of the series problem's choice of V, I or Rx.
#pragma once

#include <string>

namespace voltrix::testing {

// The keys a problem's field names while it waits.
inline const std::string kFieldKeys = "F1 help · Esc back · Enter accept";

// `hint` centred in the bottom row, as its 80 cells read.
inline std::string hint_row(const std::string& hint) {
  int cells = 0;
  for (const char c : hint) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  const int before = (80 - cells) / 2;
  return std::string(static_cast<std::size_t>(before), ' ') + hint +
         std::string(static_cast<std::size_t>(80 - before - cells), ' ');
}

}  // namespace voltrix::testing
