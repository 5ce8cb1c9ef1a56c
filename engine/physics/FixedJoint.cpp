/*
 * Registers FixedJoint as a kind of Joint and builds its Bullet constraint, which takes only the
 * two frames and belongs to the caller.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"

namespace engine::physics {

SCOPESHOT_COMPONENT(FixedJoint, Joint) {}

btTypedConstraint* FixedJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                               const btTransform& frameOwn, const btTransform& frameConnected) const {
    return new btFixedConstraint(own, connected, frameOwn, frameConnected);
}

} // namespace engine::physics
