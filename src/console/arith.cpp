// The run-time error trap in force.
#include "console/arith.h"

#include <utility>

namespace voltrix {
namespace {
// The newest FaultHandler alive; each keeps the one it replaced.
FaultHandler* g_newest_handler = nullptr;
}  // namespace

FaultHandler::FaultHandler(std::function<void(const RuntimeFault&)> handle) : handle_(std::move(handle)), previous_(g_newest_handler) {
  g_newest_handler = this;
}

// Taken out of the chain wherever it stands, so that a trap that outlives a
// later one (a test's, made before the program's) leaves the chain whole.
FaultHandler::~FaultHandler() {
  FaultHandler** link = &g_newest_handler;
  while (*link != nullptr && *link != this) link = &(*link)->previous_;
  if (*link == this) *link = previous_;
}

void handle_fault(const RuntimeFault& fault) {
  if (g_newest_handler == nullptr || !g_newest_handler->handle_) throw fault;
  g_newest_handler->handle_(fault);
}

}  // namespace voltrix
