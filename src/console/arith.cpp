// The run-time error trap in force.
#include "console/arith.h"

#include <utility>

namespace voltrix {
namespace {
// The newest FaultHandler alive; each keeps the one it replaced.
FaultHandler* g_current = nullptr;
}  // namespace

FaultHandler::FaultHandler(std::function<void()> handle) : handle_(std::move(handle)), previous_(g_current) {
  g_current = this;
}

// Taken out of the chain wherever it stands, so that a trap that outlives a
// later one (a test's, made before the program's) leaves the chain whole.
FaultHandler::~FaultHandler() {
  FaultHandler** link = &g_current;
  while (*link != nullptr && *link != this) link = &(*link)->previous_;
  if (*link == this) *link = previous_;
}

void handle_fault() {
  if (g_current == nullptr || !g_current->handle_) throw;
  g_current->handle_();
}

}  // namespace voltrix
