#pragma once
/// Plays a clip: volume, loop, mute, play on awake (at each enable). `IsPlaying` follows the audio clock (the
/// engine's unscaled clock less audio pauses): true from `Play` while the time since is below the clip's length,
/// or at all times when looping, and false while paused or stopped. Disabling or deactivating stops it.
/// One-shots overlap, one mixer channel each, and do not count for `IsPlaying`. No pitch, no 3-D.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::audio {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The clip `Play` plays, or nullptr.
    AudioClip* Clip() const;
    /// A new clip takes effect at the next `Play`.
    void SetClip(AudioClip* clip);
    /// 0..1; default 1.
    float Volume() const { return m_volume; }
    /// Clamped to 0..1; playing channels follow.
    void SetVolume(float volume);
    /// Playing again from the start at the end, for ever; default false.
    bool Loop() const { return m_loop; }
    /// Takes effect at the next `Play`.
    void SetLoop(bool loop) { m_loop = loop; }
    /// True while silenced.
    bool Mute() const { return m_mute; }
    /// A muted source goes on playing (and counting) at volume 0.
    void SetMute(bool mute);
    /// Plays at each enable when there is a clip; default true.
    bool PlayOnAwake() const { return m_playOnAwake; }
    /// Read at each enable.
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    /// Starts the clip from its beginning (again when playing). Nothing without a clip, or when not active and
    /// enabled (logged).
    void Play();
    /// Stops the clip and the one-shots of this source.
    void Stop();
    /// Holds the clip where it is; `IsPlaying` answers false until `UnPause`.
    void Pause();
    /// Goes on from where `Pause` held it; nothing when not paused.
    void UnPause();
    /// True while started, not paused, and (unless looping) less than the clip's length in.
    bool IsPlaying() const;
    /// Seconds into the clip (wrapped when looping); 0 when stopped.
    float Time() const;
    /// Plays `clip` once over whatever plays, at volume x `scale`; dropped (logged once) when no channel is free.
    void PlayOneShot(AudioClip* clip, float scale = 1.0f);

private:
    friend struct AudioSourceFields;
    double Elapsed() const;

    Ref<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;

    Ref<AudioClip> m_playingClip;
    bool m_playing = false;
    bool m_paused = false;
    double m_start = 0;
    double m_pausedAt = 0;
    int m_channel = -1;
};

} // namespace engine::audio
