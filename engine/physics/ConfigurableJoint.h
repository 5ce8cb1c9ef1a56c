#pragma once
/// A joint with each of its six axes (x, y, z along the joint frame; angular x, y, z about them) locked, limited or
/// free, plus a spring drive towards a target position and rotation. Built on Bullet's six-degree spring
/// constraint; the frame's x is `Axis`, its y is `SecondaryAxis`.

#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Joint.h"

namespace engine::physics {

/// How one axis of a configurable joint may move.
enum class JointMotion { Locked = 0, Limited = 1, Free = 2 };

class ConfigurableJoint : public Joint {
public:
    /// The joint frame's y axis in the own object's space.
    Vector3 SecondaryAxis() const override { return m_secondaryAxis; }
    /// Sets it; the joint is made again at the next step.
    void SetSecondaryAxis(const Vector3& axis);
    /// Motion along the frame's x axis.
    JointMotion XMotion() const { return m_xMotion; }
    /// Motion along the frame's y axis.
    JointMotion YMotion() const { return m_yMotion; }
    /// Motion along the frame's z axis.
    JointMotion ZMotion() const { return m_zMotion; }
    /// Turning about the frame's x axis.
    JointMotion AngularXMotion() const { return m_angularXMotion; }
    /// Turning about the frame's y axis.
    JointMotion AngularYMotion() const { return m_angularYMotion; }
    /// Turning about the frame's z axis.
    JointMotion AngularZMotion() const { return m_angularZMotion; }
    /// Axis 0..2 linear, 3..5 angular; others are logged and ignored.
    void SetMotion(int axis, JointMotion motion);
    /// Limited linear axes move within ±this distance.
    float LinearLimit() const { return m_linearLimit; }
    /// Non-negative; others become 0.
    void SetLinearLimit(float distance);
    /// Lower turn about x, degrees.
    float LowAngularXLimit() const { return m_lowAngularXLimit; }
    /// Upper turn about x, degrees.
    float HighAngularXLimit() const { return m_highAngularXLimit; }
    /// Swapped when given the wrong way round; non-finite values are ignored.
    void SetAngularXLimits(float lowDegrees, float highDegrees);
    /// ±degrees about the secondary axis (0..89).
    float AngularYLimit() const { return m_angularYLimit; }
    /// Clamped to 0..89 when the joint is made.
    void SetAngularYLimit(float degrees);
    /// ±degrees about the third axis (0..180).
    float AngularZLimit() const { return m_angularZLimit; }
    /// Clamped to 0..180 when the joint is made.
    void SetAngularZLimit(float degrees);
    /// Linear drive (spring 0 and damper 0: no drive).
    float PositionSpring() const { return m_positionSpring; }
    /// Linear drive damper.
    float PositionDamper() const { return m_positionDamper; }
    /// Non-negative values; others become 0.
    void SetPositionDrive(float spring, float damper);
    /// Angular drive spring.
    float AngularSpring() const { return m_angularSpring; }
    /// Angular drive damper.
    float AngularDamper() const { return m_angularDamper; }
    /// Non-negative values; others become 0.
    void SetAngularDrive(float spring, float damper);
    /// Drive targets in the joint frame.
    Vector3 TargetPosition() const { return m_targetPosition; }
    /// Non-finite positions are ignored.
    void SetTargetPosition(const Vector3& position);
    /// The own body's drive target turn relative to the connected body.
    Quaternion TargetRotation() const { return m_targetRotation; }
    /// Non-finite rotations are ignored.
    void SetTargetRotation(const Quaternion& rotation);

    /// Six-degree spring constraint with the per-axis motions and drives.
    btTypedConstraint* CreateConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                                        const btTransform& frameConnected) const override;

private:
    friend struct ConfigurableJointFields;
    Vector3 m_secondaryAxis{0, 1, 0};
    JointMotion m_xMotion = JointMotion::Free;
    JointMotion m_yMotion = JointMotion::Free;
    JointMotion m_zMotion = JointMotion::Free;
    JointMotion m_angularXMotion = JointMotion::Free;
    JointMotion m_angularYMotion = JointMotion::Free;
    JointMotion m_angularZMotion = JointMotion::Free;
    float m_linearLimit = 0.0f;
    float m_lowAngularXLimit = 0.0f;
    float m_highAngularXLimit = 0.0f;
    float m_angularYLimit = 0.0f;
    float m_angularZLimit = 0.0f;
    float m_positionSpring = 0.0f;
    float m_positionDamper = 0.0f;
    float m_angularSpring = 0.0f;
    float m_angularDamper = 0.0f;
    Vector3 m_targetPosition;
    Quaternion m_targetRotation = Quaternion::Identity();
};

} // namespace engine::physics

template <>
struct engine::EnumNames<engine::physics::JointMotion> {
    /// Content names: "Locked", "Limited", "Free".
    static const std::vector<std::pair<const char*, engine::physics::JointMotion>>& Table();
};
