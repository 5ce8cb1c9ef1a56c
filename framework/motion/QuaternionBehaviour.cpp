#include "framework/motion/QuaternionBehaviour.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void QuaternionBehaviour::Awake() {
    TransformBehaviour::Awake();
    SetEnabled(false);
}

void QuaternionBehaviour::ON(const engine::Quaternion& target, float duration) {
    if (engine::Transform* own = Transform()) qFrom = own->LocalRotation();
    qTo = target;
    fTime = 0.0f;
    if (duration > 0.0f) fSpeed = Utility::SafeDivide(1.0f, duration);
    SetEnabled(true);
}

void QuaternionBehaviour::Update() {
    engine::Transform* own = Transform();
    if (!own) return;
    // Scaled time: the tween stands still while the game's time scale is 0.
    fTime += engine::Time::DeltaTime() * fSpeed;
    // The engine blend takes the shorter arc and never normalises a zero quaternion, so q to -q stays a rotation.
    own->SetLocalRotation(engine::Quaternion::Lerp(qFrom, qTo, std::sin(std::pow(fTime, fPower) * kPi / 2.0f)));
    if (fTime >= 1.0f) {
        own->SetLocalRotation(qTo);
        SetEnabled(false);
    }
}

SCOPESHOT_COMPONENT(QuaternionBehaviour, TransformBehaviour) {
    type.Field("qFrom", &QuaternionBehaviour::qFrom);
    type.Field("qTo", &QuaternionBehaviour::qTo);
    type.Field("fTime", &QuaternionBehaviour::fTime);
    type.Field("fSpeed", &QuaternionBehaviour::fSpeed);
    type.Field("fPower", &QuaternionBehaviour::fPower);
}
