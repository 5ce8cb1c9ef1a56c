/*
 * Controls one audio source found on the object or below it. `Play` and `Pause` both go through
 * `HasSource`, which repeats the search while no source is held. The first failed search made
 * there is logged, later ones stay silent.
 */
#include "framework/sound/SoundBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SoundBehaviour::Awake() {
    if (!m_audioSource)
        if (engine::GameObject* own = GameObject())
            m_audioSource = own->GetComponentInChildren<engine::audio::AudioSource>();
}

engine::audio::AudioSource* SoundBehaviour::AudioSource() {
    if (!m_audioSource) Awake();
    return m_audioSource.Get();
}

bool SoundBehaviour::HasSource() {
    if (AudioSource()) return true;
    if (!m_missingSourceLogged) {
        m_missingSourceLogged = true;
        engine::Log::Warning(TypeName() + ": no audio source on " + GameObject()->Name() + " or below; nothing plays");
    }
    return false;
}

void SoundBehaviour::Pause() {
    // `HasSource` has to come first: it fills `m_audioSource`, which is dereferenced right after.
    if (HasSource()) m_audioSource->Pause();
}

void SoundBehaviour::Play() {
    if (HasSource() && !m_audioSource->IsPlaying()) m_audioSource->Play();
}

SCOPESHOT_COMPONENT(SoundBehaviour, engine::Component) {
    type.Method("Play", &SoundBehaviour::Play);
    type.Method("Pause", &SoundBehaviour::Pause);
}
