#include "framework/sound/SoundPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/sound/CSound.h"

namespace {

// The tick's clock lives for the whole run; only a test's fresh world (whose game time starts again) forgets it.
class SoundPlayerRunState final : public engine::EngineSystem {
public:
    void Reset() override { SoundPlayer::lastTime = 0.0f; }
};
SoundPlayerRunState g_runStateSystem;
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);

} // namespace

void SoundPlayer::Play(engine::audio::AudioClip* clip, float volume, float delay) {
    if (!clip) return;
    ApplicationBehaviour* root = ApplicationBehaviourBase::Get();
    if (!root) return;
    if (CSound* sound = root->Sound.Get()) sound->ON(clip, volume, delay);
}

void SoundPlayer::PlayPath(const std::string& path, float volume, float delay) {
    if (path.empty()) return;
    // The loader caches clips for the run: the ticks ask for the same path many times a second.
    Play(engine::Resources::Load<engine::audio::AudioClip>(path), volume, delay);
}

void SoundPlayer::PlayProgressTick() {
    const float now = static_cast<float>(engine::Time::GameTime());
    if (now - lastTime > 0.035f) {
        PlayPath("Sounds/progress_sample", 1.0f, 0.0f);
        lastTime = now;
    }
}
