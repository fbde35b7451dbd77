// Key scripts and the printing of keys.
#include "support/key_script.h"

#include <ostream>

namespace voltrix {

void PrintTo(const Key& key, std::ostream* out) {
  const int code = key.code();
  if (key.is_extended()) {
    *out << "extended " << code;
    return;
  }
  if (key.is_pasted()) *out << "pasted ";
  // Codes 33 to 126 print as themselves in quotes. The blank (32) and the control codes go by
  // number, so Enter shows as "character 13" and stays visible in a failure message.
  if (code > 32 && code < 127) {
    *out << '\'' << static_cast<char>(code) << '\'';
  } else {
    *out << "character " << code;
  }
}

namespace testing {

Keys keys(Keys first, std::string_view typed) {
  // Each char of `typed` becomes one Key. `first` came by value, so the caller's script is
  // unchanged.
  first.insert(first.end(), typed.begin(), typed.end());
  return first;
}

Keys keys(std::string_view typed) { return keys({}, typed); }

Keys operator+(Keys first, const Keys& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

Keys key_script(const std::vector<ScriptPiece>& pieces) {
  Keys script;
  for (const ScriptPiece& piece : pieces) script.insert(script.end(), piece.keys.begin(), piece.keys.end());
  return script;
}

}  // namespace testing
}  // namespace voltrix
