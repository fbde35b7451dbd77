// The practice problems' random numbers: SplitMix64, written here so that a
// problem drawn from a number is the same on every machine and with every
// standard library (whose distributions differ between implementations).
//
// Pure and small: a 64-bit state, each number one step of it. Nothing else in
// the program draws at random.
#pragma once

#include <cstdint>
#include <span>

namespace voltrix {

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  // The next number of the sequence: 0x9E3779B97F4A7C15 added to the state,
  // then mixed (Steele, Lea and Flood's finaliser).
  std::uint64_t next();

  // A whole number from 0 to n - 1 (n at least 1), each as likely: numbers
  // beyond the last whole multiple of n are drawn again.
  std::uint64_t below(std::uint64_t n);

  // A whole number from `least` to `most`, both included (least <= most).
  int between(int least, int most);

  // One of `items` (not empty), each as likely.
  template <typename T>
  const T& pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(below(items.size()))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace voltrix
