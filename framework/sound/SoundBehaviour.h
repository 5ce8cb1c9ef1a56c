#pragma once
/// Wraps a looping audio source placed in a scene (background music): the first audio source on its object or
/// below, found at creation. Nothing in the game starts it, and no settings switch reaches it: whether a scene's
/// music starts by itself is the audio source's own "play on awake".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class AudioSource;
}

class SoundBehaviour : public engine::Component {
public:
    /// Finds the audio source while none is found.
    void Awake() override;

    /// Pauses the audio source.
    virtual void Pause();
    /// Starts the audio source when it is not already playing.
    virtual void Play();

    /// The wrapped source; none when there is none (then `Play` and `Pause` log once and do nothing).
    engine::audio::AudioSource* AudioSource();

private:
    bool HasSource();

    engine::Ref<engine::audio::AudioSource> m_audioSource;
    bool m_missingSourceLogged = false;
};
