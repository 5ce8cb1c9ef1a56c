#pragma once
/// The sound mixer library, opened only when a sound device is wanted. Headless runs and tests never need it, and
/// not linking it keeps its many dependencies out of every start.

#include <string>

#include <SDL2/SDL_mixer.h>

namespace engine::audio {

struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;

    /// Opens the library and resolves every entry on the first call; later calls answer the same. nullptr, with
    /// the reason in `error`, when it is missing or lacks an entry.
    static const MixerLibrary* Open(std::string& error);
    /// The opened library. Only after `Open` succeeded (callers check the device is open first).
    static const MixerLibrary& Get();
};

} // namespace engine::audio
