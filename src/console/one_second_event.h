// The one-second event: a handler that runs once a second between the steps of
// the program, never inside a toolkit, value or effect routine.
//
// Seconds are those of the local time of day. A second that falls due while
// the event is on or held is noted; `serve` runs the handler once for however
// many seconds were noted. Off drops them.
#pragma once

#include <functional>

namespace voltrix {

class OneSecondEvent {
 public:
  enum class State { Off, On, Held };

  // Registers the handler (replacing any earlier one); changes no state.
  void set_handler(std::function<void()> handler) { handler_ = std::move(handler); }

  // Switches the event on. From off, counting starts now (the first run is a
  // second away); from held, a second noted meanwhile runs at the next serve.
  void on();
  // Stops running the handler but keeps noting seconds.
  void hold();
  // Stops the event; seconds are dropped.
  void off();

  State state() const { return state_; }

  // Runs the handler once when the event is on and a second fell due since the
  // handler last ran (or since the event came on). Called at step boundaries.
  void serve();

  // True when the event is on and a run is due now.
  bool due() const;

  // Seconds until the next second falls due (for waits that must wake for it).
  double seconds_to_next() const;

 private:
  long long current_second() const;

  State state_ = State::Off;
  std::function<void()> handler_;
  long long last_second_ = 0;
};

}  // namespace voltrix
