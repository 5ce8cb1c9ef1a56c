/*
 * Opens SDL2_mixer at run time and fills a table of function pointers from it. Open does the work
 * once and stores the outcome in a static Loaded; Get returns the same table without checking that
 * outcome, so its pointers may be used only after Open has succeeded.
 */
#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace engine::audio {

namespace {

struct Loaded {
    bool tried = false;
    bool ok = false;
    std::string error;
    MixerLibrary library;
};

Loaded& State() {
    static Loaded state;
    return state;
}

// The slot's own type drives the cast, so each entry gets the signature declared in SDL_mixer.h.
template <class F>
bool Resolve(void* handle, const char* name, F& slot, std::string& error) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (slot == nullptr) error = std::string("missing ") + name;
    return slot != nullptr;
}

} // namespace

const MixerLibrary* MixerLibrary::Open(std::string& error) {
    Loaded& s = State();
    if (!s.tried) {
        // Set before the attempt, so a failure is remembered and not tried again.
        s.tried = true;
        // The library stays open for the rest of the run: chunks and the device live in it.
        void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = dlerror();
            s.error = reason != nullptr ? reason : "libSDL2_mixer-2.0.so.0 cannot be opened";
        } else {
            MixerLibrary& m = s.library;
            // The chain stops at the first missing entry: the error names that one, and the slots
            // after it stay null.
            s.ok = Resolve(handle, "Mix_OpenAudio", m.OpenAudio, s.error) &&
                   Resolve(handle, "Mix_CloseAudio", m.CloseAudio, s.error) &&
                   Resolve(handle, "Mix_AllocateChannels", m.AllocateChannels, s.error) &&
                   Resolve(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW, s.error) &&
                   Resolve(handle, "Mix_QuickLoad_RAW", m.QuickLoad_RAW, s.error) &&
                   Resolve(handle, "Mix_FreeChunk", m.FreeChunk, s.error) &&
                   Resolve(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed, s.error) &&
                   Resolve(handle, "Mix_HaltChannel", m.HaltChannel, s.error) &&
                   Resolve(handle, "Mix_Pause", m.Pause, s.error) &&
                   Resolve(handle, "Mix_Resume", m.Resume, s.error) &&
                   Resolve(handle, "Mix_Volume", m.Volume, s.error);
        }
    }
    // Written on every failed call, not only the first.
    if (!s.ok) error = s.error;
    return s.ok ? &s.library : nullptr;
}

const MixerLibrary& MixerLibrary::Get() { return State().library; }

} // namespace engine::audio
