// KEYREAD, the upper-case key read and the refusal tune.
#include "shell/keys.h"

#include "console/machine.h"
#include "console/sound.h"
#include "shell/steps.h"

namespace voltrix {
namespace {

// The next key, which takes away a reason standing on the bottom row.
Key next_key() {
  const Key key = wait_key_serving_clock();
  end_reason();
  return key;
}

}  // namespace

Key KEYREAD() { return next_key(); }

Key read_key_in_upper_case() { return next_key().upper_case(); }

void REFUSETUNE() {
  // Read once: a storm of refused keys plays the same two notes each time.
  struct Tune {
    std::vector<Tone> tones;
    bool background = false;
  };
  static const Tune tune = [] {
    Tune parsed;
    parsed.tones = parse_music("L32 MB T120 ML o3x", {"gc"}, &parsed.background);
    return parsed;
  }();
  sound_refusal(tune.tones, tune.background);
}

void refuse_choice(Cp437Text reason, BottomRowUse use) {
  REFUSETUNE();
  if (machine().platform().silent()) show_reason(reason, use);
}

}  // namespace voltrix
