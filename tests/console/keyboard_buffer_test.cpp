// The keyboard buffer against a model: random pushes and takes, the oldest
// key first, at most 15 waiting, a key that finds it full dropped.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "console/keyboard_buffer.h"

namespace voltrix {
namespace {

TEST(KeyboardBuffer, KeepsFifteenKeysInOrderAndDropsTheRest) {
  std::mt19937 random(15);
  for (int run = 0; run < 100; ++run) {
    KeyboardBuffer buffer;
    std::deque<std::string> model;
    int next_key = 0;
    for (int step = 0; step < 2000; ++step) {
      // Keys come in runs (a paste) and go one at a time.
      if (random() % 3 == 0) {
        for (unsigned n = random() % 40; n > 0; --n) {
          const std::string key = std::to_string(next_key++);
          const bool kept = model.size() < 15;
          if (kept) model.push_back(key);
          ASSERT_EQ(buffer.push(key), kept);
        }
      } else {
        const std::string expected = model.empty() ? "" : model.front();
        if (!model.empty()) model.pop_front();
        ASSERT_EQ(buffer.take(), expected);
      }
      ASSERT_EQ(buffer.size(), model.size());
      ASSERT_EQ(buffer.empty(), model.empty());
    }
    buffer.clear();
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.take(), "");
  }
}

}  // namespace
}  // namespace voltrix
