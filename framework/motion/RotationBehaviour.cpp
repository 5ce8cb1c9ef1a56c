/*
 * Turns a transform's local rotation towards a target, one eased step per frame. `ON` records the
 * current rotation and the target, resets the progress and enables the component; `Update` uses up
 * the delay first, then advances the progress and writes the blend until it reaches 1. The enabled
 * flag doubles as the running state, so finishing, `OFF` and a start without target just switch it
 * off.
 */
#include "framework/motion/RotationBehaviour.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void RotationBehaviour::Start() {
    // An `ON` call made before this has already filled `qTo`, so its tween survives the check.
    if (qTo.x == 0.0f && qTo.y == 0.0f && qTo.z == 0.0f && qTo.w == 0.0f) SetEnabled(false);
}

void RotationBehaviour::ON(const engine::Quaternion& target, float duration, float delayTime) {
    if (!m_transform) Awake();
    engine::Transform* own = Transform();
    if (!own) return;
    if (duration <= 0.0f && delayTime <= 0.0f) {
        own->SetLocalRotation(target);
        return;
    }
    qFrom = own->LocalRotation();
    qTo = target;
    fTime = 0.0f;
    fDelay = delayTime;
    // A duration of 0.5 gives 2 per second, so the progress reaches 1 after half a second.
    if (duration > 0.0f) fSpeed = Utility::SafeDivide(1.0f, duration);
    SetEnabled(true);
}

void RotationBehaviour::ON(const engine::Vector3& euler, float duration) {
    ON(engine::Quaternion::Euler(euler), duration, 0.0f);
}

void RotationBehaviour::OFF() { SetEnabled(false); }

void RotationBehaviour::SetEnabled(bool enabled) {
    if (engine::Component::Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

void RotationBehaviour::Update() {
    engine::Transform* own = Transform();
    if (!own) return;
    if (fDelay > 0.0f) {
        // The frame that uses up the delay returns too; the blend begins on the next one.
        fDelay -= engine::Time::DeltaTime();
        return;
    }
    fTime += engine::Time::DeltaTime() * fSpeed;
    // The engine blend takes the shorter arc and never normalises a zero quaternion, so q to -q stays a rotation.
    own->SetLocalRotation(engine::Quaternion::Lerp(qFrom, qTo, std::sin(std::pow(fTime, fPower) * kPi / 2.0f)));
    // The last step can overshoot, for example to 1.02, where the sine is past its peak; writing
    // `qTo` itself makes the end exact.
    if (fTime >= 1.0f) {
        own->SetLocalRotation(qTo);
        SetEnabled(false);
    }
}

SCOPESHOT_COMPONENT(RotationBehaviour, TransformBehaviour) {
    type.Field("qFrom", &RotationBehaviour::qFrom);
    type.Field("qTo", &RotationBehaviour::qTo);
    type.Field("fTime", &RotationBehaviour::fTime);
    type.Field("fSpeed", &RotationBehaviour::fSpeed);
    type.Field("fPower", &RotationBehaviour::fPower);
    type.Field("fDelay", &RotationBehaviour::fDelay);
    type.Method("OFF", &RotationBehaviour::OFF);
}
