#pragma once
/// A hinge: the own body turns about `Axis` relative to the connected body, within optional limits, with an
/// optional spring towards a target angle and an optional motor. Angles in degrees; the angle reads 0 at the pose
/// the joint was made in and grows with a positive turn about the axis.

#include "engine/physics/Joint.h"

namespace engine::physics {

class HingeJoint : public Joint {
public:
    /// True when the limits hold.
    bool UseLimits() const { return m_useLimits; }
    /// Switches the limits (from the next step).
    void SetUseLimits(bool use);
    /// Lower and upper angle (degrees, -180..180); swapped when given the wrong way round.
    float MinLimit() const { return m_minLimit; }
    /// Upper angle, degrees.
    float MaxLimit() const { return m_maxLimit; }
    /// Non-finite limits are logged and ignored.
    void SetLimits(float minDegrees, float maxDegrees);
    /// True when the spring pulls towards the target angle.
    bool UseSpring() const { return m_useSpring; }
    /// Switches the spring (from the next step).
    void SetUseSpring(bool use);
    /// Spring strength (torque per radian) and damper towards `TargetPosition` (degrees).
    float Spring() const { return m_spring; }
    /// Non-negative; others become 0.
    void SetSpring(float spring);
    /// Spring damper.
    float Damper() const { return m_damper; }
    /// Non-negative; others become 0.
    void SetDamper(float damper);
    /// The spring's target angle, degrees.
    float TargetPosition() const { return m_targetPosition; }
    /// Non-finite values are ignored.
    void SetTargetPosition(float degrees);
    /// True when the motor drives the hinge.
    bool UseMotor() const { return m_useMotor; }
    /// Switches the motor (from the next step).
    void SetUseMotor(bool use);
    /// Motor speed (degrees per second) and the largest torque it may use.
    float MotorTargetVelocity() const { return m_motorTargetVelocity; }
    /// Non-finite values are ignored.
    void SetMotorTargetVelocity(float degreesPerSecond);
    /// The most torque the motor may use.
    float MotorForce() const { return m_motorForce; }
    /// Non-negative; others become 0.
    void SetMotorForce(float force);
    /// Current angle in degrees (0 while the joint does not act).
    float Angle() const;

    /// Puts the hinge axis in the frame's z column, where Bullet turns hinges.
    void FramePermutation(btMatrix3x3& permutation) const override;
    /// A Bullet hinge, or a six-degree spring constraint when the spring is used.
    btTypedConstraint* CreateConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                                        const btTransform& frameConnected) const override;

private:
    friend struct HingeJointFields;
    bool m_useLimits = false;
    float m_minLimit = -90.0f;
    float m_maxLimit = 90.0f;
    bool m_useSpring = false;
    float m_spring = 0.0f;
    float m_damper = 0.0f;
    float m_targetPosition = 0.0f;
    bool m_useMotor = false;
    float m_motorTargetVelocity = 0.0f;
    float m_motorForce = 0.0f;
};

} // namespace engine::physics
