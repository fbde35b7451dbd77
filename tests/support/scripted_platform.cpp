// Keys from a script and a virtual clock.
#include "support/scripted_platform.h"

#include <cmath>
#include <limits>

namespace voltrix {

// local_base_ is the offset from the virtual clock to the time of day. Taking now_ off makes the
// sum 36000 seconds whatever now_ starts at; three virtual seconds later it is 10:00:03.
ScriptedPlatform::ScriptedPlatform() {
  // 10:00:00.0 local time at the start.
  local_base_ = 10 * 3600.0 - now_;
}

ScriptedPlatform& ScriptedPlatform::type(std::string_view keys) { return press(testing::keys(keys)); }

ScriptedPlatform& ScriptedPlatform::press(Key key) {
  script_.push_back(Item{false, key});
  return *this;
}

ScriptedPlatform& ScriptedPlatform::press(const std::vector<Key>& keys) {
  for (const Key key : keys) press(key);
  return *this;
}

ScriptedPlatform& ScriptedPlatform::pause(double seconds) {
  Item item;
  item.is_pause = true;
  item.seconds = seconds;
  script_.push_back(item);
  return *this;
}

void ScriptedPlatform::set_local_time(const LocalTime& time) {
  year_ = time.year;
  month_ = time.month;
  day_ = time.day;
  // Only the offset changes. now_ stays, so running pauses and deadlines are not disturbed.
  local_base_ = time.seconds_since_midnight() - now_;
}

LocalTime ScriptedPlatform::local_time() {
  double seconds = local_base_ + now_;
  // The virtual date does not advance; the time of day wraps at midnight.
  seconds = std::fmod(seconds, 86400.0);
  // fmod keeps the sign of its argument: -1 becomes 86399, the last second of the day.
  if (seconds < 0) seconds += 86400.0;
  LocalTime t;
  t.year = year_;
  t.month = month_;
  t.day = day_;
  const double whole = std::floor(seconds);
  const auto s = static_cast<long long>(whole);
  t.hour = static_cast<int>(s / 3600);
  t.minute = static_cast<int>(s / 60 % 60);
  t.second = static_cast<int>(s % 60);
  t.fraction = seconds - whole;
  return t;
}

// A pause starts to run when it is first met at the head of the script, not when it was scripted:
// pause(3.0) first met at 100 ends at 103. Finished pauses are dropped here; a due key stays for
// poll_key to take.
bool ScriptedPlatform::key_due() {
  while (!script_.empty() && script_.front().is_pause) {
    Item& pause = script_.front();
    if (!pause.started) {
      pause.started = true;
      pause.until = now_ + pause.seconds;
    }
    if (now_ < pause.until) return false;
    script_.pop_front();
  }
  return !script_.empty();
}

std::optional<Key> ScriptedPlatform::poll_key() {
  if (!key_due()) return std::nullopt;
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

void ScriptedPlatform::wait(double until, bool for_key, const CellMemory&, const CursorState&) {
  ++waits_;
  if (for_key) {
    if (key_due()) return;
    // This test follows key_due(), which may just have dropped the last pause. Past it the head is
    // a pause already started, so its `until` is set.
    if (script_.empty()) throw ScriptExhausted();
    // A pause is running at the head: time moves to its end or to `until`.
    until = std::min(until, script_.front().until);
  }
  // With no finite end to the wait, virtual time could never reach it.
  if (!std::isfinite(until)) throw ScriptExhausted();
  if (until > now_) now_ = until;
}

void ScriptedPlatform::play(const std::vector<Tone>& tones) { tones_.insert(tones_.end(), tones.begin(), tones.end()); }

}  // namespace voltrix
