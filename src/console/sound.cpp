// The tone queue and the music-string parser.
#include "console/sound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "console/machine.h"
#include "console/ticks.h"

namespace voltrix {
namespace {

// Queues tones after those already sounding; returns when they end.
double queue_tones(const std::vector<Tone>& tones) {
  Machine& m = machine();
  const double now = m.platform().monotonic_seconds();
  // A deadline already past counts as silence, so the tones start now; otherwise they start where
  // the queued sound ends. With the deadline at 10.0 and now 9.0, a half-second tone starts at
  // 10.0 and moves the deadline to 10.5.
  const double start = std::max(now, m.sound_busy_until);
  double end = start;
  for (const Tone& tone : tones) end += tone.seconds;
  m.sound_busy_until = end;
  // sound_refusal compares this start with the clock to tell whether the newest sound is still
  // waiting its turn.
  m.sound_last_starts = start;
  m.platform().play(tones);
  return end;
}

// The loop is needed because a platform wait may return early, on a resize for instance.
void sleep_until_sounded(double end) {
  Machine& m = machine();
  while (m.platform().monotonic_seconds() < end) m.sleep_until(end, false);
}

// Reads an unsigned number at `pos`; returns `fallback` when there is none.
int read_number(std::string_view text, std::size_t& pos, int fallback) {
  if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return fallback;
  int value = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    // The cap keeps a long run of digits from overflowing int, while the loop still steps past all
    // of them so that none is read as a command.
    value = std::min(value * 10 + (text[pos] - '0'), 100000);
    ++pos;
  }
  return value;
}

// Counts the dots at `pos` and steps past them.
int read_dots(std::string_view text, std::size_t& pos) {
  int dots = 0;
  while (pos < text.size() && text[pos] == '.') ++dots, ++pos;
  return dots;
}

// One state serves a whole tune: parse_into passes it by reference into X substrings, so a tempo
// or octave set there stays in force afterwards.
struct MusicState {
  int tempo = 120;
  int length = 4;
  int octave = 4;
  double articulation = 7.0 / 8.0;  // MN
  bool background = false;
};

// Semitones count from C, and 33 places 440 Hz at octave 2, semitone 9 (24 + 9). A semitone of -1
// or 12 simply runs into the neighbouring octave.
double note_frequency(int octave, int semitone) {
  return 440.0 * std::pow(2.0, (12.0 * octave + semitone - 33.0) / 12.0);
}

// A whole note lasts 240 / tempo seconds. At tempo 120 a quarter note takes 0.5 s: 0.4375 s of
// tone at 7/8, then 0.0625 s of rest. The floor of 1 guards the division, since a length written
// on a note or pause isn't clamped by the L command.
void add_note(std::vector<Tone>& tones, const MusicState& state, double frequency, int length, int dots) {
  double seconds = (240.0 / state.tempo) / std::max(1, length);
  // As the dialect's player counts them: every dot makes the note half as long again.
  for (int d = 0; d < dots; ++d) seconds *= 1.5;
  // A pause is one silent tone of full length; articulation would only split it into two rests.
  if (frequency <= 0.0) {
    tones.push_back({0.0, seconds});
    return;
  }
  const double sounding = seconds * state.articulation;
  tones.push_back({frequency, sounding});
  if (sounding < seconds) tones.push_back({0.0, seconds - sounding});
}

void parse_into(std::vector<Tone>& tones, MusicState& state, std::string_view written,
                std::vector<std::string_view>& substrings, int depth) {
  static constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  // Blanks mean nothing anywhere, also between a command and its argument
  // ("M B", "C #", "T 120").
  std::string compact;
  for (const char c : written) {
    if (c != ' ') compact += c;
  }
  const std::string_view music = compact;
  std::size_t pos = 0;
  while (pos < music.size()) {
    const char command = static_cast<char>(std::toupper(static_cast<unsigned char>(music[pos++])));
    switch (command) {
      // For T, L and O a missing number keeps the current value, and one out of range is clamped:
      // T10 gives 32.
      case 'T': state.tempo = std::clamp(read_number(music, pos, state.tempo), 32, 255); break;
      case 'L': state.length = std::clamp(read_number(music, pos, state.length), 1, 64); break;
      case 'O': state.octave = std::clamp(read_number(music, pos, state.octave), 0, 6); break;
      case '>': state.octave = std::min(state.octave + 1, 6); break;
      case '<': state.octave = std::max(state.octave - 1, 0); break;
      case 'M': {
        if (pos >= music.size()) break;
        const char mode = static_cast<char>(std::toupper(static_cast<unsigned char>(music[pos++])));
        if (mode == 'L') state.articulation = 1.0;
        if (mode == 'N') state.articulation = 7.0 / 8.0;
        if (mode == 'S') state.articulation = 3.0 / 4.0;
        if (mode == 'B') state.background = true;
        if (mode == 'F') state.background = false;
        break;
      }
      case 'P': {
        // The length must be read before the dots, because both advance the same position.
        const int length = read_number(music, pos, state.length);
        add_note(tones, state, 0.0, length, read_dots(music, pos));
        break;
      }
      case 'N': {
        const int number = read_number(music, pos, 0);
        // N counts semitones from 1 at the C of octave 0, whatever the current octave, so N34 is
        // 440 Hz; N0 is a rest.
        add_note(tones, state, number == 0 ? 0.0 : note_frequency(0, number - 1), state.length, 0);
        break;
      }
      case 'X': {
        // The substring is removed before the recursion, so an X inside it takes the following
        // one. The depth limit bounds the nesting; an X beyond it, or with no substrings left,
        // does nothing.
        if (!substrings.empty() && depth < 8) {
          const std::string_view sub = substrings.front();
          substrings.erase(substrings.begin());
          parse_into(tones, state, sub, substrings, depth + 1);
        }
        break;
      }
      default:
        if (command >= 'A' && command <= 'G') {
          int semitone = kSemitones[command - 'A'];
          // The accidental comes before the length, as in C#8. It shifts the semitone without
          // touching the octave, so C- at octave 4 sounds as the B of octave 3.
          if (pos < music.size() && (music[pos] == '#' || music[pos] == '+')) ++semitone, ++pos;
          else if (pos < music.size() && music[pos] == '-') --semitone, ++pos;
          const int length = read_number(music, pos, state.length);
          add_note(tones, state, note_frequency(state.octave, semitone), length, read_dots(music, pos));
        }
        break;  // anything unknown is ignored
    }
  }
}

}  // namespace

void SOUND(double frequency, double ticks) {
  if (ticks <= 0) return;
  sleep_until_sounded(queue_tones({Tone{frequency, ticks / kTicksPerSecond}}));
}

std::vector<Tone> parse_music(std::string_view music, std::initializer_list<std::string_view> substrings,
                              bool* background) {
  std::vector<Tone> tones;
  MusicState state;
  std::vector<std::string_view> rest(substrings);
  parse_into(tones, state, music, rest, 0);
  // The last MB or MF decides for the whole tune, wherever it stands in the string.
  if (background != nullptr) *background = state.background;
  return tones;
}

void sound_refusal(const std::vector<Tone>& tones, bool background) {
  Machine& m = machine();
  // A last start still ahead of the clock means a sound is already waiting, so this one is
  // dropped. With a tune ending at 10.0, a refusal at 9.0 is queued to start at 10.0 and another
  // at 9.5 is dropped.
  if (tones.empty() || m.sound_last_starts > m.platform().monotonic_seconds()) return;
  const double end = queue_tones(tones);
  // Once: it returns when the sound has ended or a key waits, and either way
  // the program goes on (the rest sounds behind the keys typed ahead).
  if (!background) m.sleep_until(end, true);
}

void PLAY(std::string_view music, std::initializer_list<std::string_view> substrings) {
  bool background = false;
  const std::vector<Tone> tones = parse_music(music, substrings, &background);
  // Leaving here keeps a string without notes from marking a start in the queue, which could make
  // sound_refusal drop a refusal.
  if (tones.empty()) return;
  const double end = queue_tones(tones);
  if (!background) sleep_until_sounded(end);
}

}  // namespace voltrix
