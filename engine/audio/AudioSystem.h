#pragma once
/// Sound bookkeeping (engine system, order 50) over SDL2_mixer's 32 channels. Windowed runs open a device; headless
/// runs, and runs where no device opens, keep exactly the same state without one, so what played is the same and
/// tests can see it (`Plays()`). The audio clock is the engine's unscaled clock minus the time audio was paused (by
/// `AudioListener::SetPaused` or the background pause); time scale has no effect.

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::audio {

class AudioClip;
class AudioSource;

/// One start of a sound, as `Plays()` lists it.
struct PlayRecord {
    std::string clip;
    /// Audio clock at the start.
    double time = 0;
    /// Source volume times one-shot scale (before the listener's volume).
    float volume = 1;
    bool oneShot = false;
    bool loop = false;
};

class AudioSystem : public EngineSystem {
public:
    static constexpr int ChannelCount = 32;
    /// The one audio system (registered at order 50).
    static AudioSystem& Get();

    bool Startup(const EngineConfig& config, std::string& error) override;
    void PollInput() override;
    void EngineWork() override;
    void Shutdown() override;
    void Reset() override;

    static bool IsDeviceOpen();
    /// Seconds of audio time.
    static double Clock();
    /// True while the listener or the background pause holds the mixer.
    static bool IsPaused();
    /// Every sound started since the run (or the test) began, in order.
    static const std::vector<PlayRecord>& Plays();
    /// Channels not playing anything now.
    static int FreeChannels();

    // --- engine use only: the channels of sources ---
    /// Starts `clip` on a free channel for `owner`; -1 when none is free.
    static int Start(AudioSource* owner, AudioClip& clip, float volume, bool loop, bool oneShot);
    /// Stops `channel` when it still plays `owner`'s clip (not one of its one-shots).
    static void StopChannel(int channel, const AudioSource* owner);
    /// Stops every channel of `owner` (its clip and its one-shots).
    static void StopOwner(const AudioSource* owner);
    /// Pauses or resumes `channel` when it still plays `owner`'s clip.
    static void PauseChannel(int channel, const AudioSource* owner, bool paused);
    /// Channel volumes follow a change of the source or the listener.
    static void RefreshVolumes();
    /// The listener's pause switch.
    static void SetListenerPaused(bool paused);

private:
    AudioSystem() = default;
};

} // namespace engine::audio
