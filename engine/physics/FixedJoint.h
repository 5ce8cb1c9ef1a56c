#pragma once
/// Welds the own body to the connected body (or the world) in the relative pose of the moment it is made.

#include "engine/physics/Joint.h"

namespace engine::physics {

class FixedJoint : public Joint {
public:
    /// A Bullet fixed constraint.
    btTypedConstraint* CreateConstraint(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                                        const btTransform& frameConnected) const override;
};

} // namespace engine::physics
