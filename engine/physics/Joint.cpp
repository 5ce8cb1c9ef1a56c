/*
 * Holds the settings shared by the joint kinds and reports changes to the PhysicsSystem, while the
 * live constraint sits in the JointRecord behind m_record. Setters for anchors, axis and
 * connection end in FramesChanged, which takes a new rest pose; the others end in SettingsChanged,
 * which keeps the old one.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {

struct JointFields {
    static void Describe(TypeBuilder<Joint>& type) {
        type.Field("connectedBody", &Joint::m_connectedBody);
        type.Field("anchor", &Joint::m_anchor);
        type.Field("axis", &Joint::m_axis);
        type.Field("connectedAnchor", &Joint::m_connectedAnchor);
        type.Field("autoConfigureConnectedAnchor", &Joint::m_autoConfigureConnectedAnchor);
        type.Field("enableCollision", &Joint::m_enableCollision);
        type.Field("breakForce", &Joint::m_breakForce);
        type.Field("breakTorque", &Joint::m_breakTorque);
    }
};

SCOPESHOT_COMPONENT(Joint, Component) { JointFields::Describe(type); }

Joint::Joint() = default;

Joint::~Joint() {
    // The derived part is already destroyed here, so RemoveJoint must not rely on overrides such
    // as CreateConstraint.
    if (m_record) PhysicsSystem::Get().RemoveJoint(*this);
}

void Joint::SettingsChanged() { PhysicsSystem::Get().JointSettingsChanged(*this); }
void Joint::FramesChanged() { PhysicsSystem::Get().JointFramesChanged(*this); }

RigidBody* Joint::ConnectedBody() const { return m_connectedBody.Get(); }

void Joint::SetConnectedBody(RigidBody* body) {
    m_connectedBody = body;
    FramesChanged();
}

void Joint::SetAnchor(const Vector3& anchor) {
    if (!bullet::IsFinite(anchor)) {
        Log::Warning(ToString() + ": a non-finite anchor was ignored");
        return;
    }
    m_anchor = anchor;
    FramesChanged();
}

void Joint::SetAxis(const Vector3& axis) {
    if (!bullet::IsFinite(axis)) {
        Log::Warning(ToString() + ": a non-finite axis was ignored");
        return;
    }
    m_axis = axis;
    FramesChanged();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    if (!bullet::IsFinite(anchor)) {
        Log::Warning(ToString() + ": a non-finite connected anchor was ignored");
        return;
    }
    m_connectedAnchor = anchor;
    // Otherwise the anchor computed when the joint is made would replace the one given here.
    m_autoConfigureConnectedAnchor = false;
    FramesChanged();
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    m_autoConfigureConnectedAnchor = automatic;
    FramesChanged();
}

void Joint::SetEnableCollision(bool enable) {
    m_enableCollision = enable;
    SettingsChanged();
}

void Joint::SetBreakForce(float force) {
    // Only NaN is refused, since infinity is a valid value that means unbreakable.
    if (std::isnan(force)) return;
    m_breakForce = force;
    SettingsChanged();
}

void Joint::SetBreakTorque(float torque) {
    if (std::isnan(torque)) return;
    m_breakTorque = torque;
    SettingsChanged();
}

RigidBody* Joint::Body() const {
    RigidBody* body = GameObject() ? GameObject()->GetComponent<RigidBody>() : nullptr;
    // A body already marked as removed counts as none, even while the object still lists it.
    return body && !body->IsRemoved() ? body : nullptr;
}

// Both parts are tested because a record can exist without a constraint.
bool Joint::IsActiveInWorld() const { return m_record && m_record->constraint; }

// The record keeps ownership; a settings or frame change replaces the constraint, so do not hold
// this pointer across steps.
btTypedConstraint* Joint::NativeConstraint() const { return m_record ? m_record->constraint.get() : nullptr; }

Vector3 Joint::SecondaryAxis() const { return Vector3::Up(); }

void Joint::FramePermutation(btMatrix3x3& permutation) const { permutation.setIdentity(); }

} // namespace engine::physics
