#pragma once
/// A ball-and-socket joint for limbs: twist about `Axis` between a low and a high limit, swing about
/// `SwingAxis` within ±`Swing1Limit`, and about the axis across both within ±`Swing2Limit` (degrees). Built on
/// Bullet's six-degree spring constraint with the position locked.

#include "engine/core/math/Vector3.h"
#include "engine/physics/Joint.h"

namespace engine::physics {

class CharacterJoint : public Joint {
public:
    /// Secondary axis in the own object's space (made perpendicular to `Axis`).
    Vector3 SwingAxis() const { return m_swingAxis; }
    /// Sets the swing axis; the joint is made again at the next step.
    void SetSwingAxis(const Vector3& axis);
    /// Lower twist angle in degrees.
    float LowTwistLimit() const { return m_lowTwistLimit; }
    /// Upper twist angle in degrees.
    float HighTwistLimit() const { return m_highTwistLimit; }
    /// Degrees, -180..180; swapped when given the wrong way round.
    void SetTwistLimits(float lowDegrees, float highDegrees);
    /// ± degrees about the swing axis.
    float Swing1Limit() const { return m_swing1Limit; }
    /// Degrees, 0..89 (the middle axis of the constraint cannot reach a quarter turn).
    void SetSwing1Limit(float degrees);
    /// ± degrees about the axis across twist and swing.
    float Swing2Limit() const { return m_swing2Limit; }
    /// Degrees, 0..180.
    void SetSwing2Limit(float degrees);
    /// Current (twist, swing 1, swing 2) angles in degrees; zero while the joint does not act.
    Vector3 Angles() const;

    /// The swing axis.
    Vector3 SecondaryAxis() const override { return m_swingAxis; }
    /// Six-degree spring constraint: position locked, turns limited.
    btTypedConstraint* CreateConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                                        const btTransform& frameConnected) const override;

private:
    friend struct CharacterJointFields;
    Vector3 m_swingAxis{0, 1, 0};
    float m_lowTwistLimit = -20.0f;
    float m_highTwistLimit = 20.0f;
    float m_swing1Limit = 30.0f;
    float m_swing2Limit = 30.0f;
};

} // namespace engine::physics
