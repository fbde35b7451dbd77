// The installed machine and its sleep.
#include "console/machine.h"

#include <cstdio>
#include <cstdlib>

namespace voltrix {
namespace {
// Machines nest like a stack: constructing one saves the current pointer in previous_ and takes
// its place, and destroying it puts that pointer back, so they must be destroyed in reverse order
// of construction.
Machine* g_installed_machine = nullptr;
}  // namespace

Machine::Machine(Platform& platform) : platform_(&platform), previous_(g_installed_machine) { g_installed_machine = this; }

Machine::~Machine() { g_installed_machine = previous_; }

void Machine::sleep_until(double until, bool for_key) { platform_->wait(until, for_key, screen, cursor); }

Machine* installed_machine() { return g_installed_machine; }

Machine& machine() {
  // Stops here rather than bind a reference to null; code that may run without a machine asks
  // installed_machine() or machine_installed() first.
  if (g_installed_machine == nullptr) {
    std::fputs("voltrix: no machine installed\n", stderr);
    std::abort();
  }
  return *g_installed_machine;
}

bool machine_installed() { return g_installed_machine != nullptr; }

}  // namespace voltrix
