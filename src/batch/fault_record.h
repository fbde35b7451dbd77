// The fault handler of a batch run: faults are noted, never shown.
//
// The screens' handler (ERRORTRAP) writes the error line and waits a second; a
// batch run has no screen, so while a FaultRecord lives the step runner's
// faults (division by zero, overflow, underflow) are noted here instead, in
// order, and the value that faulted becomes unknown as on the screen.
#pragma once

#include <string>
#include <vector>

#include "console/arith.h"

namespace voltrix {

class FaultRecord {
 public:
  // Puts the recording handler in force; the destructor puts back the one it replaced.
  FaultRecord();
  ~FaultRecord();
  FaultRecord(const FaultRecord&) = delete;
  FaultRecord& operator=(const FaultRecord&) = delete;

  // What each fault was ("division by zero", "overflow"), in the order met.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::vector<std::string> faults_;
  FaultHandler handler_;
};

}  // namespace voltrix
