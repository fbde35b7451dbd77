// The ALSA library, loaded when sound starts rather than with the program,
// so that a process that plays nothing (voltrix solve, --help) never loads it.
//
// The routines the sound output uses, looked up in libasound.so.2 the first
// time they are asked for; thread-safe, loaded once. The headers give the
// types only: the program is not linked against the library.
#pragma once

#include <alsa/asoundlib.h>

namespace voltrix {

struct AlsaLibrary {
  decltype(&snd_lib_error_set_handler) lib_error_set_handler;
  decltype(&snd_pcm_open) pcm_open;
  decltype(&snd_pcm_nonblock) pcm_nonblock;
  decltype(&snd_pcm_set_params) pcm_set_params;
  decltype(&snd_pcm_writei) pcm_writei;
  decltype(&snd_pcm_recover) pcm_recover;
  decltype(&snd_pcm_drain) pcm_drain;
  decltype(&snd_pcm_prepare) pcm_prepare;
  decltype(&snd_pcm_drop) pcm_drop;
  decltype(&snd_pcm_close) pcm_close;
};

// The library's routines; nothing where it cannot be loaded (not installed,
// or one that lacks a routine), which the sound output takes as no device.
const AlsaLibrary* alsa_library();

}  // namespace voltrix
