// Noting the faults of a batch run.
#include "batch/fault_record.h"

#include <exception>

#include "console/arith.h"

namespace voltrix {

FaultRecord::FaultRecord() {
  // The handler runs inside the step runner's catch block, so the fault is
  // the exception being handled.
  install_fault_handler([this] {
    try {
      throw;
    } catch (const std::exception& fault) {
      faults_.emplace_back(fault.what());
    }
  });
}

FaultRecord::~FaultRecord() { install_fault_handler(nullptr); }

}  // namespace voltrix
