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

namespace voltrix::testing {

// A number from the environment, or `fallback` where it is not set (or empty).
inline unsigned long hunt_setting(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// How many problems to draw: `routine` in the suite, VOLTRIX_HUNT in a hunt.
inline int problem_count(int routine) { return static_cast<int>(hunt_setting("VOLTRIX_HUNT", routine)); }

// The seed to draw from: the test's own, unless VOLTRIX_HUNT_SEED gives another.
inline std::uint32_t hunt_seed(std::uint32_t fixed) {
  return static_cast<std::uint32_t>(hunt_setting("VOLTRIX_HUNT_SEED", fixed));
}

}  // namespace voltrix::testing
