// Key scripts for the scripted platform: whole keys in order (an extended key
// is one key), built from typed text and named keys, and how a failing test
// shows a key.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace voltrix {

// How a test shows a key: 'x', character 13, extended 59, pasted 'x'.
void PrintTo(const Key& key, std::ostream* out);

namespace testing {

// A script of whole keys.
using Keys = std::vector<Key>;

// The keys of `typed`, one character a key ("3\r" is two), after `first`.
Keys keys(Keys first, std::string_view typed);
Keys keys(std::string_view typed);

// The keys of `first`, then those of `then`.
Keys operator+(Keys first, const Keys& then);

// A piece of a script as a test writes it: a text, typed a character at a
// time, or one key.
struct ScriptPiece {
  ScriptPiece(const char* text) : keys(testing::keys(text)) {}
  ScriptPiece(const std::string& text) : keys(testing::keys(text)) {}
  ScriptPiece(Key key) : keys{key} {}
  Keys keys;
};

// The keys of the pieces, in order: key_script({"3\rV5m", keys::kF1}).
Keys key_script(const std::vector<ScriptPiece>& pieces);

}  // namespace testing
}  // namespace voltrix
