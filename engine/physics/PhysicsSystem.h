#pragma once
/// The physics frame system (engine use only; order 20). Each engine fixed step, after the components'
/// FixedUpdate: changed transforms are synced (static colliders and kinematic bodies follow them, a written pose
/// of a dynamic body teleports it), Bullet steps exactly 0.02 s, awake dynamic bodies write their poses back
/// (parents first), and the touching pairs are diffed into enter, stay and exit calls.
///
/// Components tell the system when they join or leave the world (colliders from OnEnable/OnDisable, everything
/// through the world observer); Bullet objects are built lazily at the next sync, so a batch of new components
/// costs one build. Queries call `Prepare` first, so they see the transforms as they are now.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/ContactTracker.h"

class btCollisionObject;
class btTransform;

namespace engine::physics {

class Collider;
class RigidBody;
class Joint;
class PhysicsWorld;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;

class PhysicsSystem final : public EngineSystem, public WorldObserver {
public:
    /// The one system (registered at order 20, observing the world).
    static PhysicsSystem& Get();

    // --- frame ---
    /// Sync, one 0.02 s step, write-back, contact calls.
    void FixedStep() override;
    /// Forgets every body, collider, joint and pair; gravity back to default.
    void Reset() override;
    /// Frees the Bullet world.
    void Shutdown() override;

    // --- world observer ---
    /// A collider, body or joint leaves for good.
    void OnComponentRemoved(Component& component) override;
    /// A collider, body or joint joins or leaves.
    void OnComponentActiveChanged(Component& component, bool active) override;
    /// Colliders may belong to another body now.
    void OnParentChanged(Transform& transform) override;

    // --- components joining, leaving and changing ---
    /// Joins the world at the next sync (idempotent).
    void AddCollider(Collider& collider);
    /// Leaves now; survivors get their exits at the next step.
    void RemoveCollider(Collider& collider);
    /// Size, centre or kind changed: the shape is rebuilt at the next sync.
    void ColliderShapeChanged(Collider& collider);
    /// The trigger flag changed: the collider moves between its body's compound and the sensing objects.
    void ColliderTriggerChanged(Collider& collider);
    /// Joins the world at the next sync (idempotent).
    void AddBody(RigidBody& body);
    /// Leaves now with its joints; its colliders go to the next body up or become static.
    void RemoveBody(RigidBody& body);
    /// Mass or mass-property overrides changed: rebuilt at the next sync.
    void BodyMassChanged(RigidBody& body);
    /// Drag, gravity, constraints or continuous collision changed: applied now.
    void BodySettingsChanged(RigidBody& body);
    /// The kinematic flag changed: switched now (out of the world and back in with its group and mask).
    void BodyKinematicChanged(RigidBody& body);
    /// Collision detection switched: the body's pairs are filtered again.
    void BodyFilterChanged(RigidBody& body);
    /// Made at the first step both bodies are in the world.
    void AddJoint(Joint& joint);
    /// Its constraint goes now.
    void RemoveJoint(Joint& joint);
    /// Limits or drives changed: the constraint is rebuilt at the next step on the same rest frames.
    void JointSettingsChanged(Joint& joint);
    /// Anchors, axes or connection changed: the joint is made again at the next step from the current poses.
    void JointFramesChanged(Joint& joint);

    // --- state ---
    /// Brings Bullet up to date with the components and transforms (queries call it first).
    void Prepare();
    /// The Bullet world (made on first use).
    PhysicsWorld& NativeWorld();
    /// The collider behind a Bullet object (and compound child index), or nullptr.
    ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) const;
    /// The world pose of a placed collider's shape as Bullet holds it.
    bool ShapeWorldPose(const ColliderRecord& record, btTransform& pose) const;
    /// World gravity.
    Vector3 Gravity() const { return m_gravity; }
    /// For every body that uses gravity, waking them.
    void SetGravity(const Vector3& gravity);

    // --- counts (tests and diagnostics) ---
    /// Bodies in the world.
    int BodyCount() const { return static_cast<int>(m_bodies.size()); }
    /// Colliders in the world.
    int ColliderCount() const { return static_cast<int>(m_colliders.size()); }
    /// Bullet objects in the world (bodies plus static and trigger objects).
    int NativeObjectCount() const;
    /// Joints acting in Bullet.
    int ConstraintCount() const;
    /// Pairs touching after the last step.
    std::size_t TouchingPairCount() const { return m_contacts.PairCount(); }

private:
    PhysicsSystem();
    void EnsureWorld();
    void Sync(bool forStep);
    void ResolveOwnership();
    BodyRecord* FindOwner(const Collider& collider) const;
    void Place(ColliderRecord& record, BodyRecord* owner, bool trigger);
    void Unplace(ColliderRecord& record);
    void BuildShape(ColliderRecord& record);
    void AddOwnObject(ColliderRecord& record);
    void RemoveOwnObject(ColliderRecord& record);
    void RefreshOwnObject(ColliderRecord& record);
    void SyncTransforms();
    void RebuildBody(BodyRecord& record);
    void ApplyMotionKind(BodyRecord& record);
    void ApplySettings(BodyRecord& record);
    void Teleport(BodyRecord& record);
    void Readd(BodyRecord& record);
    void ApplyMoves();
    void ApplyForces();
    void WriteBack();
    void UpdateCarriedTriggers(BodyRecord& record);
    void SortWriteOrder();
    void CheckLayerMatrix();
    void MakeJoints();
    void TakeFrames(JointRecord& record, BodyRecord& own, BodyRecord* connected);
    void DestroyConstraint(JointRecord& record);
    void CheckBrokenJoints();
    void DropBodyLinks(BodyRecord& record);
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;
    int GroupOf(int layer) const;
    int MaskOf(int layer) const;
    void ClearAll();

    std::unique_ptr<PhysicsWorld> m_world;
    std::vector<std::unique_ptr<BodyRecord>> m_bodies;
    std::vector<std::unique_ptr<ColliderRecord>> m_colliders;
    std::vector<std::unique_ptr<JointRecord>> m_joints;
    std::vector<BodyRecord*> m_writeOrder;
    ContactTracker m_contacts;
    std::array<std::uint32_t, 32> m_matrix{};
    bool m_matrixKnown = false;
    bool m_ownershipDirty = false;
    bool m_orderDirty = true;
    Vector3 m_gravity{0, -9.81f, 0};
};

} // namespace engine::physics
