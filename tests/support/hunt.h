// Long property hunts, kept out of the routine suite. A property test draws
// a routine number of random problems from a fixed seed, so the suite is
// quick and a finding is a change's, not luck's. In the environment:
//   VOLTRIX_HUNT=1       every property test draws its hunt number instead
//                        (about 10^6 problems: minutes to hours a test)
//   VOLTRIX_HUNT_SEED=N  draws from seed N instead of the test's fixed one
// e.g. VOLTRIX_HUNT=1 VOLTRIX_HUNT_SEED=7 build/tests/test_app --gtest_filter='Truth.*'
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace voltrix::testing {

// VOLTRIX_HUNT set, and neither empty nor 0.
inline bool hunting() {
  const char* hunt = std::getenv("VOLTRIX_HUNT");
  return hunt != nullptr && *hunt != '\0' && std::string(hunt) != "0";
}

// How many problems to draw: `routine` in the suite, `hunt` in a hunt.
inline int problem_count(int routine, int hunt) { return hunting() ? hunt : routine; }

// The seed to draw from: the test's own, unless VOLTRIX_HUNT_SEED gives another.
inline std::uint32_t hunt_seed(std::uint32_t fixed) {
  const char* seed = std::getenv("VOLTRIX_HUNT_SEED");
  return seed != nullptr && *seed != '\0' ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : fixed;
}

}  // namespace voltrix::testing
