#pragma once
/// Moves a computer-controlled host in the ball arena: it wanders between random points around the arena's centre
/// and, whenever the ball comes within 3 units, stands and turns to face it. It sits on the host's own object.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class HostBehaviour;

class ComController : public TransformBehaviour {
public:
    /// The first host on its own object or below, found at creation.
    engine::Ref<HostBehaviour> m_host;
    /// The current wander point (world; y is 0).
    engine::Vector3 vTarget;
    /// Seconds left on the current leg.
    float fMoveTime = 0.0f;
    /// Rate of turning toward the ball (set on the component).
    float fTurnSpeed = 1.0f;

    /// The transform's initialisation, then the host.
    void Awake() override;
    /// With a playing or failed stage and a live host: faces a near ball, or walks the current leg, or picks a
    /// new one.
    void Update() override;

    /// `m_host`.
    HostBehaviour* Host() const;
    /// The controller's world position.
    engine::Vector3 GetPosition();
    /// One step of the host's walking speed toward the wander point; on arrival, placed on it and a new point
    /// picked. Then faces the point and sets the walking animation.
    void MoveToTarget();
    /// A new wander point in one of the four squares 5 <= |x|, |z| <= 10, a leg of 1 to 3 s and a turn rate.
    void PickTarget();
};
