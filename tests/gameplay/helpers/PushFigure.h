#pragma once
// A draggable figure for the handle and controller tests: a humanoid root with hips and head parts (kinematic
// bodies, so only the pull moves them), one handle per part under `parent`, and a main camera 10 units in front.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraBehaviour.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/helpers/PlayableJointHelperBehaviour.h"
#include "gameplay/ragdoll/HipsBehaviour.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"

namespace gptest {

/// A camera rig registered as the main camera, at `position` looking along +z.
inline CameraBehaviour* MakeMainCamera(const engine::Vector3& position = {0, 1, -10}) {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    rig->Transform()->SetPosition(position);
    engine::GameObject* cameraObject = Child(rig, "Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::render::Camera>()->SetFieldOfView(60.0f);
    return rig->AddComponent<CameraBehaviour>();
}

struct PushFigure {
    HumanoidBehaviour* figure = nullptr;
    std::vector<JointBehaviour*> parts;
    std::vector<JointHelperBehaviour*> handles;
    std::vector<engine::physics::RigidBody*> bodies;
};

/// The figure's root (under `parent` when given) carries `T`; its handles, of kind `H`, are children of the root.
template <class T = HumanoidBehaviour, class H = PlayableJointHelperBehaviour>
PushFigure MakePushFigure(engine::GameObject* parent = nullptr) {
    PushFigure f;
    engine::GameObject* root = engine::GameObject::Create("Figure");
    // Built inactive and switched on at the end, as a loaded scene wakes: every field set before any creation step.
    root->SetActive(false);
    if (parent) root->Transform()->SetParent(parent->Transform(), false);
    const struct { const char* name; float y; } bones[] = {{"Hips", 1.0f}, {"Head", 1.6f}};
    for (const auto& b : bones) {
        engine::GameObject* bone = Child(root, b.name);
        bone->Transform()->SetLocalPosition({0, b.y, 0});
        bone->AddComponent<engine::physics::BoxCollider>()->SetSize({0.3f, 0.3f, 0.2f});
        auto* body = bone->AddComponent<engine::physics::RigidBody>();
        body->SetIsKinematic(true);
        f.bodies.push_back(body);
        f.parts.push_back(b.y < 1.5f ? static_cast<JointBehaviour*>(bone->AddComponent<HipsBehaviour>())
                                     : bone->AddComponent<JointBehaviour>());
    }
    for (JointBehaviour* part : f.parts) {
        engine::GameObject* handle = Child(root, "Handle");
        auto* helper = handle->AddComponent<H>();
        helper->m_target = part;
        f.handles.push_back(helper);
    }
    f.figure = root->AddComponent<T>();
    root->SetActive(true);
    return f;
}

} // namespace gptest
