/*
 * Holds the global volume and pause switch and passes changes on to AudioSystem, which reads the
 * volume back through Volume().
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"

namespace engine::audio {

SCOPESHOT_COMPONENT(AudioListener, Component) { type.Single(SingleRule::Listener); }

namespace {
float g_volume = 1.0f;
bool g_paused = false;
} // namespace

void AudioListener::SetVolume(float volume) {
    // Stored first, because RefreshVolumes reads it.
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::RefreshVolumes();
}

float AudioListener::Volume() { return g_volume; }

void AudioListener::SetPaused(bool paused) {
    g_paused = paused;
    AudioSystem::SetListenerPaused(paused);
}

bool AudioListener::IsPaused() { return g_paused; }

// Leaves AudioSystem alone: AudioSystem::Reset clears its own pause flag and then calls this.
void AudioListener::ResetForTests() {
    g_volume = 1.0f;
    g_paused = false;
}

} // namespace engine::audio
