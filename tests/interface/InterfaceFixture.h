#pragma once
// Shared pieces of the interface tests: the application root with its message queue and sound service, the play root
// with the interface canvas that views open under, a main camera, presses and keys through engine/input, and the
// one-shot sounds played so far.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/queue/CMessageQueue.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/sound/CSound.h"
#include "support/EngineTest.h"

namespace uitest {

/// "Application" with "MessageQueue", "Sound" (with its audio source) and "Game" children, and the root on it.
inline ApplicationBehaviour* MakeApplication(bool withGame = false) {
    engine::GameObject* app = engine::GameObject::Create("Application");
    engine::GameObject* queue = engine::GameObject::Create("MessageQueue");
    queue->Transform()->SetParent(app->Transform());
    queue->AddComponent<CMessageQueue>();
    engine::GameObject* sound = engine::GameObject::Create("Sound");
    sound->Transform()->SetParent(app->Transform());
    sound->AddComponent<engine::audio::AudioSource>();
    sound->AddComponent<CSound>();
    if (withGame) {
        engine::GameObject* game = engine::GameObject::Create("Game");
        game->Transform()->SetParent(app->Transform());
        game->AddComponent<CGame>();
    }
    return app->AddComponent<ApplicationBehaviour>();
}

/// The play root and its interface canvas, scaled to the reference width: on the 540 x 1080 test screen the canvas
/// measures `referenceWidth` x (2 x `referenceWidth`).
inline CanvasBehaviour* MakeInterfaceCanvas(float referenceWidth = 1024.0f) {
    PlayBehaviour* play = engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>();
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", true);
    canvasObject->AddComponent<engine::ui::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({referenceWidth, referenceWidth * 2.0f});
    scaler->SetMatch(0.0f);
    canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    auto* canvas = canvasObject->AddComponent<CanvasBehaviour>();
    play->uiCanvas = canvas;
    return canvas;
}

/// A perspective camera rig at the origin looking along +z, tagged "MainCamera" (the play root's main camera).
inline CameraBehaviour* MakeMainCamera() {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->Transform()->SetParent(rig->Transform());
    cameraObject->AddComponent<engine::render::Camera>();
    return rig->AddComponent<CameraBehaviour>();
}

/// The screen point of a canvas point of a scale-`scale` canvas on the 540 x 1080 test screen.
inline engine::Vector2 Screen(engine::Vector2 canvasPoint, float scale = 540.0f / 1024.0f) {
    return engine::Vector2(270.0f, 540.0f) + canvasPoint * scale;
}

/// The one-shot sounds started so far.
inline std::size_t OneShotCount() {
    std::size_t count = 0;
    for (const auto& play : engine::audio::AudioSystem::Plays())
        if (play.oneShot) ++count;
    return count;
}

/// The children of `parent` named `name`.
inline std::vector<engine::GameObject*> ChildrenNamed(engine::Transform* parent, const std::string& name) {
    std::vector<engine::GameObject*> out;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (engine::GameObject* g = parent->GetChild(i)->GameObject(); g && g->Name() == name) out.push_back(g);
    return out;
}

/// A fresh world per test, with presses and keys driven through engine/input one frame each.
class InterfaceTest : public testsupport::EngineTest {
protected:
    /// One frame with the left button going down (or up) at `screen`.
    static void MouseButton(bool down, engine::Vector2 screen) {
        engine::input::Input::Queue(engine::input::InputEvent::MouseMove(screen));
        engine::input::Input::Queue(engine::input::InputEvent::Button(0, down, screen));
        Step(1);
    }

    /// A press and release at `screen`, one frame each.
    static void Tap(engine::Vector2 screen) {
        MouseButton(true, screen);
        MouseButton(false, screen);
    }

    /// One frame with `key` going down (or up).
    static void Key(engine::input::KeyCode key, bool down) {
        engine::input::Input::Queue(engine::input::InputEvent::Key(key, down));
        Step(1);
    }
};

} // namespace uitest
