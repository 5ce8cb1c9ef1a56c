/*
 * Keeps a table of who plays on which channel and until when, and mirrors it to the mixer when a
 * device is open. Start claims a slot and computes its end on the audio clock; EngineWork, and
 * Start itself, free slots whose end has passed. Since the clock and not the mixer decides when a
 * sound is over, the table develops alike with and without a device. Three separate holds exist,
 * by source, listener and background, and a channel is resumed in the mixer only when none of them
 * remains.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace engine::audio {

namespace {
// The index in the table is also the mixer's channel number. A default-constructed Channel is a
// free one.
struct Channel {
    bool busy = false;
    AudioSource* owner = nullptr;
    bool oneShot = false;
    bool paused = false;
    // A one-shot's own scale; 1 for a source's main clip.
    float scale = 1;
    double end = 0;  // audio clock at which it falls silent
    // Audio clock when the source was paused; used to move `end` on at resume.
    double pausedAt = 0;
};

struct AudioState {
    bool device = false;
    std::array<Channel, AudioSystem::ChannelCount> channels{};
    // Seconds of unscaled time that the audio clock has left out.
    double pausedTotal = 0;
    bool listenerPaused = false;
    bool backgroundPaused = false;
    double backgroundSince = 0;
    std::vector<PlayRecord> plays;
};
AudioState& A() {
    // Never freed: sources and clips in cached templates go away during static destruction and still ask here.
    static AudioState* state = new AudioState;
    return *state;
}

[[maybe_unused]] const bool g_registered = [] {
    Engine::AddSystem(&AudioSystem::Get(), 50);
    platform::Application::AddPauseListener([](bool paused) {
        AudioState& a = A();
        if (paused) {
            a.backgroundPaused = true;
            a.backgroundSince = Engine::RealTimeNow();
            if (a.device) MixerLibrary::Get().Pause(-1);
        } else if (a.backgroundPaused) {
            // A resume with no pause before it changes nothing.
            a.backgroundPaused = false;
            // The frame after the pause carries the whole gap in its unscaled time: audio time skips it.
            a.pausedTotal += std::max(0.0, Engine::RealTimeNow() - a.backgroundSince);
            for (int i = 0; i < AudioSystem::ChannelCount; ++i)
                if (a.device && !a.channels[static_cast<std::size_t>(i)].paused && !a.listenerPaused) MixerLibrary::Get().Resume(i);
        }
    });
    return true;
}();

int Volume128(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Multiplies source volume, one-shot scale and listener volume: 0.5 * 0.5 * 0.8 = 0.2, which
// Volume128 rounds from 25.6 to 26. One-shot scales are not limited on the way in, so the product
// is clamped.
float ChannelVolume(const Channel& c) {
    if (!c.owner) return 0;
    const float source = c.owner->Mute() ? 0.0f : c.owner->Volume();
    return std::clamp(source * c.scale * AudioListener::Volume(), 0.0f, 1.0f);
}

// Resetting the whole slot also drops the owner, so later lookups by that source no longer match
// it.
void Free(int i) {
    Channel& c = A().channels[static_cast<std::size_t>(i)];
    if (c.busy && A().device) MixerLibrary::Get().HaltChannel(i);
    c = Channel{};
}
} // namespace

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

// Returns true on every path: a run without sound is no startup failure. Each failing step undoes
// the SDL audio subsystem started before it.
bool AudioSystem::Startup(const EngineConfig& config, std::string&) {
    AudioState& a = A();
    if (config.headless || a.device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no device (") + SDL_GetError() + "); sounds are kept silent");
        return true;
    }
    std::string missing;
    const MixerLibrary* mixer = MixerLibrary::Open(missing);
    if (mixer == nullptr) {
        Log::Warning("audio: no mixer library (" + missing + "); sounds are kept silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return true;
    }
    if (mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no device (") + SDL_GetError() + "); sounds are kept silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return true;
    }
    mixer->AllocateChannels(ChannelCount);
    // Set only after everything has opened; the other methods test it before they use
    // MixerLibrary::Get().
    a.device = true;
    return true;
}

void AudioSystem::PollInput() {
    AudioState& a = A();
    // While the listener holds the mixer, audio time stands still.
    if (a.listenerPaused) a.pausedTotal += Time::UnscaledDeltaTime();
}

void AudioSystem::EngineWork() {
    AudioState& a = A();
    const double now = Clock();
    for (int i = 0; i < ChannelCount; ++i) {
        Channel& c = a.channels[static_cast<std::size_t>(i)];
        // Paused channels are passed over because their `end` is not moved until they resume. The
        // nanosecond of tolerance matches AudioSource::IsPlaying.
        if (c.busy && !c.paused && c.end <= now + 1e-9) Free(i);
    }
}

void AudioSystem::Shutdown() {
    AudioState& a = A();
    if (!a.device) return;
    // The order matters: channels stop before their chunks are freed, and `device` is cleared last
    // because AudioClip::FreeChunk calls the mixer only while it is set.
    MixerLibrary::Get().HaltChannel(-1);
    AudioClip::FreeAllChunks();
    MixerLibrary::Get().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a.device = false;
}

// Clears the table, the clock offset and the play list but leaves the device open.
void AudioSystem::Reset() {
    AudioState& a = A();
    for (int i = 0; i < ChannelCount; ++i) Free(i);
    a.pausedTotal = 0;
    a.listenerPaused = false;
    a.backgroundPaused = false;
    a.plays.clear();
    AudioListener::ResetForTests();
}

bool AudioSystem::IsDeviceOpen() { return A().device; }
// With 30 seconds of unscaled time and 4 of them paused, the answer is 26.
double AudioSystem::Clock() { return Time::UnscaledTime() - A().pausedTotal; }
bool AudioSystem::IsPaused() { return A().listenerPaused || A().backgroundPaused; }
const std::vector<PlayRecord>& AudioSystem::Plays() { return A().plays; }

int AudioSystem::FreeChannels() {
    int n = 0;
    // A sound past its end counts as busy until EngineWork or Start frees it.
    for (const Channel& c : A().channels) n += c.busy ? 0 : 1;
    return n;
}

int AudioSystem::Start(AudioSource* owner, AudioClip& clip, float volume, bool loop, bool oneShot) {
    AudioState& a = A();
    // Sounds that ended by the clock free their channel now, not only at the next bookkeeping.
    const double now = Clock();
    for (int i = 0; i < ChannelCount; ++i) {
        Channel& c = a.channels[static_cast<std::size_t>(i)];
        if (c.busy && !c.paused && c.end <= now + 1e-9) Free(i);
    }
    int channel = -1;
    for (int i = 0; i < ChannelCount && channel < 0; ++i)
        if (!a.channels[static_cast<std::size_t>(i)].busy) channel = i;
    // Leaves before the record is added, so a dropped sound does not appear in Plays().
    if (channel < 0) return -1;
    Channel& c = a.channels[static_cast<std::size_t>(channel)];
    c.busy = true;
    c.owner = owner;
    c.oneShot = oneShot;
    // ChannelVolume reads the source's volume live, so storing it here for a main clip would apply
    // it twice.
    c.scale = oneShot ? volume : 1.0f;
    // An infinite end keeps a loop from ever being freed by the clock.
    c.end = loop ? std::numeric_limits<double>::infinity() : now + clip.Length();
    a.plays.push_back(PlayRecord{clip.Name(), now, owner ? (owner->Mute() ? 0.0f : owner->Volume()) * c.scale : volume,
                                 oneShot, loop});
    if (a.device) {
        // If the chunk cannot be loaded, the slot stays taken until its end all the same.
        if (Mix_Chunk* chunk = clip.Chunk()) {
            // Set before playing, as a mixer channel keeps the volume of its previous sound.
            MixerLibrary::Get().Volume(channel, Volume128(ChannelVolume(c)));
            MixerLibrary::Get().PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1);
            // An earlier Pause(-1) does not hold a sound started after it, so this one is paused
            // by itself.
            if (a.listenerPaused || a.backgroundPaused) MixerLibrary::Get().Pause(channel);
        }
    }
    return channel;
}

namespace {
// Guards against stale numbers: a source may keep the index of a channel that has since passed to
// another sound. It also rejects the -1 of a source that got no channel.
bool PlaysClipOf(int channel, const AudioSource* owner) {
    if (channel < 0 || channel >= AudioSystem::ChannelCount) return false;
    const Channel& c = A().channels[static_cast<std::size_t>(channel)];
    return c.busy && c.owner == owner && !c.oneShot;
}
} // namespace

void AudioSystem::StopChannel(int channel, const AudioSource* owner) {
    if (PlaysClipOf(channel, owner)) Free(channel);
}

void AudioSystem::StopOwner(const AudioSource* owner) {
    for (int i = 0; i < ChannelCount; ++i)
        if (A().channels[static_cast<std::size_t>(i)].owner == owner) Free(i);
}

void AudioSystem::PauseChannel(int channel, const AudioSource* owner, bool paused) {
    if (!PlaysClipOf(channel, owner)) return;
    AudioState& a = A();
    Channel& c = a.channels[static_cast<std::size_t>(channel)];
    if (!c.busy || c.paused == paused) return;
    c.paused = paused;
    if (paused) {
        c.pausedAt = Clock();
    } else {
        // An end of 20, paused at 12 and resumed at 15, becomes 23. Both readings are audio time,
        // so listener pauses in between are not counted again.
        c.end += Clock() - c.pausedAt;
    }
    if (a.device) {
        // If the listener or the background still holds the mixer, a resume only clears the flag,
        // and the channel is resumed when that hold ends.
        if (paused) MixerLibrary::Get().Pause(channel);
        else if (!a.listenerPaused && !a.backgroundPaused) MixerLibrary::Get().Resume(channel);
    }
}

void AudioSystem::RefreshVolumes() {
    AudioState& a = A();
    if (!a.device) return;
    for (int i = 0; i < ChannelCount; ++i) {
        const Channel& c = a.channels[static_cast<std::size_t>(i)];
        if (c.busy) MixerLibrary::Get().Volume(i, Volume128(ChannelVolume(c)));
    }
}

void AudioSystem::SetListenerPaused(bool paused) {
    AudioState& a = A();
    if (a.listenerPaused == paused) return;
    // Set before the device test, because PollInput stops the clock by this flag in headless runs
    // too.
    a.listenerPaused = paused;
    if (!a.device) return;
    if (paused) {
        MixerLibrary::Get().Pause(-1);
        return;
    }
    // Resumed one by one, so that channels paused by their own source stay held.
    for (int i = 0; i < ChannelCount; ++i)
        if (!a.channels[static_cast<std::size_t>(i)].paused && !a.backgroundPaused) MixerLibrary::Get().Resume(i);
}

} // namespace engine::audio
