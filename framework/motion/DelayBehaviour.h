#pragma once
/// Base of the eased tweens: the time still to wait before a tween advances.

#include "framework/shell/TransformBehaviour.h"

class DelayBehaviour : public TransformBehaviour {
public:
    /// Seconds still to wait before the motion advances (set in the scene or by `Play`).
    float delay = 0.0f;
};
