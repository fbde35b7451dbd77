// Long property hunts, kept out of the routine suite. A property test draws
// a routine number of random problems from a fixed seed, so the suite is
// quick and a finding is a change's, not luck's. In the environment:
//   VOLTRIX_HUNT=N       every property test draws N problems instead
//                        (10^6: minutes to hours a test)
//   VOLTRIX_HUNT_SEED=N  draws from seed N instead of the test's fixed one
// e.g. VOLTRIX_HUNT=1000000 VOLTRIX_HUNT_SEED=7 build/tests/test_app --gtest_filter='Truth.*'
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace voltrix::testing {

// A number from the environment, or `fallback` where it is not set (or empty).
inline unsigned long hunt_setting(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// Whether a hunt is on (VOLTRIX_HUNT set): it takes every value.
inline bool hunting() { return std::getenv("VOLTRIX_HUNT") != nullptr; }

// The share of its routine problems a property test draws:
// VOLTRIX_ROUTINE_SHARE=10 (the sanitizer tree's ctest sets it, where each
// problem costs five to seven times as much) draws one in ten; the normal tree
// draws them all (tests/CMakeLists.txt says why).
inline int routine_share_divisor() {
  static const int divisor = static_cast<int>(hunt_setting("VOLTRIX_ROUTINE_SHARE", 1));
  return divisor > 1 ? divisor : 1;
}

// How many problems to draw: `routine` in the suite (its share in the
// sanitizer tree), VOLTRIX_HUNT in a hunt.
inline int problem_count(int routine) {
  return static_cast<int>(hunt_setting("VOLTRIX_HUNT", static_cast<unsigned long>(routine / routine_share_divisor())));
}

// The values of a fixed sample a property test goes through: all of them, or
// every routine_share_divisor()-th in the sanitizer tree (unless hunting).
template <typename Value>
std::vector<Value> routine_share(std::vector<Value> all) {
  const auto step = static_cast<std::size_t>(routine_share_divisor());
  if (step == 1 || hunting()) return all;
  std::vector<Value> share;
  for (std::size_t i = 0; i < all.size(); i += step) share.push_back(all[i]);
  return share;
}

// The seed to draw from: the test's own, unless VOLTRIX_HUNT_SEED gives another.
inline std::uint32_t hunt_seed(std::uint32_t fixed) {
  return static_cast<std::uint32_t>(hunt_setting("VOLTRIX_HUNT_SEED", fixed));
}

}  // namespace voltrix::testing
