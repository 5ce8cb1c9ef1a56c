#pragma once
/// Base of the joints. A joint links the body on its own object to `ConnectedBody` (none = the world) at `Anchor`.
/// The joint is made at the first physics step after both bodies exist, with the poses of that moment as its rest
/// pose (angles read 0 there), and is removed when either body leaves. Linked bodies do not collide with each other
/// unless `EnableCollision` is set.
///
/// Frames: `Axis` (the primary axis: twist, hinge, or the joint's x axis) and the kind's secondary axis are given
/// in the own object's space; `Anchor` is a point in the own object's space (scaled with it); `ConnectedAnchor` is a
/// point in the connected body's space (world space without one), taken from the pose unless auto-configuration is
/// switched off.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;
class btMatrix3x3;
class btVector3;

namespace engine::physics {

class RigidBody;
struct JointRecord;

class Joint : public Component {
public:
    /// A joint to the world at the own origin, axis +X, no collision between the bodies, unbreakable.
    Joint();
    /// Leaves the physics if still in it.
    ~Joint() override;

    /// None: the joint holds its body to the world (logged once when the joint is made).
    RigidBody* ConnectedBody() const;
    /// The joint is made again at the next step.
    void SetConnectedBody(RigidBody* body);
    /// Point in the own object's space.
    Vector3 Anchor() const { return m_anchor; }
    /// The joint is made again at the next step; non-finite values are logged and ignored.
    void SetAnchor(const Vector3& anchor);
    /// Primary axis in the own object's space; a zero axis is logged and +X is used.
    Vector3 Axis() const { return m_axis; }
    /// The joint is made again at the next step; non-finite values are logged and ignored.
    void SetAxis(const Vector3& axis);
    /// Point in the connected body's space (world without one); computed when automatic.
    Vector3 ConnectedAnchor() const { return m_connectedAnchor; }
    /// Also switches auto-configuration off.
    void SetConnectedAnchor(const Vector3& anchor);
    /// True: the connected anchor is where the anchor is when the joint is made.
    bool AutoConfigureConnectedAnchor() const { return m_autoConfigureConnectedAnchor; }
    /// The joint is made again at the next step.
    void SetAutoConfigureConnectedAnchor(bool automatic);
    /// True when the two bodies may touch each other.
    bool EnableCollision() const { return m_enableCollision; }
    /// Applies from the next step.
    void SetEnableCollision(bool enable);
    /// Force (newtons) above which the joint breaks and is destroyed; infinite by default.
    float BreakForce() const { return m_breakForce; }
    /// NaN is ignored; applies from the next step.
    void SetBreakForce(float force);
    /// Torque above which the joint breaks (Bullet has one threshold: the smaller of the two is used).
    float BreakTorque() const { return m_breakTorque; }
    /// NaN is ignored; applies from the next step.
    void SetBreakTorque(float torque);
    /// The body on the joint's own object, or nullptr.
    RigidBody* Body() const;
    /// True while the joint acts in the world.
    bool IsActiveInWorld() const;

    // --- engine use only ---
    /// The secondary axis in the own object's space (the second column of the joint frame).
    virtual Vector3 SecondaryAxis() const;
    /// The joint frame's columns are (primary, secondary, primary × secondary); a kind whose Bullet constraint
    /// wants its axes elsewhere returns the column permutation P (its frame = that frame · P). Identity by default.
    virtual void FramePermutation(btMatrix3x3& permutation) const;
    /// A new Bullet constraint between `own` (Bullet's body A, so that angles read as the own body's turn relative
    /// to the connected one) and `connected` (B; Bullet's fixed body for the world), frames in each body's
    /// centre-of-mass space, with the current limits, springs and drives; the caller owns it.
    virtual btTypedConstraint* CreateConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                                                const btTransform& frameConnected) const = 0;
    /// The live constraint while the joint acts, else nullptr.
    btTypedConstraint* NativeConstraint() const;
    /// The physics bookkeeping while in the world, else nullptr.
    JointRecord* Record() const { return m_record; }
    /// Set by the physics system only.
    void SetRecord(JointRecord* record) { m_record = record; }
    /// The raw reference (tells "never set" from "set, now gone").
    const Ref<RigidBody>& ConnectedBodyRef() const { return m_connectedBody; }
    /// The connected anchor found when the joint was made (auto-configuration).
    void StoreConnectedAnchor(const Vector3& anchor) { m_connectedAnchor = anchor; }

protected:
    /// Limits, springs or drives changed: the constraint is rebuilt at the next step on the same rest pose.
    void SettingsChanged();
    /// Anchors, axes or the connection changed: the joint is made again at the next step from the current poses.
    void FramesChanged();

private:
    friend struct JointFields;
    Ref<RigidBody> m_connectedBody;
    Vector3 m_anchor;
    Vector3 m_axis{1, 0, 0};
    Vector3 m_connectedAnchor;
    bool m_autoConfigureConnectedAnchor = true;
    bool m_enableCollision = false;
    float m_breakForce = std::numeric_limits<float>::infinity();
    float m_breakTorque = std::numeric_limits<float>::infinity();
    JointRecord* m_record = nullptr;
};

} // namespace engine::physics
