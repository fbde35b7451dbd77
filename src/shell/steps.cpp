// Step boundaries and the key wait that keeps the clock running.
#include "shell/steps.h"

#include <limits>

#include "console/console.h"
#include "console/machine.h"

namespace voltrix {

void serve_clock() {
  // Without a machine (a batch run) there is no clock to serve.
  if (machine_installed()) machine().clock_event.serve();
}

Key wait_key_serving_clock() {
  Machine& m = machine();
  for (;;) {
    serve_clock();
    if (const std::optional<Key> key = poll_key()) return *key;
    double until = std::numeric_limits<double>::infinity();
    if (m.clock_event.state() == OneSecondEvent::State::On) {
      // A hair past the second, so that it has surely fallen due when we wake.
      until = m.platform().monotonic_seconds() + m.clock_event.seconds_to_next() + 1e-6;
    }
    m.sleep_until(until, true);
  }
}

}  // namespace voltrix
