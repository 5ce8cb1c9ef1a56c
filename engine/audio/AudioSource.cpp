/*
 * Plays one main clip and any number of one-shots through AudioSystem's channels. Position and end
 * of the main clip are worked out from the audio clock and m_start, not asked of the mixer, so
 * they hold without a device or a free channel. m_channel may outlive the sound it named;
 * AudioSystem checks the owner before acting on it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace engine::audio {

// A friend of AudioSource, which lets it take the addresses of private fields.
struct AudioSourceFields {
    static void Describe(TypeBuilder<AudioSource>& type) {
        type.Field("clip", &AudioSource::m_clip);
        type.Field("volume", &AudioSource::m_volume);
        type.Field("loop", &AudioSource::m_loop);
        type.Field("mute", &AudioSource::m_mute);
        type.Field("playOnAwake", &AudioSource::m_playOnAwake);
        type.Method("Play", &AudioSource::Play);
        type.Method("Stop", &AudioSource::Stop);
        type.Method("Pause", &AudioSource::Pause);
        type.Method("UnPause", &AudioSource::UnPause);
    }
};

SCOPESHOT_COMPONENT(AudioSource, Component) { AudioSourceFields::Describe(type); }

namespace {
// Shared by all sources, so the warning appears once, not once for each source.
bool g_oneShotDropLogged = false;
}

// Channels hold a raw pointer to their owner and read its volume, so none may still name this
// source.
AudioSource::~AudioSource() { AudioSystem::StopOwner(this); }

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::RefreshVolumes();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    AudioSystem::RefreshVolumes();
}

void AudioSource::Play() {
    AudioClip* clip = m_clip.Get();
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource::Play on a disabled or inactive source (" + ToString() + ")");
        return;
    }
    // Frees only the main clip's channel; one-shots play on, unlike in Stop.
    AudioSystem::StopChannel(m_channel, this);
    m_channel = AudioSystem::Start(this, *clip, m_volume, m_loop, false);
    // With every channel busy the clip is silent, but it plays by the clock all the same.
    m_playingClip = clip;
    m_playing = true;
    m_paused = false;
    m_start = AudioSystem::Clock();
}

void AudioSource::Stop() {
    AudioSystem::StopOwner(this);
    m_channel = -1;
    m_playing = false;
    m_paused = false;
}

void AudioSource::Pause() {
    // Also turns away a second Pause, which would otherwise overwrite m_pausedAt.
    if (!IsPlaying()) return;
    m_paused = true;
    m_pausedAt = AudioSystem::Clock();
    AudioSystem::PauseChannel(m_channel, this, true);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    // Moves the start on by the time held: started at 10, paused at 12 and resumed at 15, it
    // becomes 13, so 2 seconds have elapsed, as before the pause.
    m_start += AudioSystem::Clock() - m_pausedAt;
    AudioSystem::PauseChannel(m_channel, this, false);
}

double AudioSource::Elapsed() const {
    if (!m_playing) return 0;
    return (m_paused ? m_pausedAt : AudioSystem::Clock()) - m_start;
}

bool AudioSource::IsPlaying() const {
    // The clip that Play started; SetClip may have changed m_clip since.
    const AudioClip* clip = m_playingClip.Get();
    if (!m_playing || m_paused || !clip || clip->Length() <= 0) return false;
    // The clocks are sums of frame times: a clip ends within a nanosecond of its length, as the fixed steps do.
    return m_loop || Elapsed() + 1e-9 < clip->Length();
}

// Unlike IsPlaying, this still answers while paused, with the held position. A looping 2-second
// clip 5 seconds in gives 1; without looping the answer stops at 2.
float AudioSource::Time() const {
    const AudioClip* clip = m_playingClip.Get();
    if (!m_playing || !clip || clip->Length() <= 0) return 0;
    const double t = Elapsed();
    if (m_loop) return static_cast<float>(std::fmod(t, static_cast<double>(clip->Length())));
    return static_cast<float>(std::min(t, static_cast<double>(clip->Length())));
}

void AudioSource::PlayOneShot(AudioClip* clip, float scale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource::PlayOneShot on a disabled or inactive source (" + ToString() + ")");
        return;
    }
    // The channel number is not kept, so Pause and UnPause do not reach one-shots; Stop finds them
    // by owner.
    if (AudioSystem::Start(this, *clip, scale, false, true) < 0 && !g_oneShotDropLogged) {
        g_oneShotDropLogged = true;
        Log::Warning("audio: all " + std::to_string(AudioSystem::ChannelCount) +
                     " channels are busy; a one-shot of " + clip->Name() + " was dropped");
    }
}

AudioClip* AudioSource::Clip() const { return m_clip.Get(); }
void AudioSource::SetClip(AudioClip* clip) { m_clip = clip; }

} // namespace engine::audio
