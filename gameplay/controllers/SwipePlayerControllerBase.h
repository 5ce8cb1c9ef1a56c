#pragma once
/// A swipe control: the figure walks on the ground plane in the direction of the held pointer's offset from where it
/// was pressed (screen up is world forward), with a speed ramp that rises over 2 s of holding and falls over 1 s
/// after the release; the animation speeds up with the ramp. No class derives it, so no stage uses it.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/controllers/PlayerController.h"

class SwipePlayerControllerBase : public PlayerController {
public:
    /// Abstract: a swipe stage needs a subclass.
    ~SwipePlayerControllerBase() override = 0;

    /// The first rigid body among the own object and its children at creation, or none.
    engine::Ref<engine::physics::RigidBody> m_rigidbody;
    /// The pointer position at the last press.
    engine::Vector2 vPress;
    /// The pointer position while held.
    engine::Vector2 vCurrent;
    /// The world position after the last physics step.
    engine::Vector3 vLastPosition;
    /// The speed ramp, 0 to 1.
    float fRamp = 0.0f;
    /// Walking speed in units a second at a full ramp.
    float fSpeed = 1.0f;

    /// The controller's creation, then the rigid body.
    void Awake() override;
    /// Outside the clear and failed views: the push step, the press point, the ramp and the animation speed.
    void Update() override;
    /// Outside those views: the walk, the turn toward the swipe, and the body stopped.
    void FixedUpdate() override;

    /// With a rigid body: velocity zero, centre of mass and inertia back to the computed ones.
    void StopPhysics();

protected:
    /// The clear view is live, or the failed view is live or queued to open.
    static bool IsOver();
};
