// Tones and the music-string player.
//
// Tones go to the platform's sound queue in the order requested. A foreground
// tone or tune sleeps until it has sounded; a tune with MB returns at once and
// plays on while the program goes on. Refusals are queued by a rule of their
// own (sound_refusal). Serves nothing.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/platform.h"

namespace voltrix {

// Sounds `frequency` Hz for `ticks` clock ticks (fractions allowed).
// No screen of ours sounds a single tone (the refusals go by sound_refusal);
// it stays as a routine of the library the screens are written against.
void SOUND(double frequency, double ticks);

// Parses a music string into tones: T tempo, L length, O octave, ML/MN/MS
// articulation, MB/MF background or foreground, notes A-G (with # + - and a
// length), P pauses, N notes, X plays the next of `substrings`. Letters in
// either case, blanks ignored. `background` reports a final MB/MF state.
std::vector<Tone> parse_music(std::string_view music, std::initializer_list<std::string_view> substrings,
                              bool* background);

// Plays a music string; each X takes the next string of `substrings`.
// No screen of ours plays one (the refusal tune is parsed once and sounded by
// sound_refusal); it stays as a routine of the library the screens are
// written against.
void PLAY(std::string_view music, std::initializer_list<std::string_view> substrings = {});

// Sounds the refusal of a key (a field's chirp, a menu's tune): `tones` are
// queued behind the sound playing now, or dropped when another sound already
// waits behind that one. So however fast refused keys come (a paste, a held
// key), at most one refusal waits, and the sound deadline never lies further
// than the sound playing and one refusal. In the background it returns at
// once; otherwise it sleeps until the tones have sounded or a key waits, so
// that keys typed ahead are never held up.
void sound_refusal(const std::vector<Tone>& tones, bool background);

}  // namespace voltrix
