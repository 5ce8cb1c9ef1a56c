/*
 * Turns the joint's stored settings into a Bullet six-degree spring constraint. The setters filter
 * their input, store it and report the change through `SettingsChanged`, or `FramesChanged` for
 * the secondary axis; they do not touch a constraint themselves. `CreateConstraint` reads the
 * stored values in one pass, first the limits and then the drives. Axes are numbered the same way
 * throughout: 0 to 2 are linear x, y, z and 3 to 5 are the turns about them.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/math/MathUtil.h"
#include "engine/physics/BulletMath.h"

const std::vector<std::pair<const char*, engine::physics::JointMotion>>&
engine::EnumNames<engine::physics::JointMotion>::Table() {
    using engine::physics::JointMotion;
    // A function-local static is built on first use, so callers do not depend on the order in
    // which source files initialise their globals. Content refers to these strings, so renaming
    // one breaks content that uses it.
    static const std::vector<std::pair<const char*, JointMotion>> table = {
        {"Locked", JointMotion::Locked},
        {"Limited", JointMotion::Limited},
        {"Free", JointMotion::Free},
    };
    return table;
}

namespace engine::physics {

struct ConfigurableJointFields {
    static void Describe(TypeBuilder<ConfigurableJoint>& type) {
        type.Field("secondaryAxis", &ConfigurableJoint::m_secondaryAxis);
        type.Field("xMotion", &ConfigurableJoint::m_xMotion);
        type.Field("yMotion", &ConfigurableJoint::m_yMotion);
        type.Field("zMotion", &ConfigurableJoint::m_zMotion);
        type.Field("angularXMotion", &ConfigurableJoint::m_angularXMotion);
        type.Field("angularYMotion", &ConfigurableJoint::m_angularYMotion);
        type.Field("angularZMotion", &ConfigurableJoint::m_angularZMotion);
        type.Field("linearLimit", &ConfigurableJoint::m_linearLimit);
        type.Field("lowAngularXLimit", &ConfigurableJoint::m_lowAngularXLimit);
        type.Field("highAngularXLimit", &ConfigurableJoint::m_highAngularXLimit);
        type.Field("angularYLimit", &ConfigurableJoint::m_angularYLimit);
        type.Field("angularZLimit", &ConfigurableJoint::m_angularZLimit);
        type.Field("positionSpring", &ConfigurableJoint::m_positionSpring);
        type.Field("positionDamper", &ConfigurableJoint::m_positionDamper);
        type.Field("angularSpring", &ConfigurableJoint::m_angularSpring);
        type.Field("angularDamper", &ConfigurableJoint::m_angularDamper);
        type.Field("targetPosition", &ConfigurableJoint::m_targetPosition);
        type.Field("targetRotation", &ConfigurableJoint::m_targetRotation);
    }
};

SCOPESHOT_COMPONENT(ConfigurableJoint, Joint) { ConfigurableJointFields::Describe(type); }

namespace {
// Infinity becomes 0 as well as NaN and negatives, so an axis without bounds needs
// `JointMotion::Free`, not a huge limit.
float NonNegative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }

// Bullet reads equal bounds as locked and a lower bound above the upper as free. That is why a
// limited pair is sorted: (10, -10) passed on unsorted would free the axis instead of holding it
// within -10..10.
void Limit(btGeneric6DofSpring2Constraint& c, int axis, JointMotion motion, float lo, float hi) {
    switch (motion) {
    case JointMotion::Locked: c.setLimit(axis, 0, 0); break;
    case JointMotion::Limited: c.setLimit(axis, std::min(lo, hi), std::max(lo, hi)); break;
    case JointMotion::Free: c.setLimit(axis, 1, -1); break;  // lower above upper: free
    }
}
} // namespace

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
    if (!bullet::IsFinite(axis)) {
        Log::Warning(ToString() + ": a non-finite secondary axis was ignored");
        return;
    }
    // Stored as given; it is neither normalised nor made perpendicular to `Axis` here.
    m_secondaryAxis = axis;
    FramesChanged();
}

void ConfigurableJoint::SetMotion(int axis, JointMotion motion) {
    // The order must match the axis numbers used in `CreateConstraint`: index 4 is the turn about
    // y in both places.
    JointMotion* slots[6] = {&m_xMotion, &m_yMotion, &m_zMotion, &m_angularXMotion, &m_angularYMotion,
                             &m_angularZMotion};
    if (axis < 0 || axis > 5) {
        Log::Warning(ToString() + ": axis " + std::to_string(axis) + " is not 0-5; ignored");
        return;
    }
    *slots[axis] = motion;
    SettingsChanged();
}

void ConfigurableJoint::SetLinearLimit(float distance) {
    m_linearLimit = NonNegative(distance);
    SettingsChanged();
}

void ConfigurableJoint::SetAngularXLimits(float lowDegrees, float highDegrees) {
    // One bad value rejects the pair, so a new low is never combined with an old high.
    if (!std::isfinite(lowDegrees) || !std::isfinite(highDegrees)) return;
    m_lowAngularXLimit = std::min(lowDegrees, highDegrees);
    m_highAngularXLimit = std::max(lowDegrees, highDegrees);
    SettingsChanged();
}

void ConfigurableJoint::SetAngularYLimit(float degrees) {
    // There is no upper clamp at this point: 120 is stored and read back as 120, but the
    // constraint is built with 89.
    m_angularYLimit = NonNegative(degrees);
    SettingsChanged();
}

void ConfigurableJoint::SetAngularZLimit(float degrees) {
    m_angularZLimit = NonNegative(degrees);
    SettingsChanged();
}

void ConfigurableJoint::SetPositionDrive(float spring, float damper) {
    // One spring and one damper serve all three linear axes; the motion of each axis decides
    // whether they act on it.
    m_positionSpring = NonNegative(spring);
    m_positionDamper = NonNegative(damper);
    SettingsChanged();
}

void ConfigurableJoint::SetAngularDrive(float spring, float damper) {
    m_angularSpring = NonNegative(spring);
    m_angularDamper = NonNegative(damper);
    SettingsChanged();
}

void ConfigurableJoint::SetTargetPosition(const Vector3& position) {
    if (!bullet::IsFinite(position)) return;
    m_targetPosition = position;
    SettingsChanged();
}

void ConfigurableJoint::SetTargetRotation(const Quaternion& rotation) {
    if (!bullet::IsFinite(rotation)) return;
    m_targetRotation = rotation.Normalized();
    SettingsChanged();
}

btTypedConstraint* ConfigurableJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                      const btTransform& frameOwn, const btTransform& frameConnected) const {
    // The rotation order has to agree with `matrixToEulerXYZ` below. In this order y is the middle
    // angle, which is unique only within a quarter turn, hence the tighter clamp of 89 degrees on
    // it.
    auto* c = new btGeneric6DofSpring2Constraint(own, connected, frameOwn, frameConnected, RO_XYZ);
    // Filtered again although the setter does so, because the described fields are bound straight
    // to the members.
    const float d = NonNegative(m_linearLimit);
    Limit(*c, 0, m_xMotion, -d, d);
    Limit(*c, 1, m_yMotion, -d, d);
    Limit(*c, 2, m_zMotion, -d, d);
    const float rad = Math::Deg2Rad;
    // Bullet takes radians: limits of -45 and 90 degrees become about -0.785 and 1.571, and a
    // stored -270 is first cut to -180.
    Limit(*c, 3, m_angularXMotion, std::clamp(m_lowAngularXLimit, -180.0f, 180.0f) * rad,
          std::clamp(m_highAngularXLimit, -180.0f, 180.0f) * rad);
    const float y = std::min(NonNegative(m_angularYLimit), 89.0f) * rad;
    Limit(*c, 4, m_angularYMotion, -y, y);
    const float z = std::min(NonNegative(m_angularZLimit), 180.0f) * rad;
    Limit(*c, 5, m_angularZMotion, -z, z);

    const JointMotion motions[6] = {m_xMotion, m_yMotion, m_zMotion, m_angularXMotion, m_angularYMotion,
                                    m_angularZMotion};
    btVector3 targetAngles(0, 0, 0);
    // The springs work on one axis at a time, so the target rotation is split into three angles in
    // radians.
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(bullet::ToBt(m_targetRotation.Normalized())),
                                                     targetAngles);
    // The last three axes index the angles from zero, so axis 4 reads `targetAngles[1]`. For the
    // linear ones a target x of 2 gives an equilibrium of -2.
    for (int i = 0; i < 6; ++i) {
        const bool linear = i < 3;
        const float spring = linear ? m_positionSpring : m_angularSpring;
        const float damper = linear ? m_positionDamper : m_angularDamper;
        // A damper alone is enough for a drive: spring 0 with damper 5 slows the motion without
        // pulling towards the target. A locked axis has no travel to drive.
        const bool drive = motions[i] != JointMotion::Locked && (spring > 0 || damper > 0);
        c->enableSpring(i, drive);
        if (!drive) continue;
        c->setStiffness(i, spring);
        c->setDamping(i, damper);
        // Bullet measures the connected anchor from the own one: the own body's offset with the sign turned.
        c->setEquilibriumPoint(i, linear ? -m_targetPosition[i] : targetAngles[i - 3]);
    }
    return c;
}

} // namespace engine::physics
