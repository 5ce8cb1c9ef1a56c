/*
 * Moves a transform between two local scales along a sine curve. `ON` takes the present scale as
 * the start and leaves the timing to `Play` of the base; `Apply` turns a progress value into a
 * scale.
 */
#include "framework/motion/ScaleBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void ScaleBehaviour::ON(const engine::Vector3& target, float duration, float power, float delayTime,
                        MotionEndAction action) {
    // Without a transform, `vFrom` keeps its earlier value.
    if (engine::Transform* own = Transform()) vFrom = own->LocalScale();
    vTo = target;
    Play(duration, power, delayTime, action);
}

void ScaleBehaviour::Apply(float progress) {
    engine::Transform* own = Transform();
    if (!own) return;
    // Deliberate: the base already raised the progress to the exponent, so it applies twice here.
    const float shaped = fPower != 1.0f ? std::pow(progress, fPower) : progress;
    // With `fPower` 2, a `progress` of 0.5 is shaped to 0.25, and the sine gives about 0.38 of the
    // way.
    const float eased = std::clamp(std::sin(shaped * kPi / 2.0f), 0.0f, 1.0f);
    own->SetLocalScale(vFrom + (vTo - vFrom) * eased);
}

SCOPESHOT_COMPONENT(ScaleBehaviour, MotionBehaviour) {
    type.Field("vFrom", &ScaleBehaviour::vFrom);
    type.Field("vTo", &ScaleBehaviour::vTo);
}
