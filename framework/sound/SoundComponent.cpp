/*
 * Hands the clip and its volume to `SoundPlayer`, either in the first-frame step or when `ON` is
 * called.
 */
#include "framework/sound/SoundComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentType.h"
#include "framework/sound/SoundPlayer.h"

void SoundComponent::Start() {
    if (PlayOnAwake && clip) SoundPlayer::Play(clip.Get(), volume, 0.0f);
}

// No clip test is needed here, because `SoundPlayer::Play` returns on a null clip.
void SoundComponent::ON(float delay) { SoundPlayer::Play(clip.Get(), volume, delay); }

SCOPESHOT_COMPONENT(SoundComponent, engine::Component) {
    type.Field("clip", &SoundComponent::clip);
    type.Field("volume", &SoundComponent::volume);
    type.Field("PlayOnAwake", &SoundComponent::PlayOnAwake);
    type.Method("ON", &SoundComponent::ON);
    type.Method("OnClick", &SoundComponent::OnClick);
}
