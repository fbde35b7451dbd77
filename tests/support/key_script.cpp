// Key scripts and the printing of keys.
#include "support/key_script.h"

#include <ostream>

namespace voltrix {

KeyScript typed_keys(std::string_view text) { return KeyScript(text.begin(), text.end()); }

KeyScript operator+(KeyScript first, const KeyScript& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

KeyScript key_script(const std::vector<ScriptPiece>& pieces) {
  KeyScript keys;
  for (const ScriptPiece& piece : pieces) keys.insert(keys.end(), piece.keys.begin(), piece.keys.end());
  return keys;
}

void PrintTo(const Key& key, std::ostream* out) {
  const int code = key.code();
  if (key.is_extended()) {
    *out << "extended " << code;
    return;
  }
  if (key.is_pasted()) *out << "pasted ";
  if (code > 32 && code < 127) {
    *out << '\'' << static_cast<char>(code) << '\'';
  } else {
    *out << "character " << code;
  }
}

}  // namespace voltrix
