#pragma once
/// Pulls the anchor towards the connected anchor with a damped spring; rotation stays free. Built on Bullet's
/// six-degree spring constraint: each axis of the joint frame has its own spring, and a positive `MaxDistance`
/// caps the stretch along each axis at that distance (a box, not a sphere, around the rest point). Bullet's
/// springs have no dead zone, so `MinDistance` is kept for content but does not change the motion.

#include "engine/physics/Joint.h"

namespace engine::physics {

class SpringJoint : public Joint {
public:
    /// Stiffness (newtons per metre), non-negative.
    float Spring() const { return m_spring; }
    /// Non-negative; others become 0.
    void SetSpring(float spring);
    /// Spring damper.
    float Damper() const { return m_damper; }
    /// Non-negative; others become 0.
    void SetDamper(float damper);
    /// Kept for content; no effect (see above).
    float MinDistance() const { return m_minDistance; }
    /// Non-negative; others become 0.
    void SetMinDistance(float distance);
    /// 0 = no cap.
    float MaxDistance() const { return m_maxDistance; }
    /// Non-negative; others become 0.
    void SetMaxDistance(float distance);

    /// A six-degree spring constraint with free turns and sprung axes.
    btTypedConstraint* CreateConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                                        const btTransform& frameConnected) const override;

private:
    friend struct SpringJointFields;
    float m_spring = 10.0f;
    float m_damper = 0.2f;
    float m_minDistance = 0.0f;
    float m_maxDistance = 0.0f;
};

} // namespace engine::physics
