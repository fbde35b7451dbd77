// The installed run-time error trap.
#include "console/arith.h"

namespace voltrix {
namespace {
std::function<void()>& fault_handler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void install_fault_handler(std::function<void()> handler) { fault_handler() = std::move(handler); }

void handle_fault() {
  if (!fault_handler()) throw;
  fault_handler()();
}

}  // namespace voltrix
