// The one-second event over the platform's local time of day.
#include "console/one_second_event.h"

#include <algorithm>

#include "console/machine.h"

namespace voltrix {

long long OneSecondEvent::current_second() const {
  const LocalTime now = machine().platform().local_time();
  // Days count too, so that midnight is a change like any other second.
  const long long day = now.year * 400LL + now.month * 32LL + now.day;
  return day * 86400LL + now.hour * 3600LL + now.minute * 60LL + now.second;
}

void OneSecondEvent::on() {
  if (state_ == State::Off) last_second_ = current_second();
  state_ = State::On;
}

void OneSecondEvent::hold() {
  if (state_ == State::Off) last_second_ = current_second();
  state_ = State::Held;
}

void OneSecondEvent::off() { state_ = State::Off; }

bool OneSecondEvent::due() const { return state_ == State::On && current_second() != last_second_; }

void OneSecondEvent::serve() {
  if (!due()) return;
  last_second_ = current_second();
  if (handler_) handler_();
}

double OneSecondEvent::seconds_to_next() const {
  const LocalTime now = machine().platform().local_time();
  return std::max(0.0, 1.0 - now.fraction);
}

}  // namespace voltrix
