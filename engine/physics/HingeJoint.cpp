/*
 * Keeps a hinge's limits, spring and motor in degrees and turns them into a Bullet constraint in
 * radians. The setters store a value and call SettingsChanged; they never edit a live constraint,
 * and CreateConstraint reads the fields afresh at each rebuild. With the spring on it builds a
 * six-degree spring constraint, otherwise a plain hinge, so Angle has to recognise both.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtil.h"

namespace engine::physics {

// Member pointers bypass the setters, so values written through them are neither ordered nor
// checked there. CreateConstraint sorts and clamps the limits itself.
struct HingeJointFields {
    static void Describe(TypeBuilder<HingeJoint>& type) {
        type.Field("useLimits", &HingeJoint::m_useLimits);
        type.Field("minLimit", &HingeJoint::m_minLimit);
        type.Field("maxLimit", &HingeJoint::m_maxLimit);
        type.Field("useSpring", &HingeJoint::m_useSpring);
        type.Field("spring", &HingeJoint::m_spring);
        type.Field("damper", &HingeJoint::m_damper);
        type.Field("targetPosition", &HingeJoint::m_targetPosition);
        type.Field("useMotor", &HingeJoint::m_useMotor);
        type.Field("motorTargetVelocity", &HingeJoint::m_motorTargetVelocity);
        type.Field("motorForce", &HingeJoint::m_motorForce);
    }
};

SCOPESHOT_COMPONENT(HingeJoint, Joint) { HingeJointFields::Describe(type); }

namespace {
// Clamps instead of wrapping: 270 degrees becomes 180, not -90.
float Radians(float degrees) { return std::clamp(degrees, -180.0f, 180.0f) * Math::Deg2Rad; }
// The spring-drive version keeps the hinge axis free and locks the rest.
constexpr int kHingeAxis = 5;
} // namespace

void HingeJoint::SetUseLimits(bool use) {
    m_useLimits = use;
    SettingsChanged();
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    if (!std::isfinite(minDegrees) || !std::isfinite(maxDegrees)) {
        Log::Warning(ToString() + ": non-finite hinge limits were ignored");
        return;
    }
    m_minLimit = std::min(minDegrees, maxDegrees);
    m_maxLimit = std::max(minDegrees, maxDegrees);
    SettingsChanged();
}

void HingeJoint::SetUseSpring(bool use) {
    m_useSpring = use;
    SettingsChanged();
}

void HingeJoint::SetSpring(float spring) {
    // Infinity becomes 0 as well, so it gives no spring force rather than a rigid one.
    m_spring = std::isfinite(spring) ? std::max(0.0f, spring) : 0.0f;
    SettingsChanged();
}

void HingeJoint::SetDamper(float damper) {
    m_damper = std::isfinite(damper) ? std::max(0.0f, damper) : 0.0f;
    SettingsChanged();
}

void HingeJoint::SetTargetPosition(float degrees) {
    if (!std::isfinite(degrees)) return;
    m_targetPosition = degrees;
    SettingsChanged();
}

void HingeJoint::SetUseMotor(bool use) {
    m_useMotor = use;
    SettingsChanged();
}

void HingeJoint::SetMotorTargetVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    m_motorTargetVelocity = degreesPerSecond;
    SettingsChanged();
}

void HingeJoint::SetMotorForce(float force) {
    m_motorForce = std::isfinite(force) ? std::max(0.0f, force) : 0.0f;
    SettingsChanged();
}

// The third column of the matrix is (1, 0, 0), which makes the primary axis the new z. The
// reordering is cyclic, so the determinant stays +1 and the frame remains a right-handed rotation.
void HingeJoint::FramePermutation(btMatrix3x3& permutation) const {
    // Bullet turns its hinges about the frame's z axis: columns (secondary, primary × secondary, primary).
    permutation.setValue(0, 0, 1, 1, 0, 0, 0, 1, 0);
}

btTypedConstraint* HingeJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                               const btTransform& frameOwn, const btTransform& frameConnected) const {
    const float lo = Radians(std::min(m_minLimit, m_maxLimit));
    const float hi = Radians(std::max(m_minLimit, m_maxLimit));
    if (m_useSpring) {
        auto* c = new btGeneric6DofSpring2Constraint(own, connected, frameOwn, frameConnected, RO_XYZ);
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        // Bullet locks an axis whose lower and upper limits are equal and frees one whose lower
        // limit exceeds the upper. Hence 0 and 0 lock x and y, while 1 and -1 leave z free when
        // limits are off.
        c->setAngularLowerLimit(btVector3(0, 0, m_useLimits ? lo : 1.0f));
        c->setAngularUpperLimit(btVector3(0, 0, m_useLimits ? hi : -1.0f));
        c->enableSpring(kHingeAxis, true);
        c->setStiffness(kHingeAxis, m_spring);
        c->setDamping(kHingeAxis, m_damper);
        c->setEquilibriumPoint(kHingeAxis, Radians(m_targetPosition));
        if (m_useMotor) {
            c->enableMotor(kHingeAxis, true);
            c->setTargetVelocity(kHingeAxis, m_motorTargetVelocity * Math::Deg2Rad);
            c->setMaxMotorForce(kHingeAxis, m_motorForce);
        }
        return c;
    }
    auto* c = new btHingeConstraint(own, connected, frameOwn, frameConnected, false);
    if (m_useLimits) c->setLimit(lo, hi);
    // btHingeConstraint takes the largest impulse per step, not a torque, so the value is
    // multiplied by the step: 10 at a step of 0.02 gives 0.2. The spring constraint above takes
    // the torque itself.
    if (m_useMotor)
        c->enableAngularMotor(true, m_motorTargetVelocity * Math::Deg2Rad, m_motorForce * Time::FixedDeltaTime());
    return c;
}

float HingeJoint::Angle() const {
    btTypedConstraint* c = NativeConstraint();
    if (!c) return 0;
    if (auto* hinge = dynamic_cast<btHingeConstraint*>(c)) return hinge->getHingeAngle() * Math::Rad2Deg;
    if (auto* dof = dynamic_cast<btGeneric6DofSpring2Constraint*>(c)) {
        // getAngle returns a cached value, so it is refreshed from the current body poses first.
        dof->calculateTransforms();
        // getAngle counts only the three angular axes, so index 2 is the same axis as kHingeAxis,
        // 5, which counts the three linear ones first.
        return dof->getAngle(2) * Math::Rad2Deg;
    }
    return 0;
}

} // namespace engine::physics
