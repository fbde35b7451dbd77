// A machine on the scripted platform, for tests that run program code in memory.
#pragma once

#include <string>
#include <string_view>

#include "console/machine.h"
#include "support/scripted_platform.h"

namespace voltrix::testing {

// `count` copies of the UTF-8 text `piece`, for expected rows of frames and rules.
inline std::string repeated_text(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// Owns a scripted platform and installs a fresh machine on it for the test's life.
struct ScriptedMachine {
  ScriptedPlatform platform;
  Machine machine{platform};

  CellMemory& screen() { return machine.screen; }
  // The characters of `count` cells from (row, column) as UTF-8.
  std::string text(int row, int column, int count) const { return machine.screen.text(row, column, count); }
  // The attribute of the cell at (row, column) as its byte, as the tests write
  // it (0x1E: yellow on blue).
  int attribute(int row, int column) const { return machine.screen.attribute(row, column).byte(); }
};

}  // namespace voltrix::testing
