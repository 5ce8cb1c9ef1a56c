/*
 * Plays a short recoil by blending the local rotation from its start to a 1 degree kick and back.
 * `ON` records both ends and enables the component, `Update` advances the progress and applies
 * `Evaluate`, and the last step disables it again.
 */
#include "gameplay/snipe/ScopeShootingAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"

namespace {
constexpr float kDuration = 0.35f;
}

void ScopeShootingAction::Awake() {
    instance = this;
    TransformBehaviour::Awake();
    SetEnabled(false);
}

void ScopeShootingAction::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

void ScopeShootingAction::ON() {
    engine::Transform* own = Transform();
    if (!own) return;
    qFrom = own->LocalRotation();
    const engine::Vector3 e = own->LocalEulerAngles();
    qTo = engine::Quaternion::Euler(e.x - 1.0f, e.y, e.z);
    fTime = 0.0f;
    SetEnabled(true);
}

// At 0.25 the root is 0.5 and the sine 1, the full kick; at 0.5 the weight is still about 0.8.
engine::Quaternion ScopeShootingAction::Evaluate(float time) const {
    // sin(pi * sqrt(t)): a fast kick that peaks at a quarter of the time and eases back to rest.
    const float w = std::sin(engine::Math::Pi * std::sqrt(time));
    return engine::Quaternion::Lerp(qFrom, qTo, w);
}

void ScopeShootingAction::Update() {
    engine::Transform* own = Transform();
    if (!own) return;
    fTime = std::min(1.0f, fTime + engine::Time::DeltaTime() * (1.0f / kDuration));
    if (fTime >= 1.0f) {
        // Writes the start rotation itself, since the sine of a rounded pi is not exactly zero.
        own->SetLocalRotation(qFrom);
        SetEnabled(false);
        return;
    }
    own->SetLocalRotation(Evaluate(fTime));
}

SCOPESHOT_COMPONENT(ScopeShootingAction, TransformBehaviour) {}
