// Key scripts for the scripted platform: whole keys in order, an extended key
// one key of two characters, and the keys the tests press by name.
#pragma once

#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace voltrix::testing {

using Keys = std::vector<std::string>;

inline const std::string kF1 = ScriptedPlatform::extended(59);
inline const std::string kEsc = "\x1b";

// The keys of `typed`, one character a key ("3\r" is two), after `first`.
inline Keys keys(Keys first, const std::string& typed) {
  for (const char c : typed) first.emplace_back(1, c);
  return first;
}
inline Keys keys(const std::string& typed) { return keys({}, typed); }

inline Keys operator+(Keys first, const Keys& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace voltrix::testing
