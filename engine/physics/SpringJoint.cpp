/*
 * Turns spring settings into a Bullet six-degree constraint between two bodies. The setters clean
 * and store a value before reporting the change, and the constraint is built from the stored
 * fields. Translation is sprung and optionally capped on each axis, while rotation is left free.
 */
#include "engine/physics/SpringJoint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"

namespace engine::physics {

struct SpringJointFields {
    static void Describe(TypeBuilder<SpringJoint>& type) {
        type.Field("spring", &SpringJoint::m_spring);
        type.Field("damper", &SpringJoint::m_damper);
        type.Field("minDistance", &SpringJoint::m_minDistance);
        type.Field("maxDistance", &SpringJoint::m_maxDistance);
    }
};

SCOPESHOT_COMPONENT(SpringJoint, Joint) { SpringJointFields::Describe(type); }

namespace {
// NaN and either infinity become 0, as does -3; an infinite maximum distance therefore means no
// cap.
float NonNegative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
} // namespace

void SpringJoint::SetSpring(float spring) {
    m_spring = NonNegative(spring);
    SettingsChanged();
}

void SpringJoint::SetDamper(float damper) {
    m_damper = NonNegative(damper);
    SettingsChanged();
}

void SpringJoint::SetMinDistance(float distance) {
    m_minDistance = NonNegative(distance);
    SettingsChanged();
}

void SpringJoint::SetMaxDistance(float distance) {
    m_maxDistance = NonNegative(distance);
    SettingsChanged();
}

btTypedConstraint* SpringJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                const btTransform& frameOwn, const btTransform& frameConnected) const {
    auto* c = new btGeneric6DofSpring2Constraint(own, connected, frameOwn, frameConnected, RO_XYZ);
    // Cleaned again here because serialized fields are filled without passing through the setters.
    const float cap = NonNegative(m_maxDistance);
    // A lower limit above the upper one leaves the axis free.
    c->setLinearLowerLimit(cap > 0 ? btVector3(-cap, -cap, -cap) : btVector3(1, 1, 1));
    // A cap of 2 allows -2 to 2 per axis, so a diagonal stretch can reach about 3.46.
    c->setLinearUpperLimit(cap > 0 ? btVector3(cap, cap, cap) : btVector3(-1, -1, -1));
    c->setAngularLowerLimit(btVector3(1, 1, 1));
    c->setAngularUpperLimit(btVector3(-1, -1, -1));
    // A damper alone is enough: with zero stiffness the axis still resists motion.
    const bool pulls = m_spring > 0 || m_damper > 0;
    // Indices 0 to 2 are the linear axes; 3 to 5, the angular ones, get no spring.
    for (int i = 0; i < 3; ++i) {
        c->enableSpring(i, pulls);
        if (!pulls) continue;
        c->setStiffness(i, NonNegative(m_spring));
        c->setDamping(i, NonNegative(m_damper));
        c->setEquilibriumPoint(i, 0);
    }
    return c;
}

} // namespace engine::physics
