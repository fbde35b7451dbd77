// KEYREAD, the upper-case key read and the refusal tune.
#include "shell/keys.h"

#include "console/sound.h"
#include "shell/steps.h"

namespace voltrix {

int KEYREAD() { return wait_key_serving_clock().code(); }

Key read_key_in_upper_case() { return wait_key_serving_clock().upper_case(); }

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

}  // namespace voltrix
