#include "engine/physics/CharacterJoint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/math/MathUtil.h"
#include "engine/physics/BulletMath.h"

namespace engine::physics {

struct CharacterJointFields {
    static void Describe(TypeBuilder<CharacterJoint>& type) {
        type.Field("swingAxis", &CharacterJoint::m_swingAxis);
        type.Field("lowTwistLimit", &CharacterJoint::m_lowTwistLimit);
        type.Field("highTwistLimit", &CharacterJoint::m_highTwistLimit);
        type.Field("swing1Limit", &CharacterJoint::m_swing1Limit);
        type.Field("swing2Limit", &CharacterJoint::m_swing2Limit);
    }
};

SCOPESHOT_COMPONENT(CharacterJoint, Joint) { CharacterJointFields::Describe(type); }

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    if (!bullet::IsFinite(axis)) {
        Log::Warning(ToString() + ": a non-finite swing axis was ignored");
        return;
    }
    m_swingAxis = axis;
    FramesChanged();
}

void CharacterJoint::SetTwistLimits(float lowDegrees, float highDegrees) {
    if (!std::isfinite(lowDegrees) || !std::isfinite(highDegrees)) {
        Log::Warning(ToString() + ": non-finite twist limits were ignored");
        return;
    }
    m_lowTwistLimit = std::min(lowDegrees, highDegrees);
    m_highTwistLimit = std::max(lowDegrees, highDegrees);
    SettingsChanged();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    if (!std::isfinite(degrees)) return;
    m_swing1Limit = degrees;
    SettingsChanged();
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    if (!std::isfinite(degrees)) return;
    m_swing2Limit = degrees;
    SettingsChanged();
}

btTypedConstraint* CharacterJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                   const btTransform& frameOwn, const btTransform& frameConnected) const {
    const float low = std::clamp(std::min(m_lowTwistLimit, m_highTwistLimit), -180.0f, 180.0f);
    const float high = std::clamp(std::max(m_lowTwistLimit, m_highTwistLimit), -180.0f, 180.0f);
    // The middle axis of an x-y-z constraint cannot reach a quarter turn.
    const float swing1 = std::clamp(std::fabs(m_swing1Limit), 0.0f, 89.0f);
    const float swing2 = std::clamp(std::fabs(m_swing2Limit), 0.0f, 180.0f);
    auto* c = new btGeneric6DofSpring2Constraint(own, connected, frameOwn, frameConnected, RO_XYZ);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    c->setAngularLowerLimit(btVector3(low, -swing1, -swing2) * Math::Deg2Rad);
    c->setAngularUpperLimit(btVector3(high, swing1, swing2) * Math::Deg2Rad);
    return c;
}

Vector3 CharacterJoint::Angles() const {
    auto* c = dynamic_cast<btGeneric6DofSpring2Constraint*>(NativeConstraint());
    if (!c) return Vector3::Zero();
    c->calculateTransforms();
    return Vector3(c->getAngle(0), c->getAngle(1), c->getAngle(2)) * Math::Rad2Deg;
}

} // namespace engine::physics
