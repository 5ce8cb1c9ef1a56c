/*
 * Keeps a Bullet world in step with the engine's colliders, bodies and joints, and writes
 * simulated poses back to their transforms. Component events mostly just create records or set
 * dirty flags; Sync later turns these into Bullet changes, in the order ownership, change
 * detection, body rebuilds, joints. FixedStep runs the whole cycle: sync, forces, Bullet step,
 * write-back, contact delivery. Queries use Prepare, which syncs without applying pending moves or
 * making joints. Records own the Bullet objects while Bullet holds bare pointers to them, so an
 * object must leave the world before its record or shape is freed.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Length of one fixed step in seconds. FixedStep, the damping conversion and the joint break
// limits share it, so they stay consistent when it changes.
constexpr float kStep = 0.02f;
// Bullet lets a body fall asleep once its linear and angular speeds have stayed below these limits
// for a while.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

/// Bullet scales velocity by (1 - damping)^dt each step; the engine's rule is × max(0, 1 - drag·dt) per fixed
/// step, so the damping is chosen to give exactly that factor at the fixed step.
float DampingFor(float drag) {
    // For drag 1, keep is 0.98 and the damping 1 - 0.98^50, about 0.636; Bullet's (1 - 0.636)^0.02
    // then gives 0.98 back. Negative drag counts as 0, and drag of 50 or more gives damping 1,
    // which stops the body within a step.
    const float keep = std::max(0.0f, 1.0f - std::max(0.0f, drag) * kStep);
    return 1.0f - std::pow(keep, 1.0f / kStep);
}

// Tells whether two poses agree within rounding: the limit is on the squared distance, so it
// allows 0.00001 units. The absolute value is needed because a quaternion and its negative are the
// same rotation.
bool Near(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
    return std::fabs(a.getRotation().dot(b.getRotation())) > 0.9999999f;
}

bool FinitePose(const Transform& t) { return bullet::IsFinite(t.Position()) && bullet::IsFinite(t.Rotation()); }

// The frame carries no scale. Scale is baked into the shapes, so frames can be inverted and
// multiplied as rigid transforms.
btTransform BodyFrameOf(const Transform& t) { return bullet::Pose(t.Position(), t.Rotation()); }

btTransform ShapePoseOf(const Collider& c) {
    Vector3 p;
    Quaternion q;
    c.ShapePose(p, q);
    return bullet::Pose(p, q);
}

bool ContactCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                     const btCollisionObjectWrapper* w1, int, int index1) {
    // Bullet keeps one material per object; a compound body has one per child collider, so the pair's
    // friction and bounciness come from the two colliders actually touching.
    const PhysicsSystem& system = PhysicsSystem::Get();
    const ColliderRecord* a = system.Resolve(w0->getCollisionObject(), index0);
    const ColliderRecord* b = system.Resolve(w1->getCollisionObject(), index1);
    if (a && b) {
        cp.m_combinedFriction = 0.5f * (a->collider->Friction() + b->collider->Friction());
        cp.m_combinedRestitution = std::max(a->collider->Bounciness(), b->collider->Bounciness());
    }
    return true;
}

// Frees the record as well as its list entry, so the component's pointer to it must be cleared
// first and Bullet must have let go of its objects.
template <class T>
void EraseRecord(std::vector<std::unique_ptr<T>>& list, const T* record) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const std::unique_ptr<T>& p) { return p.get() == record; }),
               list.end());
}

// Removes one entry at most, and this matters for noCollide: two joints between the same bodies
// add two entries, and destroying one joint must leave the other's entry in place.
template <class T>
void EraseOne(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

} // namespace

PhysicsSystem& PhysicsSystem::Get() {
    // Never destroyed: components may outlive static teardown order.
    static PhysicsSystem* system = [] {
        auto* s = new PhysicsSystem();
        World::Get().AddObserver(s);
        return s;
    }();
    return *system;
}

namespace {
// Calling Get here creates the system during static initialisation, before the first component
// asks for it or not.
const Engine::SystemRegistration s_registration(&PhysicsSystem::Get(), 20);
}

PhysicsSystem::PhysicsSystem() = default;

// Creates the world on first need. Gravity set earlier was only stored in m_gravity, so it is
// handed over here. The contact callback is a Bullet global and is not tied to this world.
void PhysicsSystem::EnsureWorld() {
    if (m_world) return;
    m_world = std::make_unique<PhysicsWorld>(
        [this](const btCollisionObject& a, const btCollisionObject& b) { return ShouldPair(a, b); });
    m_world->SetGravity(ToBt(m_gravity));
    gContactAddedCallback = &ContactCallback;
}

PhysicsWorld& PhysicsSystem::NativeWorld() {
    EnsureWorld();
    return *m_world;
}

// The counters report 0 without creating a world, unlike NativeWorld.
int PhysicsSystem::NativeObjectCount() const { return m_world ? m_world->Dynamics().getNumCollisionObjects() : 0; }
int PhysicsSystem::ConstraintCount() const { return m_world ? m_world->Dynamics().getNumConstraints() : 0; }

// ---------------------------------------------------------------------------------------------------------------
// Lookups and filtering

ColliderRecord* PhysicsSystem::Resolve(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
    case kTagBody: {
        auto* body = static_cast<BodyRecord*>(object->getUserPointer());
        if (!body) return nullptr;
        // A compound reports the child that was hit, and solids is kept in child order, so the
        // index can be used directly. RebuildBody maintains that match.
        if (childIndex >= 0 && childIndex < static_cast<int>(body->solids.size())) return body->solids[childIndex];
        // A body that uses its collider's shape directly has no child number, so its one collider
        // is the answer. With several colliders and no usable index the hit cannot be assigned and
        // null is returned.
        return body->solids.size() == 1 ? body->solids.front() : nullptr;
    }
    case kTagCollider: return static_cast<ColliderRecord*>(object->getUserPointer());
    default: return nullptr;
    }
}

// Finds where Bullet currently has the shape, which can differ from the transform until the next
// sync. A solid on a body is found through the body's centre-of-mass pose, a static collider or
// trigger through its own object. Returns false while the collider is not placed or its body has
// not been built.
bool PhysicsSystem::ShapeWorldPose(const ColliderRecord& record, btTransform& pose) const {
    if (!record.placed) return false;
    if (record.owner && !record.trigger) {
        const BodyRecord& body = *record.owner;
        if (!body.rb || record.childIndex < 0) return false;
        pose = body.rb->getWorldTransform() * record.inCenter;
        return true;
    }
    if (!record.object) return false;
    pose = record.object->getWorldTransform();
    return true;
}

// Decides whether Bullet may create a pair at all, by reducing both objects to a Side and applying
// the rules in turn. Examples: a static trigger pairs with a kinematic body, but a static solid
// with a kinematic body does not, since neither side could be pushed.
bool PhysicsSystem::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    struct Side {
        BodyRecord* body = nullptr;
        int layer = 0;
        bool trigger = false;
        bool dynamic = false;
    };
    auto read = [](const btCollisionObject& o, Side& s) {
        if (o.getUserIndex() == kTagBody) {
            auto* br = static_cast<BodyRecord*>(o.getUserPointer());
            if (!br || !br->body->DetectCollisions()) return false;
            s.body = br;
            s.layer = br->layer;
            s.dynamic = !br->kinematic;
            return true;
        }
        if (o.getUserIndex() == kTagCollider) {
            auto* r = static_cast<ColliderRecord*>(o.getUserPointer());
            if (!r) return false;
            // A trigger carried by a body follows that body's collision switch; a static collider
            // has no owner and skips the test.
            if (r->owner && !r->owner->body->DetectCollisions()) return false;
            s.body = r->owner;
            s.layer = r->layer;
            s.trigger = r->trigger;
            return true;
        }
        return false;
    };
    Side x, y;
    if (!read(a, x) || !read(b, y)) return false;
    if (x.body && x.body == y.body) return false;  // a body's colliders never pair
    if (!x.body && !y.body) return false;          // static with static
    // A solid pair needs a dynamic side; a trigger pair needs any body.
    if (!x.trigger && !y.trigger && !x.dynamic && !y.dynamic) return false;
    if (!Layers::Collides(x.layer, y.layer)) return false;
    // Joint links are entered in both bodies' lists, so looking in one list is enough.
    if (x.body && y.body &&
        std::find(x.body->noCollide.begin(), x.body->noCollide.end(), y.body) != x.body->noCollide.end())
        return false;
    return true;
}

// One bit per layer: layer 5 gives 32. The bitwise and keeps the shift defined for a layer outside
// 0-31.
int PhysicsSystem::GroupOf(int layer) const { return static_cast<int>(1u << (layer & 31)); }

// The result is a snapshot handed to Bullet when an object is added. A later change of the matrix
// reaches that object only when it is taken out and added again.
int PhysicsSystem::MaskOf(int layer) const {
    std::uint32_t mask = 0;
    for (int other = 0; other < 32; ++other)
        if (Layers::Collides(layer, other)) mask |= 1u << other;
    return static_cast<int>(mask);
}

// ---------------------------------------------------------------------------------------------------------------
// Components joining and leaving

void PhysicsSystem::OnComponentRemoved(Component& component) {
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        RemoveCollider(*collider);
    } else if (auto* body = dynamic_cast<RigidBody*>(&component)) {
        // The mark must come before the removal: FindOwner skips marked bodies, so the colliders
        // can pass to a body higher up, and AddBody refuses to register the body again.
        body->MarkRemoved();
        RemoveBody(*body);
    } else if (auto* joint = dynamic_cast<Joint*>(&component)) {
        RemoveJoint(*joint);
    }
}

// Deactivating drops the record like a removal does, but a body is not marked as removed.
// FindOwner therefore still stops at it and finds no record, so its colliders turn static instead
// of joining a body higher up.
void PhysicsSystem::OnComponentActiveChanged(Component& component, bool active) {
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        active ? AddCollider(*collider) : RemoveCollider(*collider);
    } else if (auto* body = dynamic_cast<RigidBody*>(&component)) {
        active ? AddBody(*body) : RemoveBody(*body);
    } else if (auto* joint = dynamic_cast<Joint*>(&component)) {
        active ? AddJoint(*joint) : RemoveJoint(*joint);
    }
}

void PhysicsSystem::OnParentChanged(Transform& transform) {
    // Interface objects are re-parented often; only a subtree holding colliders or bodies changes ownership.
    GameObject* object = transform.GameObject();
    if (!object) return;
    // Ownership will be worked out again anyway, so the subtree need not be searched; the depths
    // used for write-back may still have changed.
    if (m_ownershipDirty) {
        m_orderDirty = true;
        return;
    }
    bool physical = false;
    // The visit is not cut short, so once something physical is found the remaining calls return
    // at once. Only components with a record count: the others set the dirty flags themselves when
    // they are added.
    object->VisitSubtree(true, [&](GameObject* g) {
        if (physical) return;
        for (const auto& c : g->Components()) {
            const Component* p = c.get();
            const auto* collider = dynamic_cast<const Collider*>(p);
            const auto* body = dynamic_cast<const RigidBody*>(p);
            if ((collider && collider->Record()) || (body && body->Record())) {
                physical = true;
                return;
            }
        }
    });
    if (!physical) return;
    m_ownershipDirty = true;
    m_orderDirty = true;
}

// Only registers the collider; Bullet sees it when the next sync runs ResolveOwnership and Place.
// A second call is ignored, as is a collider without an object, on a template or already gone.
void PhysicsSystem::AddCollider(Collider& collider) {
    if (collider.Record()) return;
    GameObject* object = collider.GameObject();
    if (!object || object->IsTemplate() || collider.IsGone()) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = collider.InstanceId();
    collider.SetRecord(record.get());
    m_colliders.push_back(std::move(record));
    m_ownershipDirty = true;
}

// The contact tracker is told first, while the record still knows its owner. Unplace then detaches
// the Bullet side, and freeing the record comes last.
void PhysicsSystem::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.Record();
    if (!record) return;
    m_contacts.ColliderLeaving(*record);
    Unplace(*record);
    collider.SetRecord(nullptr);
    EraseRecord(m_colliders, record);
}

// A solid shape also affects its body's mass distribution, so the body must be rebuilt. Static
// colliders and triggers are refreshed by SyncTransforms through the dirty flag alone.
void PhysicsSystem::ColliderShapeChanged(Collider& collider) {
    ColliderRecord* record = collider.Record();
    if (!record) return;
    record->shapeDirty = true;
    if (record->owner && !record->trigger) record->owner->rebuild = true;
}

// ResolveOwnership compares the current flag with the one the collider was placed with, and moves
// it between the body's shape and an object of its own.
void PhysicsSystem::ColliderTriggerChanged(Collider& collider) {
    if (collider.Record()) m_ownershipDirty = true;
}

// A new body can take over colliders on its object and below it from the world or from a higher
// body, hence the ownership flag. The Bullet body itself is made by RebuildBody.
void PhysicsSystem::AddBody(RigidBody& body) {
    if (body.Record() || body.IsRemoved()) return;
    GameObject* object = body.GameObject();
    if (!object || object->IsTemplate() || body.IsGone()) return;
    auto record = std::make_unique<BodyRecord>();
    record->body = &body;
    record->id = body.InstanceId();
    body.SetRecord(record.get());
    m_bodies.push_back(std::move(record));
    m_ownershipDirty = true;
    m_orderDirty = true;
}

void PhysicsSystem::RemoveBody(RigidBody& body) {
    BodyRecord* record = body.Record();
    if (!record) return;
    // Constraints refer to the Bullet body, so they must be gone before it is.
    for (auto& joint : m_joints)
        if (joint->own == record || joint->connected == record) DestroyConstraint(*joint);
    // Its colliders stay in the world: the next sync gives them to the next body up, or makes them static.
    for (ColliderRecord* solid : record->solids) {
        // The shapes stay with their collider records and can be used again. Clearing placed makes
        // ResolveOwnership place these colliders afresh, and Unplace will not touch the freed
        // owner.
        solid->owner = nullptr;
        solid->placed = false;
        solid->childIndex = -1;
    }
    for (ColliderRecord* trigger : record->triggers) {
        RemoveOwnObject(*trigger);
        trigger->owner = nullptr;
        trigger->placed = false;
    }
    record->solids.clear();
    record->triggers.clear();
    // The Bullet body leaves the world here because erasing the record below frees it together
    // with its compound.
    if (record->inWorld) m_world->RemoveBody(*record->rb);
    record->inWorld = false;
    DropBodyLinks(*record);
    body.SetRecord(nullptr);
    // The write order holds bare pointers to body records; it is emptied now and filled again by
    // SortWriteOrder.
    m_writeOrder.clear();
    EraseRecord(m_bodies, record);
    m_ownershipDirty = true;
    m_orderDirty = true;
}

void PhysicsSystem::BodyMassChanged(RigidBody& body) {
    if (BodyRecord* record = body.Record()) record->rebuild = true;
}

// Drag, constraints, gravity use and sweeping can change in place without a rebuild. Before the
// Bullet body exists nothing is lost, because RebuildBody applies the same settings. A dynamic
// body is woken so that the change takes effect.
void PhysicsSystem::BodySettingsChanged(RigidBody& body) {
    BodyRecord* record = body.Record();
    if (!record || !record->rb) return;
    ApplySettings(*record);
    if (!record->kinematic) record->rb->activate(true);
}

// Takes effect at once instead of at the next sync. The body leaves the world while its mass and
// flags change, then goes back with a group and mask computed anew. Queued forces and velocities
// from the old mode are dropped.
void PhysicsSystem::BodyKinematicChanged(RigidBody& body) {
    BodyRecord* record = body.Record();
    if (!record || !record->rb || record->kinematic == body.IsKinematic()) return;
    btRigidBody& rb = *record->rb;
    const btTransform pose = rb.getWorldTransform();
    if (record->inWorld) m_world->RemoveBody(rb);
    body.ClearPendingForces();
    rb.clearForces();
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    // ApplySettings reads record.kinematic, which ApplyMotionKind updates, so the two calls must
    // keep this order.
    ApplyMotionKind(*record);
    ApplySettings(*record);
    // Same pose, and no motion implied by the switch itself.
    rb.setCenterOfMassTransform(pose);
    const int layer = body.GameObject()->Layer();
    record->layer = layer;
    m_world->AddBody(rb, GroupOf(layer), MaskOf(layer));
    record->inWorld = true;
    rb.activate(true);
}

void PhysicsSystem::BodyFilterChanged(RigidBody& body) {
    if (BodyRecord* record = body.Record()) record->readd = true;
}

// The constraint is made by MakeJoints just before a step, once the bodies it needs are in the
// world.
void PhysicsSystem::AddJoint(Joint& joint) {
    if (joint.Record()) return;
    GameObject* object = joint.GameObject();
    if (!object || object->IsTemplate() || joint.IsGone()) return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint.SetRecord(record.get());
    m_joints.push_back(std::move(record));
}

void PhysicsSystem::RemoveJoint(Joint& joint) {
    JointRecord* record = joint.Record();
    if (!record) return;
    DestroyConstraint(*record);
    joint.SetRecord(nullptr);
    EraseRecord(m_joints, record);
}

// The rest frames are kept, so new limits or springs do not make the joint's current pose its new
// rest pose. JointFramesChanged drops the frames as well.
void PhysicsSystem::JointSettingsChanged(Joint& joint) {
    if (JointRecord* record = joint.Record()) record->rebuild = true;
}

void PhysicsSystem::JointFramesChanged(Joint& joint) {
    if (JointRecord* record = joint.Record()) {
        record->hasFrames = false;
        record->rebuild = true;
    }
}

// Works before a world exists: the value is stored and EnsureWorld passes it on.
void PhysicsSystem::SetGravity(const Vector3& gravity) {
    m_gravity = gravity;
    if (!m_world) return;
    m_world->SetGravity(ToBt(gravity));
    // Bullet only hands the new gravity to awake bodies; give it to every body that uses gravity, and wake them.
    for (auto& body : m_bodies)
        if (body->rb) {
            ApplySettings(*body);
            if (!body->kinematic) body->rb->activate(true);
        }
}

// ---------------------------------------------------------------------------------------------------------------
// Placement of colliders

BodyRecord* PhysicsSystem::FindOwner(const Collider& collider) const {
    // Starts at the collider's own object and walks up, so the nearest body that is not removed
    // decides. Null means the collider is placed as a static object.
    for (const GameObject* g = collider.GameObject(); g; g = g->ParentObject()) {
        RigidBody* body = g->GetComponent<RigidBody>();
        if (!body || body->IsRemoved()) continue;
        // A body that is not in the world (not created yet) keeps its colliders out of any higher body.
        return body->Record();
    }
    return nullptr;
}

// Remembers the dimensions next to the shape, so that a later change of scale shows up as a
// difference. The old shape is freed here; no Bullet object may still use it, which is why callers
// retire it or remove its object first.
void PhysicsSystem::BuildShape(ColliderRecord& record) {
    record.dims = record.collider->WorldDimensions();
    record.shape.reset(record.collider->CreateShape(record.dims));
    record.shapeDirty = false;
}

// Gives a static collider or a trigger its own Bullet object, with the user index and pointer that
// Resolve depends on. Triggers report contacts but do not push.
void PhysicsSystem::AddOwnObject(ColliderRecord& record) {
    if (!record.shape) BuildShape(record);
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    record.object->setCollisionFlags(flags);
    record.object->setUserPointer(&record);
    record.object->setUserIndex(kTagCollider);
    const btTransform pose = ShapePoseOf(*record.collider);
    // A non-finite pose would corrupt Bullet's broadphase, so the object waits at the identity
    // pose until RefreshOwnObject finds a usable one.
    record.object->setWorldTransform(bullet::IsFinite(pose) ? pose : btTransform::getIdentity());
    record.layer = record.collider->GameObject()->Layer();
    m_world->AddObject(*record.object, GroupOf(record.layer), MaskOf(record.layer));
    record.inWorld = true;
}

// Takes the object out of the world before freeing it, as the world keeps a bare pointer. The
// shape stays in the record, so AddOwnObject can follow directly.
void PhysicsSystem::RemoveOwnObject(ColliderRecord& record) {
    if (!record.object) return;
    if (record.inWorld) m_world->RemoveObject(*record.object);
    record.inWorld = false;
    record.object.reset();
}

void PhysicsSystem::RefreshOwnObject(ColliderRecord& record) {
    const Collider::Dimensions dims = record.collider->WorldDimensions();
    const int layer = record.collider->GameObject()->Layer();
    if (record.shapeDirty || !(dims == record.dims) || layer != record.layer) {
        // A new shape or filter: Bullet wants the object out of the world while it changes.
        RemoveOwnObject(record);
        // A change of layer alone keeps the shape and only renews the object with its filter.
        if (record.shapeDirty || !(dims == record.dims)) BuildShape(record);
        AddOwnObject(record);
        return;
    }
    const btTransform pose = ShapePoseOf(*record.collider);
    // Keeps the last usable pose while the transform is not finite.
    if (!bullet::IsFinite(pose)) return;
    record.object->setWorldTransform(pose);
    m_world->UpdateBounds(*record.object);
}

// A solid on a body joins the body's list and gets no Bullet object; it becomes part of the body
// at the rebuild requested here. Static colliders and triggers enter the world at once.
void PhysicsSystem::Place(ColliderRecord& record, BodyRecord* owner, bool trigger) {
    record.trigger = trigger;
    record.owner = owner;
    if (!record.shape || record.shapeDirty) BuildShape(record);
    if (owner && !trigger) {
        owner->solids.push_back(&record);
        owner->rebuild = true;
    } else {
        AddOwnObject(record);
        if (owner) owner->triggers.push_back(&record);
    }
    record.placed = true;
}

// The reverse of Place, and harmless on a collider that is not placed. Static colliders and
// triggers keep their shape, while a solid hands its shape to the owner and gets a new one at its
// next placement.
void PhysicsSystem::Unplace(ColliderRecord& record) {
    if (!record.placed) return;
    if (BodyRecord* owner = record.owner) {
        if (record.trigger) {
            EraseOne(owner->triggers, &record);
        } else {
            EraseOne(owner->solids, &record);
            owner->rebuild = true;
            // The owner's compound still points at the shape until its rebuild.
            if (record.shape) owner->retired.push_back(std::move(record.shape));
            record.childIndex = -1;
            record.shapeDirty = true;
        }
    }
    RemoveOwnObject(record);
    record.owner = nullptr;
    record.placed = false;
}

void PhysicsSystem::ResolveOwnership() {
    for (auto& up : m_colliders) {
        ColliderRecord& record = *up;
        BodyRecord* owner = FindOwner(*record.collider);
        const bool trigger = record.collider->IsTrigger();
        // Without this test a single re-parenting would rebuild every body in the scene, since the
        // loop visits all colliders.
        if (record.placed && record.owner == owner && record.trigger == trigger) continue;
        Unplace(record);
        Place(record, owner, trigger);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Bodies

void PhysicsSystem::ApplyMotionKind(BodyRecord& record) {
    RigidBody& body = *record.body;
    btRigidBody& rb = *record.rb;
    const bool kinematic = body.IsKinematic();
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) {
        // Mass 0 makes Bullet treat the body as immovable by contacts and also sets its static
        // flag, which the lines below clear again.
        rb.setMassProps(0, btVector3(0, 0, 0));
        // Kinematic, not static: Bullet must keep stepping it to derive its velocity from its moves.
        flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
        rb.setCollisionFlags(flags);
        // A kinematic body must stay awake, because Bullet skips sleeping bodies when it derives
        // velocities.
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const btVector3 inertia = body.HasInertiaOverride() ? ToBt(body.InertiaOverride()) : record.autoInertia;
        rb.setMassProps(body.EffectiveMass(), inertia);
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        rb.setCollisionFlags(flags);
        // Forcing is needed after a spell as kinematic: a plain state change is ignored while
        // deactivation is disabled.
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
    }
    // The world-space inertia is derived from the local values and the rotation, so it has to be
    // refreshed after the mass change.
    rb.updateInertiaTensor();
    record.kinematic = kinematic;
}

// Expects the mass and record.kinematic to be up to date, because Bullet turns the gravity given
// here into a force using the current mass. ApplyMotionKind therefore runs first wherever both are
// called.
void PhysicsSystem::ApplySettings(BodyRecord& record) {
    RigidBody& body = *record.body;
    btRigidBody& rb = *record.rb;
    rb.setDamping(DampingFor(body.Drag()), DampingFor(body.AngularDrag()));
    rb.setSleepingThresholds(kSleepLinear, kSleepAngular);
    const int c = static_cast<int>(body.Constraints());
    // A frozen axis gets factor 0 and a free one 1; Bullet multiplies velocity changes by these
    // factors.
    auto freeAxis = [c](BodyConstraints flag) { return (c & static_cast<int>(flag)) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(freeAxis(BodyConstraints::FreezePositionX), freeAxis(BodyConstraints::FreezePositionY),
                                 freeAxis(BodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(freeAxis(BodyConstraints::FreezeRotationX),
                                  freeAxis(BodyConstraints::FreezeRotationY),
                                  freeAxis(BodyConstraints::FreezeRotationZ)));
    if (body.UseGravity() && !record.kinematic) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(m_gravity));
    } else {
        // Without this flag Bullet would give the body the world's gravity again when it is added
        // to the world or when the world's gravity changes.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    if (body.Continuous() && !record.kinematic) {
        float half = 0.25f;
        if (!record.solids.empty() && record.rb->getCollisionShape()) {
            btVector3 lo, hi;
            record.rb->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 h = (hi - lo) * 0.5f;
            // Bounds of 2 x 1 x 0.2 have half sizes 1, 0.5 and 0.1, so the threshold becomes 0.1
            // and the swept sphere radius 0.05. The lower limit keeps a flat shape from giving 0,
            // which would turn sweeping off.
            half = std::max(0.001f, std::min(h.x(), std::min(h.y(), h.z())));
        }
        // Sweep when a step moves the body by more than half its thinnest size.
        rb.setCcdMotionThreshold(half);
        rb.setCcdSweptSphereRadius(half * 0.5f);
    } else {
        // A threshold of 0 switches the sweep off.
        rb.setCcdMotionThreshold(0);
        rb.setCcdSweptSphereRadius(0);
    }
}

// Builds or rebuilds the Bullet body from its current colliders, mass and pose. The steps are:
// take the body out of the world, refresh the collider shapes, find the centre of mass and
// inertia, swap in the new shape, then restore velocity and settings and add it back. It is the
// one place where childIndex, inCenter and principal are set, so they agree with each other
// afterwards.
void PhysicsSystem::RebuildBody(BodyRecord& record) {
    RigidBody& body = *record.body;
    Transform& tf = *body.Transform();
    // Leaves the rebuild flag set, so each following sync tries again.
    if (!FinitePose(tf)) {
        Log::Warning(body.ToString() + ": its transform is not finite; the body waits for a usable pose");
        return;
    }
    const bool existed = record.rb != nullptr;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    // A rebuild must not stop a moving body, so its velocities are carried over. The first build
    // uses the ones stored on the component.
    if (existed) {
        linear = record.rb->getLinearVelocity();
        angular = record.rb->getAngularVelocity();
        if (record.inWorld) m_world->RemoveBody(*record.rb);
        record.inWorld = false;
    } else {
        linear = ToBt(body.StoredVelocity());
        angular = ToBt(body.StoredAngularVelocity());
    }

    // Fixes the child order independently of the order in which colliders were attached; the index
    // in this list becomes the child index that Resolve looks up.
    std::stable_sort(record.solids.begin(), record.solids.end(), [](const ColliderRecord* a, const ColliderRecord* b) {
        return a->collider->Life().creationOrder < b->collider->Life().creationOrder;
    });
    const btTransform frame = BodyFrameOf(tf);
    const btTransform toBody = frame.inverse();
    const float mass = body.EffectiveMass();
    std::vector<btScalar> masses;
    float totalVolume = 0;
    for (ColliderRecord* solid : record.solids) {
        if (!solid->shape || solid->shapeDirty || !(solid->collider->WorldDimensions() == solid->dims)) {
            // The present body or compound still points at the old shape, so it is parked in
            // retired until the new shape is in use.
            if (solid->shape) record.retired.push_back(std::move(solid->shape));
            BuildShape(*solid);
        }
        // Still relative to the body's transform; the centre of mass is not known before the
        // colliders have been gathered.
        solid->local = toBody * ShapePoseOf(*solid->collider);
        // The shares follow volume: a body of mass 10 with colliders of volume 1 and 4 gives them
        // 2 and 8. If the volumes add up to 0, the colliders share the mass equally.
        const float volume = solid->collider->Volume(solid->dims);
        masses.push_back(volume);
        totalVolume += volume;
    }
    // Mass spreads over the colliders by volume; the principal frame gives the centre of mass and the inertia.
    for (btScalar& m : masses)
        m = totalVolume > 0 ? mass * m / totalVolume : mass / static_cast<float>(masses.size());
    btTransform principal = btTransform::getIdentity();
    // Stands for a body without colliders, where there is no shape to compute an inertia from.
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = nullptr;
    // One collider and no moved centre of mass: the collider's own convex shape is the body's shape (Bullet
    // sweeps fast bodies only when their shape is convex, and a compound of one costs time for nothing).
    const bool direct = record.solids.size() == 1 && !body.HasCenterOfMassOverride();
    if (direct) {
        ColliderRecord* solid = record.solids.front();
        // The centre-of-mass frame is simply the collider's own frame, so the shape needs no
        // offset inside the body and inCenter is the identity.
        principal = solid->local;
        record.autoCenter = principal.getOrigin();
        solid->shape->calculateLocalInertia(mass, inertia);
        solid->inCenter = btTransform::getIdentity();
        solid->childIndex = 0;
        shape = solid->shape.get();
    } else {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.solids.size()));
        for (ColliderRecord* solid : record.solids) compound->addChildShape(solid->local, solid->shape.get());
        // Bullet computes the frame and inertia from children placed in the body frame. Bullet
        // bodies have their centre of mass at the origin, so the children are re-expressed in that
        // frame below.
        if (!record.solids.empty()) compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        if (!bullet::IsFinite(principal)) principal = btTransform::getIdentity();
        record.autoCenter = principal.getOrigin();
        // The override moves the centre but keeps the computed axes; autoCenter above still holds
        // the automatic value.
        if (body.HasCenterOfMassOverride()) principal.setOrigin(ToBt(body.CenterOfMassOverride()));
        const btTransform toPrincipal = principal.inverse();
        for (std::size_t i = 0; i < record.solids.size(); ++i) {
            ColliderRecord* solid = record.solids[i];
            solid->inCenter = toPrincipal * solid->local;
            // Passing false delays the bounds update, which is then done once after the loop.
            compound->updateChildTransform(static_cast<int>(i), solid->inCenter, false);
            solid->childIndex = static_cast<int>(i);
        }
        compound->recalculateLocalAabb();
        shape = compound.get();
    }
    // A zero or tiny inertia would make the body unable to turn about that axis or turn wildly.
    // For mass 2, values up to 0.0000002 are replaced by 0.0002.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(inertia[i]) || inertia[i] <= 1e-7f * mass) inertia[i] = std::max(1e-7f, 1e-4f * mass);
    record.autoInertia = inertia;
    record.principal = principal;

    // Later rebuilds keep the same btRigidBody and change only its shape, so pointers held
    // elsewhere stay valid.
    if (!existed) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        record.rb = std::make_unique<btRigidBody>(info);
        record.rb->setUserPointer(&record);
        record.rb->setUserIndex(kTagBody);
    } else {
        record.rb->setCollisionShape(shape);
    }
    // The body already points at the new shape, so the old compound can be freed here, and after
    // it the retired child shapes it referred to.
    record.compound = std::move(compound);
    record.retired.clear();
    btRigidBody& rb = *record.rb;
    // Bullet's pose is that of the centre of mass: the body frame times principal. WriteBack and
    // Teleport undo this with the inverse.
    rb.setCenterOfMassTransform(frame * principal);
    ApplyMotionKind(record);
    ApplySettings(record);
    if (record.kinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // The factors remove motion along axes that have been frozen since the velocity was read.
        rb.setLinearVelocity(linear * rb.getLinearFactor());
        rb.setAngularVelocity(angular * rb.getAngularFactor());
    }
    const int layer = body.GameObject()->Layer();
    record.layer = layer;
    m_world->AddBody(rb, GroupOf(layer), MaskOf(layer));
    record.inWorld = true;
    rb.activate(true);
    // The rebuild has read the current pose and added the body with its current layer, so requests
    // for a teleport or for adding the body again are settled too.
    record.rebuild = false;
    record.teleport = false;
    record.readd = false;
    // Joint frames live in body frames; a new centre of mass needs the constraints made again.
    for (auto& joint : m_joints)
        if (joint->constraint && (joint->own == &record || joint->connected == &record)) joint->rebuild = true;
}

// Moves the existing Bullet body to the pose written to its transform. Velocities are left as they
// were.
void PhysicsSystem::Teleport(BodyRecord& record) {
    record.teleport = false;
    Transform& tf = *record.body->Transform();
    btRigidBody& rb = *record.rb;
    if (!FinitePose(tf)) {
        Log::Warning(record.body->ToString() + ": a non-finite pose was written; the body keeps its last pose");
        // Goes the other way for an unusable pose: the transform is reset from Bullet, so the bad
        // value does not come back at the next sync.
        const btTransform pose = rb.getWorldTransform() * record.principal.inverse();
        tf.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()).Normalized());
        return;
    }
    const btTransform pose = BodyFrameOf(tf) * record.principal;
    if (record.kinematic) {
        // Only the target: Bullet derives the kinematic velocity from the move over the next step.
        rb.setWorldTransform(pose);
    } else {
        rb.setCenterOfMassTransform(pose);
        rb.activate(true);
    }
    // Queries may follow without a step in between, so the broadphase box has to move now.
    m_world->UpdateBounds(rb);
}

// Filters are fixed when an object enters the world, so a change of layer or collision switch
// needs a removal and a new add.
void PhysicsSystem::Readd(BodyRecord& record) {
    record.readd = false;
    if (!record.rb) return;
    if (record.inWorld) m_world->RemoveBody(*record.rb);
    const int layer = record.body->GameObject()->Layer();
    record.layer = layer;
    m_world->AddBody(*record.rb, GroupOf(layer), MaskOf(layer));
    record.inWorld = true;
    record.rb->activate(true);
    // Carried triggers are objects of their own, and ShouldPair asks their body whether it
    // collides, so they must be filtered again as well.
    for (ColliderRecord* trigger : record.triggers) {
        RemoveOwnObject(*trigger);
        AddOwnObject(*trigger);
    }
}

// Triggers do not move with the Bullet body, so WriteBack calls this after writing the transform.
// Clearing the changed flag keeps the next sync from taking the move for one made by other code.
void PhysicsSystem::UpdateCarriedTriggers(BodyRecord& record) {
    for (ColliderRecord* trigger : record.triggers) {
        if (!trigger->object) continue;
        const btTransform pose = ShapePoseOf(*trigger->collider);
        if (bullet::IsFinite(pose)) {
            trigger->object->setWorldTransform(pose);
            m_world->UpdateBounds(*trigger->object);
        }
        trigger->collider->Transform()->SetHasChanged(false);
    }
}

// Writing a parent's transform also moves its children, so bodies are sorted by number of
// ancestors: a body on a root object has depth 0 and is written before those below it.
void PhysicsSystem::SortWriteOrder() {
    m_writeOrder.clear();
    for (auto& body : m_bodies) {
        int depth = 0;
        for (const GameObject* g = body->body->GameObject()->ParentObject(); g; g = g->ParentObject()) ++depth;
        body->depth = depth;
        m_writeOrder.push_back(body.get());
    }
    std::stable_sort(m_writeOrder.begin(), m_writeOrder.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    m_orderDirty = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The sync before steps and queries

void PhysicsSystem::Prepare() {
    // A scene without physics components does not get a world just because something asked for a
    // sync.
    if (m_bodies.empty() && m_colliders.empty() && !m_world) return;
    Sync(false);
}

// Turns requested moves into transform writes. SyncTransforms, which runs later in the same Sync,
// sees the changed flag and asks for a teleport. The requests are cleared, so a target is applied
// once.
void PhysicsSystem::ApplyMoves() {
    for (auto& record : m_bodies) {
        RigidBody::Pending& p = record->body->PendingEffects();
        if (!p.hasMovePosition && !p.hasMoveRotation) continue;
        Transform& tf = *record->body->Transform();
        // Through the transform, so the kinematic sync sweeps the body there and the transform agrees.
        if (p.hasMovePosition && p.hasMoveRotation) tf.SetPositionAndRotation(p.movePosition, p.moveRotation);
        else if (p.hasMovePosition) tf.SetPosition(p.movePosition);
        else tf.SetRotation(p.moveRotation);
        p.hasMovePosition = p.hasMoveRotation = false;
    }
}

// Finds what has changed since the last sync. For bodies it only sets flags, which Sync acts on
// afterwards; static colliders and triggers are updated on the spot.
void PhysicsSystem::SyncTransforms() {
    for (auto& up : m_bodies) {
        BodyRecord& record = *up;
        if (!record.rb) {
            record.rebuild = true;
            continue;
        }
        if (record.body->GameObject()->Layer() != record.layer) record.readd = true;
        Transform& tf = *record.body->Transform();
        const bool moved = tf.HasChanged();
        if (moved) record.teleport = true;
        if (record.rebuild) continue;
        bool frameKnown = false;
        btTransform toBody;
        for (ColliderRecord* solid : record.solids) {
            // A move of the body can carry a change of scale to its colliders, so in that case the
            // colliders with clear flags are checked too.
            if (!moved && !solid->collider->Transform()->HasChanged() && !solid->shapeDirty) continue;
            if (solid->shapeDirty || !(solid->collider->WorldDimensions() == solid->dims)) {
                solid->shapeDirty = true;
                record.rebuild = true;
                break;
            }
            if (!frameKnown) {
                if (!FinitePose(tf)) break;
                toBody = BodyFrameOf(tf).inverse();
                frameKnown = true;
            }
            // Compares poses relative to the body. A body moved from x = 5 to x = 8 with its
            // collider 1 unit beside it keeps the same local pose and needs only a teleport; a
            // collider shifted within the body needs a rebuild.
            if (!Near(toBody * ShapePoseOf(*solid->collider), solid->local)) {
                record.rebuild = true;
                break;
            }
        }
    }
    for (auto& up : m_colliders) {
        ColliderRecord& record = *up;
        if (!record.placed || !record.object) continue;
        if (record.collider->Transform()->HasChanged() || record.shapeDirty ||
            record.collider->GameObject()->Layer() != record.layer)
            RefreshOwnObject(record);
    }
}

// Brings Bullet up to date. Moves come first because they write transforms, ownership next because
// it decides which bodies need a rebuild, and joints last because they need finished bodies.
void PhysicsSystem::Sync(bool forStep) {
    EnsureWorld();
    if (forStep) ApplyMoves();
    if (m_ownershipDirty) {
        m_ownershipDirty = false;
        ResolveOwnership();
    }
    SyncTransforms();
    for (auto& up : m_bodies) {
        BodyRecord& record = *up;
        // A rebuild covers pose and filter as well, so the cheaper updates below are skipped.
        if (record.rebuild || !record.rb) {
            RebuildBody(record);
            continue;
        }
        if (record.teleport) Teleport(record);
        if (record.readd) Readd(record);
    }
    // Everything the physics reads is now in Bullet; later writes show up as new changes.
    for (auto& body : m_bodies) body->body->Transform()->SetHasChanged(false);
    // The flags are cleared only after everything has been read: a body and its collider can share
    // one transform, and clearing it earlier would hide the move from the other.
    for (auto& collider : m_colliders) collider->collider->Transform()->SetHasChanged(false);
    if (m_orderDirty) SortWriteOrder();
    if (forStep) MakeJoints();
}

// ---------------------------------------------------------------------------------------------------------------
// The step

void PhysicsSystem::CheckLayerMatrix() {
    // One row per layer, with bit b set when the layer collides with layer b. Comparing the whole
    // table with the last one detects changes without a notification from Layers.
    std::array<std::uint32_t, 32> now{};
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (Layers::Collides(a, b)) now[static_cast<std::size_t>(a)] |= 1u << b;
    if (m_matrixKnown && now == m_matrix) return;
    const bool first = !m_matrixKnown;
    m_matrix = now;
    m_matrixKnown = true;
    // The first call only records the table, as there is no earlier one to compare with.
    if (first || !m_world) return;
    // Pairs Bullet already holds were accepted under the old matrix: drop refused ones, and put everything back
    // in so that newly allowed pairs between resting objects are found too.
    m_world->RemoveRefusedPairs();
    // Bodies are only flagged, since the Sync that follows in FixedStep adds them again. Objects
    // of static colliders and triggers are renewed here directly.
    for (auto& body : m_bodies)
        if (body->inWorld) body->readd = true;
    for (auto& collider : m_colliders)
        if (collider->object) {
            RemoveOwnObject(*collider);
            AddOwnObject(*collider);
        }
}

// Hands the effects collected since the last step to Bullet, then limits the spin. Kinematic
// bodies drop theirs, so nothing old is released when they become dynamic.
void PhysicsSystem::ApplyForces() {
    for (auto& up : m_bodies) {
        BodyRecord& record = *up;
        if (!record.rb || !record.inWorld) continue;
        RigidBody& body = *record.body;
        btRigidBody& rb = *record.rb;
        RigidBody::Pending& p = body.PendingEffects();
        if (p.any) {
            if (!record.kinematic) {
                rb.applyCentralImpulse(ToBt(p.impulse));
                // Bullet applies the axis factors to impulses itself, but not to a velocity set
                // directly, so they are multiplied in here and for the angular change below.
                rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(p.deltaVelocity) * rb.getLinearFactor());
                rb.applyTorqueImpulse(ToBt(p.angularImpulse));
                rb.setAngularVelocity(rb.getAngularVelocity() + ToBt(p.deltaAngular) * rb.getAngularFactor());
                rb.activate(true);
            }
            body.ClearPendingForces();
        }
        if (!record.kinematic) {
            const float limit = std::max(0.0f, body.MaxAngularVelocity());
            const btVector3 w = rb.getAngularVelocity();
            const float speed = w.length();
            // Scales the vector and so keeps the axis: with a limit of 7, a spin of 14 is halved.
            // A limit of 0 stops the rotation.
            if (speed > limit && speed > 0) rb.setAngularVelocity(w * (limit / speed));
        }
    }
}

// Runs one simulation step from start to end. The layer check must precede the sync so that its
// flags are handled in the same step, and forces must follow it so that new bodies receive theirs.
void PhysicsSystem::FixedStep() {
    if (m_bodies.empty() && m_colliders.empty() && m_joints.empty() && !m_world) return;
    EnsureWorld();
    CheckLayerMatrix();
    Sync(true);
    ApplyForces();
    for (auto& record : m_bodies) {
        if (!record->rb || !record->inWorld) continue;
        record->preStepVelocity = record->rb->getLinearVelocity();
        // Taken after the sync and before the solver runs, so WriteBack can return to it if the
        // result is unusable.
        record->lastGood = record->rb->getWorldTransform();
    }
    m_world->Step(kStep);
    CheckBrokenJoints();
    WriteBack();
    // Runs after WriteBack, so transforms already show the new poses when contacts are delivered.
    // The resolver maps Bullet objects and child numbers back to collider records.
    m_contacts.Collect(m_world->Dispatcher(),
                       [this](const btCollisionObject* o, int index) { return Resolve(o, index); });
    m_contacts.Deliver();
}

// Copies poses from Bullet to the transforms in three passes: active bodies, resting bodies that
// were dragged along by a parent, then the changed flags and carried triggers of what was written.
void PhysicsSystem::WriteBack() {
    auto write = [](BodyRecord& record) {
        const btTransform pose = record.rb->getWorldTransform() * record.principal.inverse();
        Transform& tf = *record.body->Transform();
        const Vector3 position = FromBt(pose.getOrigin());
        const Quaternion rotation = FromBt(pose.getRotation()).Normalized();
        const Transform* parent = tf.Parent();
        // Under an unscaled parent (ragdoll bones) the local pose follows without inverting the parent's matrix.
        if (parent && parent->LossyScale() == Vector3::One()) {
            // Expresses the pose relative to the parent: with an unrotated parent at x = 1, a
            // world position of x = 3 becomes a local x of 2.
            const Quaternion inverse = parent->Rotation().Inverse();
            tf.SetLocalRotation(inverse * rotation);
            tf.SetLocalPosition(inverse * (position - parent->Position()));
        } else {
            tf.SetPositionAndRotation(position, rotation);
        }
    };
    // Bullet parks a body whose box blew up (DISABLE_SIMULATION) instead of reporting it; either way the body
    // goes back to its pose before the step, at rest, and takes part again.
    auto recover = [this](BodyRecord& record) {
        btRigidBody& rb = *record.rb;
        const bool broken = rb.getActivationState() == DISABLE_SIMULATION ||
                            !bullet::IsFinite(rb.getWorldTransform()) || !bullet::IsFinite(rb.getLinearVelocity()) ||
                            !bullet::IsFinite(rb.getAngularVelocity());
        if (!broken) return;
        Log::Warning(record.body->ToString() +
                     ": the solver produced a non-finite pose; the body goes back to its last good pose");
        rb.setCenterOfMassTransform(record.lastGood);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.clearForces();
        // Bullet ignores an ordinary state change on a body with disabled simulation, so the state
        // is forced.
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
        m_world->UpdateBounds(rb);
    };
    if (m_orderDirty) SortWriteOrder();
    std::vector<BodyRecord*> written;
    for (BodyRecord* record : m_writeOrder) {
        // Kinematic bodies follow their transform, so nothing is written back for them.
        if (!record->inWorld || record->kinematic) continue;
        recover(*record);
        // Sleeping bodies have not moved. Skipping them saves work and leaves their transforms
        // unmarked.
        if (!record->rb->isActive()) continue;
        write(*record);
        written.push_back(record);
    }
    // A resting body under a moving parent was carried along by the hierarchy: put it back where it rests.
    for (BodyRecord* record : m_writeOrder) {
        if (!record->inWorld || record->kinematic || record->rb->isActive()) continue;
        if (!record->body->Transform()->HasChanged()) continue;
        write(*record);
        written.push_back(record);
    }
    // Without this the next sync would read these writes as moves made by other code and teleport
    // the bodies. It is a separate pass because a write in the second loop can mark a child that
    // was written in the first.
    for (BodyRecord* record : written) {
        record->body->Transform()->SetHasChanged(false);
        for (ColliderRecord* solid : record->solids) solid->collider->Transform()->SetHasChanged(false);
        UpdateCarriedTriggers(*record);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Joints

void PhysicsSystem::TakeFrames(JointRecord& record, BodyRecord& own, BodyRecord* connected) {
    // Fixes the joint's rest pose by building one world-space frame from the axes and anchor, then
    // storing it relative to each body. The stored frames ignore the centre of mass, so they stay
    // valid when it moves and MakeJoints can reuse them.
    Joint& joint = *record.joint;
    const Transform& at = *joint.Transform();
    Vector3 axis = joint.Axis();
    if (axis.SqrMagnitude() < 1e-10f || !bullet::IsFinite(axis)) {
        Log::Warning(joint.ToString() + ": its axis is zero; +X is used");
        axis = Vector3::Right();
    }
    const Vector3 a = at.TransformDirection(axis).Normalized();
    Vector3 s = at.TransformDirection(joint.SecondaryAxis());
    // Removes the part of the secondary axis along the main one: with a = (1, 0, 0), a secondary
    // (1, 1, 0) becomes (0, 1, 0). If the two are parallel nothing usable is left, and a
    // perpendicular direction is picked.
    s = s - a * Vector3::Dot(s, a);
    if (s.Magnitude() < 1e-4f || !bullet::IsFinite(s)) s = Vector3::AnyPerpendicular(a);
    s = s.Normalized();
    const Vector3 c = Vector3::Cross(a, s);
    // The constructor takes its values row by row, so a, s and c become the columns, that is, the
    // frame's X, Y and Z axes.
    const btMatrix3x3 basis(a.x, s.x, c.x, a.y, s.y, c.y, a.z, s.z, c.z);
    const Vector3 anchorWorld = at.TransformPoint(joint.Anchor());
    record.frameOwn = BodyFrameOf(*own.body->Transform()).inverse() * btTransform(basis, ToBt(anchorWorld));
    Vector3 connectedWorld;
    const Transform* ct = connected ? connected->body->Transform() : nullptr;
    if (joint.AutoConfigureConnectedAnchor()) {
        connectedWorld = anchorWorld;
        // Both anchors coincide at this moment; the point is stored in the connected body's local
        // space, or in world space without one.
        joint.StoreConnectedAnchor(ct ? ct->InverseTransformPoint(anchorWorld) : anchorWorld);
    } else {
        connectedWorld = ct ? ct->TransformPoint(joint.ConnectedAnchor()) : joint.ConnectedAnchor();
    }
    // Both sides share the same basis, so the joint starts with no relative rotation.
    const btTransform frameWorld(basis, ToBt(connectedWorld));
    record.frameConnected = ct ? BodyFrameOf(*ct).inverse() * frameWorld : frameWorld;
    record.hasFrames = true;
}

// Does nothing without a constraint. The rest frames and hasFrames are left alone, so the joint
// can be made again in the same rest pose.
void PhysicsSystem::DestroyConstraint(JointRecord& record) {
    if (!record.constraint) return;
    m_world->RemoveConstraint(*record.constraint);
    if (record.linked && record.own && record.connected) {
        EraseOne(record.own->noCollide, record.connected);
        EraseOne(record.connected->noCollide, record.own);
    }
    // Dynamic bodies are woken because one that slept while held by the joint would otherwise hang
    // in place.
    if (record.own && record.own->rb && !record.own->kinematic) record.own->rb->activate(true);
    if (record.connected && record.connected->rb && !record.connected->kinematic) record.connected->rb->activate(true);
    record.constraint.reset();
    record.own = nullptr;
    record.connected = nullptr;
    record.linked = false;
}

// Other bodies keep bare pointers to this record in their lists, so these must go before it is
// freed.
void PhysicsSystem::DropBodyLinks(BodyRecord& record) {
    for (BodyRecord* other : record.noCollide) EraseOne(other->noCollide, &record);
    record.noCollide.clear();
}

// Makes missing constraints, renews those marked for rebuild and destroys those whose bodies are
// no longer available. It runs at each step, so a joint whose body is not in the world yet is
// simply tried again later.
void PhysicsSystem::MakeJoints() {
    for (auto& up : m_joints) {
        JointRecord& record = *up;
        if (record.broken) continue;
        Joint& joint = *record.joint;
        RigidBody* ownBody = joint.Body();
        if (!ownBody) {
            if (!record.loggedNoBody) {
                Log::Warning(joint.ToString() + ": no rigid body on its object; the joint does nothing");
                record.loggedNoBody = true;
            }
            DestroyConstraint(record);
            continue;
        }
        BodyRecord* own = ownBody->Record();
        if (!own || !own->inWorld) {
            DestroyConstraint(record);
            continue;
        }
        BodyRecord* connected = nullptr;
        const Ref<RigidBody>& ref = joint.ConnectedBodyRef();
        if (ref.Raw()) {
            RigidBody* other = ref.Get();
            // Set, then gone: the joint went with it and is not made again.
            if (!other || other->IsRemoved()) {
                DestroyConstraint(record);
                continue;
            }
            connected = other->Record();
            if (!connected || !connected->inWorld) {
                DestroyConstraint(record);
                continue;
            }
            if (connected == own) {
                if (!record.loggedNoBody) {
                    Log::Warning(joint.ToString() + ": connected to its own body; the joint does nothing");
                    record.loggedNoBody = true;
                }
                continue;
            }
        }
        // A different body on either end makes the old rest frames meaningless, so they are taken
        // again from the current poses.
        if (record.constraint && (record.own != own || record.connected != connected)) {
            DestroyConstraint(record);
            record.hasFrames = false;
        }
        if (record.constraint && !record.rebuild) continue;
        DestroyConstraint(record);
        if (!record.hasFrames) TakeFrames(record, *own, connected);
        if (!connected && !record.loggedWorld) {
            Log::Info(joint.ToString() + ": no connected body; the joint holds its body to the world");
            record.loggedWorld = true;
        }
        btMatrix3x3 permutation;
        joint.FramePermutation(permutation);
        const btTransform perm(permutation, btVector3(0, 0, 0));
        // Read from the left, the chain goes from the centre-of-mass frame to the body frame, to
        // the joint frame, and then to the axis order that the joint type asks for.
        const btTransform frameOwn = own->principal.inverse() * record.frameOwn * perm;
        const btTransform frameConnected =
            connected ? connected->principal.inverse() * record.frameConnected * perm : record.frameConnected * perm;
        // Bullet's shared fixed body stands in for the world, which is why frameConnected is a
        // world-space frame in that case.
        btRigidBody& other = connected ? *connected->rb : btTypedConstraint::getFixedBody();
        btTypedConstraint* constraint = joint.CreateConstraint(*own->rb, other, frameOwn, frameConnected);
        if (!constraint) continue;
        const float limit = std::min(joint.BreakForce(), joint.BreakTorque());
        // Bullet compares impulses, which are force times step time: a limit of 500 becomes 10.
        // The smaller of the two limits applies to the joint as a whole, and an infinite one
        // leaves Bullet's default.
        if (std::isfinite(limit)) constraint->setBreakingImpulseThreshold(std::max(0.0f, limit) * kStep);
        const bool link = connected && !joint.EnableCollision();
        m_world->AddConstraint(*constraint, link);
        record.constraint.reset(constraint);
        record.own = own;
        record.connected = connected;
        record.rebuild = false;
        record.linked = link;
        if (link) {
            own->noCollide.push_back(connected);
            connected->noCollide.push_back(own);
            // Pairs Bullet already holds between the two were accepted before the link existed.
            std::vector<btCollisionObject*> mine{own->rb.get()}, theirs{connected->rb.get()};
            // Triggers have Bullet objects of their own, so their pairs must be dropped along with
            // those of the bodies.
            for (ColliderRecord* t : own->triggers)
                if (t->object) mine.push_back(t->object.get());
            for (ColliderRecord* t : connected->triggers)
                if (t->object) theirs.push_back(t->object.get());
            for (btCollisionObject* x : mine)
                for (btCollisionObject* y : theirs) m_world->RemovePair(*x, *y);
        }
        if (!own->kinematic) own->rb->activate(true);
        if (connected && !connected->kinematic) connected->rb->activate(true);
    }
}

void PhysicsSystem::CheckBrokenJoints() {
    for (auto& up : m_joints) {
        JointRecord& record = *up;
        // Bullet disables a constraint when its impulse passes the threshold, so a disabled one is
        // a broken one.
        if (!record.constraint || record.constraint->isEnabled()) continue;
        Log::Info(record.joint->ToString() + ": broke under its break force");
        DestroyConstraint(record);
        // Keeps MakeJoints from making the joint again for as long as its record exists.
        record.broken = true;
        engine::Destroy(record.joint);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Reset

void PhysicsSystem::ClearAll() {
    // Takes everything apart in order of dependence: constraints before the bodies they join, and
    // Bullet objects out of the world before they are freed. The components stay but lose their
    // records.
    for (auto& joint : m_joints) {
        if (m_world) DestroyConstraint(*joint);
        joint->joint->SetRecord(nullptr);
    }
    for (auto& collider : m_colliders) {
        if (m_world) RemoveOwnObject(*collider);
        collider->collider->SetRecord(nullptr);
    }
    for (auto& body : m_bodies) {
        if (m_world && body->inWorld) m_world->RemoveBody(*body->rb);
        body->inWorld = false;
        body->body->SetRecord(nullptr);
    }
    m_joints.clear();
    m_writeOrder.clear();
    // Bodies are freed before colliders because their compounds point at shapes that the collider
    // records own.
    m_bodies.clear();
    m_colliders.clear();
    m_contacts.Reset();
    // The next EnsureWorld creates a fresh world.
    m_world.reset();
    m_ownershipDirty = false;
    m_orderDirty = true;
}

// Also restores the default gravity and forgets the layer table, which the next step records anew;
// Shutdown leaves both as they are.
void PhysicsSystem::Reset() {
    ClearAll();
    m_gravity = Vector3(0, -9.81f, 0);
    m_matrixKnown = false;
}

void PhysicsSystem::Shutdown() { ClearAll(); }

} // namespace engine::physics
