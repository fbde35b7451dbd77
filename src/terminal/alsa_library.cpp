// Loading the ALSA library on first use.
#include "terminal/alsa_library.h"

#include <dlfcn.h>

#include <optional>

namespace voltrix {
namespace {

// The routine `name` of `library` as a pointer of its own type; false when missing.
template <typename Routine>
bool find(void* library, const char* name, Routine& routine) {
  routine = reinterpret_cast<Routine>(dlsym(library, name));
  return routine != nullptr;
}

std::optional<AlsaLibrary> load() {
  // Kept loaded for the rest of the run: the sound thread may use it to the end.
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  AlsaLibrary alsa{};
  const bool found = find(library, "snd_lib_error_set_handler", alsa.lib_error_set_handler) &&
                     find(library, "snd_pcm_open", alsa.pcm_open) &&
                     find(library, "snd_pcm_nonblock", alsa.pcm_nonblock) &&
                     find(library, "snd_pcm_set_params", alsa.pcm_set_params) &&
                     find(library, "snd_pcm_writei", alsa.pcm_writei) &&
                     find(library, "snd_pcm_recover", alsa.pcm_recover) &&
                     find(library, "snd_pcm_drain", alsa.pcm_drain) &&
                     find(library, "snd_pcm_prepare", alsa.pcm_prepare) &&
                     find(library, "snd_pcm_drop", alsa.pcm_drop) && find(library, "snd_pcm_close", alsa.pcm_close);
  if (!found) {
    dlclose(library);
    return std::nullopt;
  }
  return alsa;
}

}  // namespace

const AlsaLibrary* alsa_library() {
  static const std::optional<AlsaLibrary> alsa = load();
  return alsa ? &*alsa : nullptr;
}

}  // namespace voltrix
