#pragma once
/// Shared body of the vector SmoothDamp functions (engine use only): the critically damped approach of
/// Math::SmoothDamp applied to a whole vector, with the speed limit on its length.

#include "engine/core/math/MathUtil.h"

namespace engine::detail {

/// V needs + - * (scalar), SqrMagnitude() and a static Dot.
template <typename V>
V SmoothDampVector(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // A paused frame must not divide by zero and poison the caller's velocity with NaN.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Math::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.SqrMagnitude();
    if (sqrChange > maxChange * maxChange) change = change * (maxChange / std::sqrt(sqrChange));
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot: once past the target, rest on it.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = V();
    }
    return output;
}

} // namespace engine::detail
