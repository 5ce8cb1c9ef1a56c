#pragma once
/// The application's sound service, one component under the application root (its `Sound`). It plays a clip once,
/// overlapping whatever plays, on the audio source of its own object, at half the asked volume; a delayed play goes
/// through the message queue. Nothing plays while the player's sound switch is off: the switch is tested when the
/// play is asked and again when a delayed play comes due.

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "framework/shell/FrameworkBehaviour.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}

class CSound : public FrameworkBehaviour {
public:
    /// The creation step: the base's, then the audio source of the own object while none is found.
    void Awake() override;

    /// Plays `clip` once at `volume` x 0.5; with `delay` above 0, posts `funcON` (w the clip, l the volume) that
    /// many seconds of game time later instead. Nothing for a missing clip or while the sound switch is off; a
    /// missing audio source is logged once and plays nothing.
    void ON(engine::audio::AudioClip* clip, float volume, float delay);
    /// The delayed half of `ON`: w exactly an audio clip, else nothing; l a float is the volume, anything else 1.
    void funcON(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// The audio source the clips play on; none when the object has none. Offered.
    engine::audio::AudioSource* AudioSource();

private:
    engine::Ref<engine::audio::AudioSource> m_audioSource;
    bool m_missingSourceLogged = false;
};
