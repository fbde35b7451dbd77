// Noting the faults of a batch run.
#include "batch/fault_record.h"

#include <exception>

namespace voltrix {

// The handler runs inside the step runner's catch block, so the fault is the
// exception being handled.
FaultRecord::FaultRecord()
    : handler_([this] {
        try {
          throw;
        } catch (const std::exception& fault) {
          faults_.emplace_back(fault.what());
        }
      }) {}

FaultRecord::~FaultRecord() = default;

}  // namespace voltrix
