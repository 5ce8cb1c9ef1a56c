/*
 * Carries the player through one shot after another: OnPush takes the pose, OnStick turns the
 * figure, OnRelease fires, throws the body back and queues CheckLanding, which stands the figure
 * up again. The queued message is itself the record of being in the air, since IsReady only asks
 * whether it still waits. Post, Is and Cancel must therefore name the same method with the same
 * null arguments. Apart from that cycle, Update and OnDeath are the two places that fail the
 * stage.
 */
#include "gameplay/hosts/PlayerBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "gameplay/field/WaterBehaviour.h"
#include "gameplay/launcher/LuancherBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/finish/ViewDanger.h"

namespace {
constexpr float kLandingDelay = 2.0f;
// Negative, so that a force along Forward pushes the figure backwards.
constexpr float kRecoil = -500.0f;
constexpr float kLeastPull = 0.35f;
}

void PlayerBehaviour::Awake() {
    if (m_transform) return;
    instance = this;
    PlayerBehaviourBase::Awake();
    if (engine::GameObject* own = GameObject()) m_launcher = own->GetComponentInChildren<LuancherBehaviour>();
}

void PlayerBehaviour::OnDestroy() {
    // Awake overwrites the instance without asking, so an older player destroyed later must not
    // clear the entry of its successor.
    if (instance.Raw() == this) instance = nullptr;
    // The ball can kill the player, or the stage unload, while the landing check waits in the queue.
    MessageDispatcher::Cancel(engine::Callback::Bind<&PlayerBehaviour::CheckLanding>(this), nullptr, nullptr);
    PlayerBehaviourBase::OnDestroy();
}

LuancherBehaviour* PlayerBehaviour::Launcher() {
    LuancherBehaviour* launcher = m_launcher.Get();
    // The flag keeps the log readable, as an aiming stick can come through here every frame.
    if (!launcher && !m_saidNoLauncher) {
        m_saidNoLauncher = true;
        engine::Log::Warning(ToString() + ": the player carries no launcher; it neither aims a guideline nor fires");
    }
    return launcher;
}

void PlayerBehaviour::Update() {
    if (IsGrounded()) return;
    engine::Transform* own = Transform();
    if (!own) return;
    // Also a constant speed, since nothing accumulates between frames: with a gravity of -10, a
    // frame of 0.02 s lowers the player by 0.003.
    own->SetPosition(own->Position() + engine::physics::Physics::Gravity() * (engine::Time::DeltaTime() * 0.015f));
    StageBehaviour* stage = StageBehaviour::Get();
    WaterBehaviour* water = WaterBehaviour::Get();
    // The position is read again after the move, so the test sees this frame's height; touching
    // the water level exactly already counts.
    if (stage && stage->IsPlay() && water && own->Position().y <= water->GetPosition().y) {
        EffectSpawner::Spawn(own->Position(), "Effects/Water");
        stage->Failed(2.0f);
    }
}

std::int32_t PlayerBehaviour::GetScore() { return IsLife(true) ? 2 : 0; }

bool PlayerBehaviour::IsReady() {
    return !MessageDispatcher::Is(engine::Callback::Bind<&PlayerBehaviour::CheckLanding>(this), nullptr, nullptr);
}

void PlayerBehaviour::OnPush() {
    if (AnimatorBehaviour* animator = Animator()) animator->Bool("Ready", true);
}

void PlayerBehaviour::OnStick(float x, float y, bool showGuide) {
    engine::Transform* own = Transform();
    if (!own) return;
    // LookAt overwrites the rotation, so the old one is saved first, LookAt is used to work out
    // the goal, and the turn is then blended from the saved value. Without the copy the figure
    // would snap to the aim. A stick of (1, 0) makes a player at the origin face (-1, 0, 0).
    const engine::Quaternion kept = own->LocalRotation();
    const engine::Vector3 p = own->Position();
    // The stick points away from the aim.
    own->LookAt({p.x - x, p.y, p.z - y}, engine::Vector3::Up());
    // The blend is a share of the remaining turn: a frame of 0.02 s with fRotation at 5 covers a
    // tenth of it.
    own->SetLocalRotation(engine::Quaternion::Lerp(kept, own->LocalRotation(), engine::Time::DeltaTime() * fRotation));
    if (showGuide)
        if (LuancherBehaviour* launcher = Launcher()) launcher->Guideline(true, std::sqrt(x * x + y * y));
}

void PlayerBehaviour::OnRelease(float x, float y) {
    if (AnimatorBehaviour* animator = Animator()) {
        animator->Bool("Ready", false);
        animator->Inactive();
    }
    // Deliberate: a release reaches a player that is not ready too, and fires.
    if (LuancherBehaviour* launcher = Launcher()) launcher->Fire();
    // A short pull is raised to the least one: a stick length of 0.1 counts as 0.35 and gives
    // -175, while a full length of 1 gives -500.
    const float power = std::max(std::sqrt(x * x + y * y), kLeastPull) * kRecoil;
    engine::physics::RigidBody* own = GetRigidbody();
    engine::Transform* at = Transform();
    // Deliberate: the own body takes the push once per body of the figure, while the bodies turn dynamic one by one.
    for (const auto& entry : m_bodies) {
        engine::physics::RigidBody* body = entry.Get();
        if (!body) continue;
        // The pushes add up, so a figure with ten live bodies receives ten times the power;
        // changing the number of bodies changes how far the player is thrown.
        if (own && at) own->AddForce(at->Forward() * power);
        body->SetIsKinematic(false);
    }
    // While this message waits, IsReady is false and the joypad holds back presses and stick
    // movement.
    MessageDispatcher::Post(engine::Callback::Bind<&PlayerBehaviour::CheckLanding>(this), nullptr, nullptr,
                            kLandingDelay, 0);
}

void PlayerBehaviour::CheckLanding(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) {
    // A figure already marked for destruction must not be stood up again or clear the stage.
    if (IsGone() || Life().destroyMarked) return;
    // Deliberate: not re-queued; a player still in the air may aim again.
    if (!IsGrounded()) return;
    engine::Transform* own = Transform();
    if (!own) return;
    const engine::Vector3 p = own->Position();
    own->SetPosition({p.x, 0.0f, p.z});
    if (AnimatorBehaviour* animator = Animator()) animator->Active();
    // Undoes the loop in OnRelease, handing the limbs back from physics now that the animator is
    // active again.
    for (const auto& entry : m_bodies)
        if (engine::physics::RigidBody* body = entry.Get()) body->SetIsKinematic(true);
    // Asked only after a grounded landing, so targets that fall while the player is in the air
    // count when this check runs.
    if (TargetBehaviourBase::GetLifes() <= 0)
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->Clear(2.0f);
}

void PlayerBehaviour::OnBounce() {
    HostBehaviour::OnBounce();
    // A deflected ball ends the threat just as a death does, so both paths close the view.
    ViewDanger::OFF();
}

void PlayerBehaviour::OnDeath() {
    HostBehaviour::OnDeath();
    // Deliberate: after a clear this changes nothing.
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->Failed(1.0f);
    ViewDanger::OFF();
}

SCOPESHOT_COMPONENT(PlayerBehaviour, PlayerBehaviourBase) {
    type.Field("fRotation", &PlayerBehaviour::fRotation);
}
