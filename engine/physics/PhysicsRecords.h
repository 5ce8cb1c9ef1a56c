#pragma once
/// The physics system's bookkeeping for each component in the world (engine use only): what Bullet object stands
/// for it and what must be rebuilt at the next sync. Components point at their record; the system owns records.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"

namespace engine::physics {

class RigidBody;
class Joint;
struct BodyRecord;

/// What a Bullet object's user index says its user pointer is.
enum ObjectTag : int { kTagBody = 1, kTagCollider = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    std::int64_t id = 0;                      // the collider's instance id: pair keys and call order
    BodyRecord* owner = nullptr;              // body whose compound (solid) or trigger set holds it
    bool placed = false;                      // in a compound or with its own object in the world
    bool trigger = false;                     // trigger flag as placed
    std::unique_ptr<btCollisionShape> shape;  // the shape in its own frame, world scale baked in
    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers: their own object
    bool inWorld = false;                     // `object` added to the Bullet world
    int childIndex = -1;                      // index in the owner's compound (solid only)
    int layer = 0;                            // layer the object was filtered with
    Collider::Dimensions dims;                // dimensions the shape was built with
    bool shapeDirty = true;
    btTransform local = btTransform::getIdentity();  // solid: shape frame in the body frame (rigid, no scale)
    btTransform inCenter = btTransform::getIdentity();  // solid: shape frame in the body's centre-of-mass frame
};

struct BodyRecord {
    RigidBody* body = nullptr;
    std::int64_t id = 0;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;  // null when the body's one collider is its shape
    std::vector<ColliderRecord*> solids;      // compound children in child order
    std::vector<ColliderRecord*> triggers;    // trigger colliders carried by the body
    btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in the body frame
    btVector3 autoInertia{1, 1, 1};
    btVector3 autoCenter{0, 0, 0};
    bool kinematic = false;                   // as placed in Bullet
    bool inWorld = false;
    bool rebuild = true;                      // compound or mass properties must be rebuilt
    bool readd = false;                       // filter inputs changed: take out and put back
    bool teleport = false;                    // the transform was written: take its pose
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes of removed colliders the compound still holds
    std::vector<BodyRecord*> noCollide;       // bodies linked to this one by joints without collision
    int layer = 0;
    int depth = 0;                            // ancestors count: parents write back before children
    btVector3 preStepVelocity{0, 0, 0};
    btTransform lastGood = btTransform::getIdentity();
};

struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* own = nullptr;                // as made
    BodyRecord* connected = nullptr;          // as made (nullptr: the world)
    bool hasFrames = false;                   // rest frames taken
    btTransform frameOwn = btTransform::getIdentity();        // joint frame in the own body frame
    btTransform frameConnected = btTransform::getIdentity();  // joint frame in the connected body frame (or world)
    bool rebuild = false;                     // settings changed: make the constraint again from the frames
    bool linked = false;                      // registered as a no-collision link between the two bodies
    bool loggedNoBody = false;
    bool loggedWorld = false;
    bool broken = false;
};

} // namespace engine::physics
