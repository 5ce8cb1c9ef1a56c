#pragma once
// Shared pieces of the gameplay tests: the content's layer table, an application root with its queue and sound
// service, and a sniper stage built in code (stage, rig, scope overlay, shoot button, humanoid targets).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "framework/input/TouchTable.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/queue/CMessageQueue.h"
#include "framework/shell/PlayBehaviour.h"
#include "engine/ui/Canvas.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/sound/CSound.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundControllerBase.h"
#include "framework/util/GameLayers.h"
#include "framework/util/ScreenScale.h"
#include "gameplay/camera/GameCamera.h"
#include "gameplay/characters/CharacterBehaviour.h"
#include "gameplay/ragdoll/HipsBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"
#include "gameplay/snipe/ButtonShoot.h"
#include "gameplay/snipe/ScopeShootingAction.h"
#include "gameplay/snipe/SnipeController.h"
#include "gameplay/snipe/SniperScopeBehaviour.h"
#include "gameplay/stage/GenericStageBehaviour.h"
#include "support/EngineTest.h"

namespace gptest {

/// A fresh world with the content's layer names and collision matrix.
class GameplayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(engine::Layers::Load(std::string(SCOPESHOT_SOURCE_DIR) + "/content/physics.json", error)) << error;
        ScreenScale::fOverride = 0.0f;
    }
    void TearDown() override {
        ScreenScale::fOverride = 0.0f;
        testsupport::EngineTest::TearDown();
    }
};

/// An "Application" root with the message queue, the sound service (with its audio source) and the play root.
inline ApplicationBehaviour* MakeRoot() {
    engine::GameObject* app = engine::GameObject::Create("Application");
    engine::GameObject* queue = engine::GameObject::Create("MessageQueue");
    queue->Transform()->SetParent(app->Transform());
    queue->AddComponent<CMessageQueue>();
    engine::GameObject* sound = engine::GameObject::Create("Sound");
    sound->Transform()->SetParent(app->Transform());
    sound->AddComponent<engine::audio::AudioSource>();
    sound->AddComponent<CSound>();
    engine::GameObject* play = engine::GameObject::Create("Play");
    play->Transform()->SetParent(app->Transform());
    play->AddComponent<PlayBehaviour>();
    return app->AddComponent<ApplicationBehaviour>();
}

/// The interface canvas of the play root, where views open.
inline CanvasBehaviour* MakeCanvas() {
    engine::GameObject* object = engine::GameObject::Create("Canvas", true);
    object->AddComponent<engine::ui::Canvas>();
    auto* canvas = object->AddComponent<CanvasBehaviour>();
    PlayBehaviour::This->uiCanvas = canvas;
    return canvas;
}

inline GenericStageBehaviour* MakeStage() {
    return engine::GameObject::Create("Stage")->AddComponent<GenericStageBehaviour>();
}

inline engine::GameObject* Child(engine::GameObject* parent, const char* name, bool rect = false) {
    engine::GameObject* child = engine::GameObject::Create(name, rect);
    child->Transform()->SetParent(parent->Transform(), false);
    return child;
}

/// The sniper rig as the stages hold it: the dragged controller, the recoil below it, the game camera below that and
/// its "MainCamera" camera (field of view 60).
struct Rig {
    SnipeController* controller = nullptr;
    ScopeShootingAction* recoil = nullptr;
    GameCamera* gameCamera = nullptr;
    engine::render::Camera* camera = nullptr;
};

inline Rig MakeRig(const engine::Vector3& position = {0, 1.5f, 0}) {
    Rig rig;
    engine::GameObject* root = engine::GameObject::Create("SniperRig");
    root->Transform()->SetPosition(position);
    engine::GameObject* scope = Child(root, "Scope");
    engine::GameObject* rigCamera = Child(scope, "GameCamera");
    engine::GameObject* cameraObject = Child(rigCamera, "Camera");
    cameraObject->SetTag("MainCamera");
    rig.camera = cameraObject->AddComponent<engine::render::Camera>();
    rig.camera->SetFieldOfView(60.0f);
    rig.camera->SetFarClip(200.0f);
    rig.gameCamera = rigCamera->AddComponent<GameCamera>();
    rig.recoil = scope->AddComponent<ScopeShootingAction>();
    rig.controller = root->AddComponent<SnipeController>();
    return rig;
}

/// The scope overlay, inactive as the stages load it.
inline SniperScopeBehaviour* MakeScope() {
    engine::GameObject* overlay = engine::GameObject::Create("Scope", true);
    auto* scope = overlay->AddComponent<SniperScopeBehaviour>();
    overlay->SetActive(false);
    return scope;
}

/// The shoot button with its two images, the shoot image shown.
inline ButtonShoot* MakeButton() {
    engine::GameObject* object = engine::GameObject::Create("ButtonShoot", true);
    engine::GameObject* shoot = Child(object, "Shoot", true);
    engine::GameObject* explore = Child(object, "Explore", true);
    auto* shootImage = shoot->AddComponent<engine::ui::Image>();
    auto* exploreImage = explore->AddComponent<engine::ui::Image>();
    exploreImage->SetEnabled(false);
    auto* button = object->AddComponent<ButtonShoot>();
    button->m_shoot_image = shootImage;
    button->m_explore_image = exploreImage;
    return button;
}

/// A small humanoid at `feet` on the "Target" layer: a hit box child (the shot's target while it stands) and a
/// skeleton of hips, spine and head with rigid bodies, colliders and joints, each part with a red mesh.
struct Figure {
    CharacterBehaviour* character = nullptr;
    engine::physics::CapsuleCollider* hitBox = nullptr;
    std::vector<engine::physics::RigidBody*> bodies;
    std::vector<engine::physics::Collider*> bodyColliders;
    std::vector<engine::render::MeshRenderer*> renderers;
};

inline Figure MakeFigure(const engine::Vector3& feet, bool withCharacter = true) {
    Figure figure;
    const int target = GameLayers::Target();
    engine::GameObject* root = engine::GameObject::Create("Humanoid");
    root->SetLayer(target);
    root->Transform()->SetPosition(feet);

    engine::GameObject* hitBox = Child(root, "HitBox");
    hitBox->SetLayer(target);
    figure.hitBox = hitBox->AddComponent<engine::physics::CapsuleCollider>();
    figure.hitBox->SetCenter({0, 0.9f, 0});
    figure.hitBox->SetRadius(0.3f);
    figure.hitBox->SetHeight(1.8f);

    auto material = engine::render::Material::Create(engine::render::Shader::Find("Standard"));
    engine::GameObject* parent = root;
    engine::physics::RigidBody* parentBody = nullptr;
    const struct { const char* name; float y; } parts[] = {{"Hips", 1.0f}, {"Spine", 0.3f}, {"Head", 0.45f}};
    for (const auto& part : parts) {
        engine::GameObject* bone = Child(parent, part.name);
        bone->SetLayer(target);
        bone->Transform()->SetLocalPosition({0, part.y, 0});
        auto* box = bone->AddComponent<engine::physics::BoxCollider>();
        box->SetSize({0.3f, 0.25f, 0.2f});
        auto* body = bone->AddComponent<engine::physics::RigidBody>();
        if (parentBody) {
            auto* joint = bone->AddComponent<engine::physics::CharacterJoint>();
            joint->SetConnectedBody(parentBody);
        }
        if (parent == root)
            bone->AddComponent<HipsBehaviour>();
        else
            bone->AddComponent<JointBehaviour>();
        bone->AddComponent<engine::render::MeshFilter>()->SetMesh(
            engine::render::Mesh::Primitive(engine::render::PrimitiveType::Cube));
        auto* renderer = bone->AddComponent<engine::render::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        figure.renderers.push_back(renderer);
        figure.bodies.push_back(body);
        figure.bodyColliders.push_back(box);
        parent = bone;
        parentBody = body;
    }
    if (withCharacter) figure.character = root->AddComponent<CharacterBehaviour>();
    return figure;
}

/// A pointer event of the left mouse button at `position`.
inline engine::ui::PointerEventData Pointer(const engine::Vector2& position) {
    engine::ui::PointerEventData data;
    data.SetPointerId(-1);
    data.SetButton(0);
    data.SetPosition(position);
    data.SetPressPosition(position);
    return data;
}

/// The screen centre, where the shot goes.
inline engine::Vector2 Centre() {
    return {static_cast<float>(engine::platform::Screen::Width()) * 0.5f,
            static_cast<float>(engine::platform::Screen::Height()) * 0.5f};
}

} // namespace gptest
