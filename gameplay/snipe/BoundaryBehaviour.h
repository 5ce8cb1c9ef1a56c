#pragma once
/// Outlines where a drag on the play area may turn the sniper rig: a drag whose point looks past the collider is
/// refused while the scope is closed.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "framework/shell/TransformBehaviour.h"

class BoundaryBehaviour : public TransformBehaviour {
public:
    /// The first collider on the own object or below it, found at creation.
    engine::Ref<engine::physics::Collider> m_collider;

    /// The live boundary, or none.
    static BoundaryBehaviour* Get() { return instance.Get(); }

    /// Registers the boundary, the transform's initialisation, then the collider.
    void Awake() override;
    /// Clears the instance when it is this one.
    void OnDestroy() override;

    /// The main camera's ray through the screen point, as long as that camera's distance, hits `m_collider`.
    bool Is(const engine::Vector2& screenPoint);

private:
    inline static engine::Ref<BoundaryBehaviour> instance;
};
