// The ring of waiting keys.
#include "console/keyboard_buffer.h"

namespace voltrix {

// The waiting keys form a ring: push writes count_ places past first_, wrapping round, so with
// first_ 14 and count_ 3 the key lands in slot 2.
bool KeyboardBuffer::push(Key key) {
  if (count_ == kCapacity) return false;
  keys_[(first_ + count_) % kCapacity] = key;
  ++count_;
  return true;
}

std::optional<Key> KeyboardBuffer::take() {
  if (count_ == 0) return std::nullopt;
  const Key key = keys_[first_];
  first_ = (first_ + 1) % kCapacity;
  --count_;
  return key;
}

}  // namespace voltrix
