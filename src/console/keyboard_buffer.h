// The keyboard buffer: the keys typed and not yet read, at most 15 of them, as
// the BIOS of the original machine kept them.
//
// Keys that arrive while 15 already wait are dropped, so a paste or a held key
// can never pile up more work than the program clears in a moment. The
// platforms put keys in as they arrive and the program takes them out through
// poll_key; nothing here decodes keys or knows about terminals.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "console/key.h"

namespace voltrix {

class KeyboardBuffer {
 public:
  // Keys the buffer holds, as the BIOS buffer of 16 slots (one always free) did.
  static constexpr std::size_t kCapacity = 15;

  // Appends `key` behind the waiting keys; a key that finds the buffer full is
  // dropped. Returns whether it was kept.
  bool push(Key key);
  // Takes the oldest key; nothing when none waits.
  std::optional<Key> take();

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }

 private:
  std::array<Key, kCapacity> keys_;  // a ring from first_
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace voltrix
