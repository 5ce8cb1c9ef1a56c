#pragma once
/// The static facade the rest of the game plays sounds through: a clip, a clip by resource path, and the throttled
/// tick of the flying reward tokens. Everything ends in `ON` of the application root's `CSound`; a missing clip, a
/// missing root or service, or a path that names no clip plays nothing and reports nothing (the engine's resource
/// loader logs a missing path once).

#include <string>

namespace engine::audio {
class AudioClip;
}

class SoundPlayer {
public:
    /// Game time in seconds of the last progress tick; 0 at start. Kept for the whole run.
    inline static float lastTime = 0;

    /// `ON` of the root's `CSound` with the three values; nothing when the clip or the root is missing.
    static void Play(engine::audio::AudioClip* clip, float volume, float delay);
    /// When the path has text: loads the clip at the path from the shipped resources and plays it as `Play`.
    static void PlayPath(const std::string& path, float volume, float delay);
    /// "Sounds/progress_sample" at volume 1, at most once per 0.035 s of game time however many ask for it.
    static void PlayProgressTick();
};
