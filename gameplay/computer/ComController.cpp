/*
 * Each frame turns the host toward a near ball, walks its current leg or picks a new one, in that
 * order of preference. A leg ends when its time runs out or its point is reached, and both ways
 * lead to PickTarget, which renews the point, the duration and the turn rate together. With the
 * default move time of 0, the first frame without a near ball picks a point and does not walk yet.
 */
#include "gameplay/computer/ComController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "framework/util/Utility.h"
#include "gameplay/ball/BallBehaviour.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"

namespace {

constexpr float kBallNear = 3.0f;

// A magnitude from 5 to 10, negated when a draw from 0 to 99 is below 50.
float WanderCoordinate() {
    float value = Utility::RandomRange(5.0f, 10.0f);
    if (Utility::RandomRange(0, 99) < 50) value = -value;
    return value;
}

} // namespace

void ComController::Awake() {
    TransformBehaviour::Awake();
    if (!m_host)
        if (engine::GameObject* own = GameObject()) m_host = own->GetComponentInChildren<HostBehaviour>();
}

void ComController::Update() {
    StageBehaviour* stage = StageBehaviour::Get();
    // Deliberate: after a failure the host wanders on; only a cleared stage stops it.
    if (!stage || !(stage->IsPlay() || stage->IsFailed())) return;
    // A dead host's object is gone (or going); nothing is left to move.
    if (!m_host) return;
    engine::Transform* own = Transform();
    if (!own) return;
    const float dt = engine::Time::DeltaTime();
    BallBehaviour* ball = BallBehaviour::Get();
    // The distance is measured in all three dimensions, so a ball high above the host may not
    // count as near.
    if (ball && engine::Vector3::Distance(GetPosition(), ball->GetPosition()) < kBallNear) {
        const engine::Quaternion kept = own->LocalRotation();
        const engine::Vector3 seen = ball->GetPosition();
        // Aims at the ball's x and z but at the host's own height, so the host turns without
        // tilting up or down.
        own->LookAt({seen.x, own->Position().y, seen.z}, engine::Vector3::Up());
        // Blends from the rotation saved before LookAt. At a rate of 5 and a 0.02 s frame this
        // covers 0.1 of the remaining angle, so the turn slows as it closes in.
        own->SetLocalRotation(engine::Quaternion::Lerp(kept, own->LocalRotation(), dt * fTurnSpeed));
        // Leaves fMoveTime untouched, so the interrupted leg resumes with its remaining time once
        // the ball is away.
        return;
    }
    if (fMoveTime > 0.0f) {
        // Deducted before the move because arrival inside MoveToTarget sets a fresh duration,
        // which would otherwise lose this frame's time.
        fMoveTime -= dt;
        MoveToTarget();
    } else {
        PickTarget();
    }
}

HostBehaviour* ComController::Host() const { return m_host.Get(); }

engine::Vector3 ComController::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3();
}

void ComController::MoveToTarget() {
    HostBehaviour* host = m_host.Get();
    engine::Transform* own = Transform();
    if (!host || !own) return;
    const float step = engine::Time::DeltaTime() * host->fSpeed;
    const engine::Vector3 towards = vTarget - own->Position();
    const float distance = towards.Magnitude();
    if (step < distance) {
        const engine::Vector3 direction = distance > 0.00001f ? towards / distance : engine::Vector3();
        own->SetPosition(own->Position() + direction * step);
    } else {
        // Landing exactly on the point avoids overshooting it and swinging back and forth around
        // it.
        own->SetPosition(vTarget);
        PickTarget();
    }
    // After an arrival vTarget already holds the next point, so the host faces the new leg in the
    // same frame.
    own->LookAt(vTarget, engine::Vector3::Up());
    // Deliberate: the walking animation is never switched back off.
    if (AnimatorBehaviour* animator = host->Animator()) animator->Float("Move", 1.0f);
}

void ComController::PickTarget() {
    // Both coordinates have a magnitude of at least 5, so the point is at least about 7.1 units
    // from the origin, as with 5 and 5.
    const float x = WanderCoordinate();
    const float z = WanderCoordinate();
    vTarget = {x, 0.0f, z};
    fMoveTime = Utility::RandomRange(1.0f, 3.0f);
    fTurnSpeed = 5.0f;
    StageBehaviour* stage = StageBehaviour::Get();
    // Before stage time 5 the rate stays at 5; afterwards a draw from 3 to 5 can make the host
    // slower to turn, but not quicker.
    if (stage && stage->GetTime() >= 5.0f) fTurnSpeed = Utility::RandomRange(3.0f, 5.0f);
}

SCOPESHOT_COMPONENT(ComController, TransformBehaviour) {
    type.Field("vTarget", &ComController::vTarget);
    type.Field("fMoveTime", &ComController::fMoveTime);
    type.Field("fTurnSpeed", &ComController::fTurnSpeed);
}
