// KEYREAD, the upper-case key read and the refusal tune.
#include "shell/keys.h"

#include <cctype>

#include "console/sound.h"
#include "shell/steps.h"

namespace voltrix {

int KEYREAD() {
  const std::string key = wait_key_serving_clock();
  return static_cast<unsigned char>(key.back());
}

std::string read_key_in_upper_case() {
  std::string key = wait_key_serving_clock();
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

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
