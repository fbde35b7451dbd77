// The installed machine and its sleep.
#include "console/machine.h"

#include <cstdio>
#include <cstdlib>

namespace voltrix {
namespace {
Machine* g_current = nullptr;
}  // namespace

Machine::Machine(Platform& platform) : platform_(&platform), previous_(g_current) { g_current = this; }

Machine::~Machine() { g_current = previous_; }

void Machine::sleep_until(double until, bool for_key) { platform_->wait(until, for_key, screen, cursor); }

Machine* installed_machine() { return g_current; }

Machine& machine() {
  if (g_current == nullptr) {
    std::fputs("voltrix: no machine installed\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool machine_installed() { return g_current != nullptr; }

}  // namespace voltrix
