#pragma once
/// The ears of the scene (one per object): its volume scales every sound, and pausing it holds the mixer and the
/// audio clock. Both are global switches, as there is one listener at a time.

#include "engine/core/Component.h"

namespace engine::audio {

class AudioListener : public Component {
public:
    /// 0..1 (clamped); default 1.
    static void SetVolume(float volume);
    /// The listener's volume.
    static float Volume();
    /// Holds every sound and the audio clock; `IsPlaying` answers go on as they were.
    static void SetPaused(bool paused);
    /// True while paused.
    static bool IsPaused();

    // --- engine use only ---
    static void ResetForTests();
};

} // namespace engine::audio
