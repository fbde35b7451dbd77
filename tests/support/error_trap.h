// The program's error trap as the screen tests see it: the line it writes,
// and a trap that counts the faults it shows.
#pragma once

#include <string>

#include "shell/notices.h"
#include "console/arith.h"

namespace voltrix::testing {

// ERRORTRAP's line on row 25, columns 14-67.
inline const std::string kErrorLine = " You have created an ERROR!  Please enter data again. ";

// ERRORTRAP, counting every fault it shows, in force for the object's life.
class CountingErrorTrap {
 public:
  CountingErrorTrap() = default;
  CountingErrorTrap(const CountingErrorTrap&) = delete;
  CountingErrorTrap& operator=(const CountingErrorTrap&) = delete;

  // The faults shown so far.
  int count() const { return count_; }

 private:
  int count_ = 0;
  FaultHandler handler_{[this] {
    ++count_;
    ERRORTRAP();
  }};
};

}  // namespace voltrix::testing
