#pragma once
// Arena pieces built in code for the host, ball, launcher, field and computer-control tests: hosts with a sensor and
// a shield, the player with a launcher and muzzle, a floor, a ball and a playing stage.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/effects/EffectSpawner.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/ball/BallBehaviour.h"
#include "gameplay/field/ShieldBehaviour.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/launcher/LuancherBehaviour.h"
#include "gameplay/launcher/MuzzleBehaviour.h"

namespace arenatest {

using gptest::Child;

/// A fresh world with the content's layers, the application root and a stage scene's stage.
class ArenaTest : public gptest::GameplayTest {
protected:
    void SetUp() override {
        gptest::GameplayTest::SetUp();
        gptest::MakeRoot();
        stage = gptest::MakeStage();
    }
    /// The stage's first frame, then play started.
    void Play() {
        Step();
        stage->OnStart();
    }
    GenericStageBehaviour* stage = nullptr;
};

/// Feet at `at`, facing `yaw` degrees: a kinematic root body, a trigger sensor on "TransparentFX" and a shield in
/// front; `more` adds further parts before the host component's creation step collects them. `T` is `HostBehaviour`
/// or `PlayerBehaviour`.
template <class T>
T* MakeHost(const engine::Vector3& at, float yaw = 0.0f, const char* name = "Host",
            const std::function<void(engine::GameObject*)>& more = {}) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->Transform()->SetPosition(at);
    root->Transform()->SetEulerAngles({0.0f, yaw, 0.0f});
    auto* body = root->AddComponent<engine::physics::RigidBody>();
    body->SetIsKinematic(true);
    engine::GameObject* sensor = Child(root, "Sensor");
    sensor->SetLayer(engine::Layers::NameToLayer("TransparentFX"));
    auto* capsule = sensor->AddComponent<engine::physics::CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetRadius(0.45f);
    capsule->SetHeight(1.8f);
    capsule->SetIsTrigger(true);
    engine::GameObject* shield = Child(root, "Shield");
    shield->Transform()->SetLocalPosition({0, 1.0f, 0.4f});
    shield->AddComponent<ShieldBehaviour>();
    if (more) more(root);
    return root->AddComponent<T>();
}

inline PlayerBehaviour* MakePlayer(const engine::Vector3& at, float yaw = 0.0f,
                                   const std::function<void(engine::GameObject*)>& more = {}) {
    return MakeHost<PlayerBehaviour>(at, yaw, "Player", more);
}

/// A launcher below `root` whose muzzle sits 0.8 units ahead at 1.2 units height.
inline LuancherBehaviour* AddLauncher(engine::GameObject* root, engine::GameObject* missile) {
    engine::GameObject* launcher = Child(root, "Launcher");
    launcher->Transform()->SetLocalPosition({0, 1.2f, 0});
    engine::GameObject* muzzle = Child(launcher, "Muzzle");
    muzzle->Transform()->SetLocalPosition({0, 0, 0.8f});
    muzzle->AddComponent<MuzzleBehaviour>();
    auto* component = launcher->AddComponent<LuancherBehaviour>();
    component->m_missile = missile;
    return component;
}

/// A static floor on "Default" with its top at y = 0.
inline engine::GameObject* MakeFloor() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->Transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::physics::BoxCollider>()->SetSize({60, 1, 60});
    return floor;
}

/// A ball as the arena's template holds it: a kinematic body and a solid sphere on "Ball".
inline BallBehaviour* MakeBall(const engine::Vector3& at, float speed = 6.0f) {
    engine::GameObject* root = engine::GameObject::Create("Ball");
    root->SetLayer(GameLayers::Ball());
    root->Transform()->SetPosition(at);
    root->AddComponent<engine::physics::RigidBody>()->SetIsKinematic(true);
    root->AddComponent<engine::physics::SphereCollider>()->SetRadius(0.3f);
    auto* ball = root->AddComponent<BallBehaviour>();
    ball->fSpeed = speed;
    return ball;
}

} // namespace arenatest
