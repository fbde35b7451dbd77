// What the fuzz targets share: a broken promise ends the run loudly, so that
// libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace voltrix::fuzz {

// Ends the process with `what` on stderr unless `holds`.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

}  // namespace voltrix::fuzz
