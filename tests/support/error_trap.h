// The program's error trap as the screen tests see it: the line it writes,
// and a trap that counts the faults it shows.
#pragma once

#include <string>

#include "shell/notices.h"
#include "console/arith.h"

namespace voltrix::testing {

// ERRORTRAP's line on row 25, columns 14-67.
inline const std::string kErrorLine = " You have created an ERROR!  Please enter data again. ";

// Installs ERRORTRAP, counting every fault it shows, for the object's life;
// leaves no handler behind.
class CountingErrorTrap {
 public:
  CountingErrorTrap() {
    install_fault_handler([this] {
      ++count_;
      ERRORTRAP();
    });
  }
  ~CountingErrorTrap() { install_fault_handler(nullptr); }
  CountingErrorTrap(const CountingErrorTrap&) = delete;
  CountingErrorTrap& operator=(const CountingErrorTrap&) = delete;

  // The faults shown so far.
  int count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace voltrix::testing
