// Keys as the tests write them: scripts of whole keys, and how a failing
// test shows a key.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace voltrix {

// A script of whole keys: an extended key is one key.
using KeyScript = std::vector<Key>;

// The ordinary keys of the characters of `text`, one a character ("3\r" is
// two keys).
KeyScript typed_keys(std::string_view text);

// The keys of `first`, then those of `then`.
KeyScript operator+(KeyScript first, const KeyScript& then);

// A piece of a script as a test writes it: a text, typed a character at a
// time, or one key.
struct ScriptPiece {
  ScriptPiece(const char* text) : keys(typed_keys(text)) {}
  ScriptPiece(const std::string& text) : keys(typed_keys(text)) {}
  ScriptPiece(Key key) : keys{key} {}
  KeyScript keys;
};

// The keys of the pieces, in order: key_script({"3\rV5m", keys::kF1}).
KeyScript key_script(const std::vector<ScriptPiece>& pieces);

// How a test shows a key: 'x', character 13, extended 59, pasted 'x'.
void PrintTo(const Key& key, std::ostream* out);

}  // namespace voltrix
