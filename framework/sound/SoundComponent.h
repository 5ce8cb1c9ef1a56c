#pragma once
/// A clip with a volume placed on a scene object, outside the framework's behaviour chain. The sound controllers
/// collect the named ones; a button or event in the content can play one through `ON`.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class AudioClip;
}

class SoundComponent : public engine::Component {
public:
    /// Set in the scene; none plays nothing.
    engine::Ref<engine::audio::AudioClip> clip;
    /// Set in the scene.
    float volume = 1.0f;
    /// Play once just before the first frame (set in the scene).
    bool PlayOnAwake = false;

    /// Just before the first frame: with `PlayOnAwake` and a clip, plays it with its volume and no delay.
    void Start() override;

    /// `Play` of `SoundPlayer` with the clip, the volume and `delay`.
    void ON(float delay);
    /// Nothing: a handler the content can bind.
    void OnClick() {}
};
