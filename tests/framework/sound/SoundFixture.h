#pragma once
// An application root built in code with the services the sound tests need: the message queue and the sound
// service (with its audio source) under it, found by the root at its creation.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "framework/queue/CMessageQueue.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/sound/CSound.h"
#include "support/EngineTest.h"

namespace soundtest {

/// "Application" with "MessageQueue" and "Sound" children; `withSource` false leaves the sound object bare.
inline CSound* MakeRootWithSound(bool withSource = true) {
    engine::GameObject* app = engine::GameObject::Create("Application");
    engine::GameObject* queue = engine::GameObject::Create("MessageQueue");
    queue->Transform()->SetParent(app->Transform());
    queue->AddComponent<CMessageQueue>();
    engine::GameObject* soundObject = engine::GameObject::Create("Sound");
    soundObject->Transform()->SetParent(app->Transform());
    if (withSource) soundObject->AddComponent<engine::audio::AudioSource>();
    auto* sound = soundObject->AddComponent<CSound>();
    app->AddComponent<ApplicationBehaviour>();
    return sound;
}

/// A shipped clip (also checks that the generated sounds are where the content expects them).
inline engine::audio::AudioClip* Clip(const char* path = "Sounds/shoot") {
    return engine::Resources::Load<engine::audio::AudioClip>(path);
}

/// The one-shots started so far.
inline std::vector<engine::audio::PlayRecord> OneShots() {
    std::vector<engine::audio::PlayRecord> out;
    for (const auto& play : engine::audio::AudioSystem::Plays())
        if (play.oneShot) out.push_back(play);
    return out;
}

} // namespace soundtest
