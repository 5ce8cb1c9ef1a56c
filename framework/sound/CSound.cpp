/*
 * Plays one-shot clips at once or after a delay. `ON` either drops the request, plays it, or posts
 * `funcON` with the clip and volume boxed. When that message comes due, `funcON` unpacks them and
 * calls `ON` again, so both routes pass the same checks. The audio source is looked up at creation
 * and again on demand while none is held.
 */
#include "framework/sound/CSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/settings/ConfigPrefs.h"

void CSound::Awake() {
    FrameworkBehaviour::Awake();
    if (!m_audioSource)
        if (engine::GameObject* own = GameObject()) m_audioSource = own->GetComponent<engine::audio::AudioSource>();
}

engine::audio::AudioSource* CSound::AudioSource() {
    if (!m_audioSource) Awake();
    return m_audioSource.Get();
}

void CSound::ON(engine::audio::AudioClip* clip, float volume, float delay) {
    if (!clip || !ConfigPrefs::IsSoundOn()) return;
    if (delay > 0) {
        // The volume travels unhalved, so that it is halved once only: 0.8 is posted as 0.8 and
        // played at 0.4.
        MessageDispatcher::Post(engine::Callback::Bind<&CSound::funcON>(this), engine::Box::Of(clip),
                                engine::Box::Of(volume), delay, 0);
        return;
    }
    engine::audio::AudioSource* source = AudioSource();
    if (!source) {
        if (!m_missingSourceLogged) {
            m_missingSourceLogged = true;
            engine::Log::Warning("CSound: no audio source on " + GameObject()->Name() + "; sounds are skipped");
        }
        return;
    }
    // Half of the asked volume: the clips are mixed against that headroom.
    source->PlayOneShot(clip, volume * 0.5f);
}

void CSound::funcON(engine::BoxPtr wParam, engine::BoxPtr lParam) {
    if (!engine::Box::IsExactly<engine::audio::AudioClip>(wParam)) return;
    const float volume = engine::Box::IsExactly<float>(lParam) ? engine::Box::As<float>(lParam) : 1.0f;
    // Delay 0 fails the `delay > 0` test in `ON`, so a due message cannot post itself again.
    ON(engine::Box::As<engine::audio::AudioClip>(wParam), volume, 0);
}

SCOPESHOT_COMPONENT(CSound, FrameworkBehaviour) {}
