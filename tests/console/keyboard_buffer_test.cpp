// The keyboard buffer against a model: random pushes and takes, the oldest
// key first, at most 15 waiting, a key that finds it full dropped.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>

#include "console/keyboard_buffer.h"

namespace voltrix {
namespace {

// The n-th key of a run: ordinary, extended and pasted keys in turn, of 768
// keys that differ.
Key nth_key(int n) {
  const auto code = static_cast<unsigned char>(n / 3 % 256);
  switch (n % 3) {
    case 0: return Key::character(code);
    case 1: return Key::extended(code);
    default: return Key::pasted(static_cast<char>(code));
  }
}

TEST(KeyboardBuffer, KeepsFifteenKeysInOrderAndDropsTheRest) {
  std::mt19937 random(15);
  for (int run = 0; run < 100; ++run) {
    KeyboardBuffer buffer;
    std::deque<Key> model;
    int next_key = 0;
    for (int step = 0; step < 2000; ++step) {
      // Keys come in runs (a paste) and go one at a time.
      if (random() % 3 == 0) {
        for (auto n = random() % 40; n > 0; --n) {
          const Key key = nth_key(next_key++);
          const bool kept = model.size() < 15;
          if (kept) model.push_back(key);
          ASSERT_EQ(buffer.push(key), kept);
        }
      } else {
        const std::optional<Key> expected = model.empty() ? std::nullopt : std::optional(model.front());
        if (!model.empty()) model.pop_front();
        ASSERT_EQ(buffer.take(), expected);
      }
      ASSERT_EQ(buffer.size(), model.size());
      ASSERT_EQ(buffer.empty(), model.empty());
    }
    while (!model.empty()) {
      ASSERT_EQ(buffer.take(), model.front());
      model.pop_front();
    }
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.take(), std::nullopt);
  }
}

}  // namespace
}  // namespace voltrix
