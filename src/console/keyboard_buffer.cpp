// The ring of waiting keys.
#include "console/keyboard_buffer.h"

#include <utility>

namespace voltrix {

bool KeyboardBuffer::push(std::string key) {
  if (count_ == kCapacity) return false;
  keys_[(first_ + count_) % kCapacity] = std::move(key);
  ++count_;
  return true;
}

std::string KeyboardBuffer::take() {
  if (count_ == 0) return "";
  std::string key = std::move(keys_[first_]);
  first_ = (first_ + 1) % kCapacity;
  --count_;
  return key;
}

}  // namespace voltrix
