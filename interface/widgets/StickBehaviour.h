#pragma once
/// An interface element pinned over a world object: late in each frame it moves to where the main camera shows the
/// object on the interface canvas. It switches itself off when it has no object to follow.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/shell/RectTransformBehaviour.h"

class StickBehaviour : public RectTransformBehaviour {
public:
    /// The followed world object (set in the scene or by `Set`).
    engine::Ref<engine::Transform> m_target;

    /// Follows the target; disables the component when the target is missing or gone.
    void LateUpdate() override;

    /// Follows `target` from now on and enables the component.
    void Set(engine::Transform* target);
    /// Whether the element's object is active itself.
    bool IsActive();
};
