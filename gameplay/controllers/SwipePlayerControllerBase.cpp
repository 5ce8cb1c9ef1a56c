/*
 * Splits a swipe into input sampling and movement. Update records the press point, the current
 * point and the speed ramp each frame, and FixedUpdate turns those shared values into a walk and a
 * rotation at the physics rate. Once the clear or failed view takes over, Update does nothing and
 * FixedUpdate only eases the figure back to its neutral rotation.
 */
#include "gameplay/controllers/SwipePlayerControllerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewFailed.h"

SwipePlayerControllerBase::~SwipePlayerControllerBase() = default;

void SwipePlayerControllerBase::Awake() {
    const bool first = !m_gameObject;
    PlayerController::Awake();
    if (!first) return;
    if (engine::GameObject* own = GameObject())
        m_rigidbody = own->GetComponentInChildren<engine::physics::RigidBody>(false);
}

bool SwipePlayerControllerBase::IsOver() { return ViewClear::Is(false) || ViewFailed::Is(true); }

void SwipePlayerControllerBase::Update() {
    using engine::input::Input;
    if (IsOver()) return;
    Push();
    const engine::Vector3 pointer = Input::MousePosition();
    const engine::Vector2 mouse(pointer.x, pointer.y);
    if (Input::GetMouseButtonDown(0)) vPress = mouse;
    const bool pointerHeld = Input::GetMouseButton(0);
    const bool paused =
        MessageDispatcher::Is(engine::Callback::Bind<&PlayerControllerBase::funcPause>(this), nullptr, nullptr);
    // A waiting pause entry makes the ramp fall and freezes vCurrent even while the button is
    // still down.
    const bool held = pointerHeld && !paused;
    const float dt = engine::Time::DeltaTime();
    if (held) {
        fRamp = std::min(1.0f, fRamp + dt * 0.5f);
        vCurrent = mouse;
    } else {
        fRamp = std::max(0.0f, fRamp - dt);
    }
    if (held) {
        // A full ramp gives 2 to the power 1.15, about 2.2 times normal speed. Up to a ramp of 0.5
        // the power is at most 1, so the lower bound keeps normal speed.
        if (AnimatorBehaviour* animator = Animator())
            animator->Speed(std::max(1.0f, std::pow(fRamp * 2.0f, 1.15f)));
    } else if (!pointerHeld) {
        // Reached only with the pointer up, so a pause during a hold leaves the animation speed as
        // it was.
        AnimatorBehaviour* animator = Animator();
        if (animator && animator->Speed() != 1.0f) animator->Speed(1.0f);
    }
}

void SwipePlayerControllerBase::FixedUpdate() {
    engine::Transform* own = Transform();
    if (!own) return;
    const float step = engine::Time::FixedDeltaTime();
    if (IsOver()) {
        // The fraction is the bare step, 0.02 for a 0.02 s step, a third of the rate used for
        // turning back during play.
        own->SetLocalRotation(engine::Quaternion::Lerp(own->LocalRotation(), engine::Quaternion::Identity(), step));
        return;
    }
    const engine::Vector2 d(vCurrent.x - vPress.x, vCurrent.y - vPress.y);
    const float length = d.Magnitude();
    // After a release vCurrent keeps its last held value, so the figure coasts in the same
    // direction until the ramp reaches 0.
    if (fRamp > 0.0f && length > 0.0f) {
        // Only the direction of the drag matters, not its length: an offset of 30 and 40 pixels
        // has length 50 and becomes 0.6 on x and 0.8 on z.
        const engine::Vector3 direction =
            length <= 0.00001f ? engine::Vector3() : engine::Vector3(d.x / length, 0.0f, d.y / length);
        const engine::Vector3 move = direction * (step * fSpeed * fRamp);
        if (engine::physics::RigidBody* body = m_rigidbody.Get())
            body->MovePosition(body->Position() + move);
        else
            own->SetLocalPosition(own->LocalPosition() + move);
    }
    // Tests the button itself and not the ramp, so the figure goes on facing the last swipe during
    // a pause.
    if (engine::input::Input::GetMouseButton(0) && length > 0.01f) {
        const engine::Vector3 here = own->Position();
        // The pixel offset is used as a world offset, which works because only its direction
        // counts; keeping the height the same prevents tilting.
        own->LookAt(engine::Vector3(here.x + d.x, here.y, here.z + d.y), engine::Vector3::Up());
    } else {
        own->SetLocalRotation(
            engine::Quaternion::Lerp(own->LocalRotation(), engine::Quaternion::Identity(), step * 3.0f));
    }
    vLastPosition = own->Position();
    StopPhysics();
}

void SwipePlayerControllerBase::StopPhysics() {
    engine::physics::RigidBody* body = m_rigidbody.Get();
    if (!body) return;
    // Clearing the velocity on each step keeps pushes from collisions from carrying the figure on
    // between swipes.
    body->SetVelocity(engine::Vector3());
    body->ResetCenterOfMass();
    body->ResetInertiaTensor();
}

SCOPESHOT_COMPONENT(SwipePlayerControllerBase, PlayerController) {
    type.Field("fSpeed", &SwipePlayerControllerBase::fSpeed);
}
