/*
 * Keeps a body's settings as plain fields and tells the physics system when they change, while
 * reads of motion prefer the live Bullet body behind m_record. Until that body exists, getters
 * answer from the fields or the transform. Forces and moves do not touch Bullet here: they gather
 * in m_pending. Poses set directly go through the Transform, and the body follows at the next
 * sync. Setters store the new value before notifying the system, and non-finite input is kept away
 * from Bullet.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"

const std::vector<std::pair<const char*, engine::physics::BodyConstraints>>&
engine::EnumNames<engine::physics::BodyConstraints>::Table() {
    using engine::physics::BodyConstraints;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::vector<std::pair<const char*, BodyConstraints>> table = {
        {"None", BodyConstraints::None},
        {"FreezePositionX", BodyConstraints::FreezePositionX},
        {"FreezePositionY", BodyConstraints::FreezePositionY},
        {"FreezePositionZ", BodyConstraints::FreezePositionZ},
        {"FreezeRotationX", BodyConstraints::FreezeRotationX},
        {"FreezeRotationY", BodyConstraints::FreezeRotationY},
        {"FreezeRotationZ", BodyConstraints::FreezeRotationZ},
        {"FreezePosition", BodyConstraints::FreezePosition},
        {"FreezeRotation", BodyConstraints::FreezeRotation},
        {"FreezeAll", BodyConstraints::FreezeAll},
    };
    return table;
}

const std::vector<std::pair<const char*, engine::physics::ForceMode>>&
engine::EnumNames<engine::physics::ForceMode>::Table() {
    using engine::physics::ForceMode;
    static const std::vector<std::pair<const char*, ForceMode>> table = {
        {"Force", ForceMode::Force},
        {"Impulse", ForceMode::Impulse},
        {"VelocityChange", ForceMode::VelocityChange},
        {"Acceleration", ForceMode::Acceleration},
    };
    return table;
}

namespace engine::physics {

using bullet::FromBt;
using bullet::ToBt;

// Registers fields by member pointer, so a value written this way skips the setters and their
// checks; EffectiveMass therefore tests the mass whenever it is read. Velocities and the overrides
// for centre of mass and inertia are not registered.
struct RigidBodyFields {
    static void Describe(TypeBuilder<RigidBody>& type) {
        type.Field("mass", &RigidBody::m_mass);
        type.Field("drag", &RigidBody::m_drag);
        type.Field("angularDrag", &RigidBody::m_angularDrag);
        type.Field("useGravity", &RigidBody::m_useGravity);
        type.Field("isKinematic", &RigidBody::m_isKinematic);
        type.Field("detectCollisions", &RigidBody::m_detectCollisions);
        type.Field("constraints", &RigidBody::m_constraints);
        type.Field("continuous", &RigidBody::m_continuous);
        type.Field("maxAngularVelocity", &RigidBody::m_maxAngularVelocity);
        type.Single(SingleRule::Body);
        type.Method("WakeUp", &RigidBody::WakeUp);
        type.Method("Sleep", &RigidBody::Sleep);
        type.Method("SetIsKinematic", &RigidBody::SetIsKinematic);
        type.Method("SetUseGravity", &RigidBody::SetUseGravity);
        type.Method("ResetCenterOfMass", &RigidBody::ResetCenterOfMass);
        type.Method("ResetInertiaTensor", &RigidBody::ResetInertiaTensor);
    }
};

SCOPESHOT_COMPONENT(RigidBody, Component) { RigidBodyFields::Describe(type); }

namespace {
// Null both without a record and while the record's Bullet body is still to be built, so callers
// need a single test.
btRigidBody* Native(const BodyRecord* record) { return record ? record->rb.get() : nullptr; }

bool Usable(float v) { return std::isfinite(v); }
} // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    if (m_record) PhysicsSystem::Get().RemoveBody(*this);
}

// --- settings ---

void RigidBody::SetMass(float mass) {
    // A bad mass is still stored: after SetMass(-2) the field holds -2 and EffectiveMass returns
    // 1.
    if (!Usable(mass) || mass <= 0) Log::Warning(ToString() + ": mass must be positive; 1 is used");
    m_mass = mass;
    // Keeps EffectiveMass from repeating the warning just given.
    m_loggedMass = true;
    PhysicsSystem::Get().BodyMassChanged(*this);
}

// The mass to calculate with, always finite and above zero. A bad field value is reported once,
// not on every call.
float RigidBody::EffectiveMass() const {
    if (Usable(m_mass) && m_mass > 0) return m_mass;
    if (!m_loggedMass) {
        Log::Warning(ToString() + ": mass must be positive; 1 is used");
        m_loggedMass = true;
    }
    return 1.0f;
}

void RigidBody::SetDrag(float drag) {
    // Unlike the mass, a bad drag is replaced before it is stored, so the field itself stays
    // usable.
    if (!Usable(drag) || drag < 0) {
        Log::Warning(ToString() + ": drag must be zero or more; 0 is used");
        drag = 0;
    }
    m_drag = drag;
    PhysicsSystem::Get().BodySettingsChanged(*this);
}

void RigidBody::SetAngularDrag(float drag) {
    if (!Usable(drag) || drag < 0) {
        Log::Warning(ToString() + ": angular drag must be zero or more; 0 is used");
        drag = 0;
    }
    m_angularDrag = drag;
    PhysicsSystem::Get().BodySettingsChanged(*this);
}

void RigidBody::SetUseGravity(bool use) {
    if (m_useGravity == use) return;
    m_useGravity = use;
    PhysicsSystem::Get().BodySettingsChanged(*this);
}

void RigidBody::SetIsKinematic(bool kinematic) {
    if (m_isKinematic == kinematic) return;
    m_isKinematic = kinematic;
    // Pushes queued for the old kind of motion must not act after the switch. Targets from
    // MovePosition and MoveRotation survive it.
    ClearPendingForces();
    m_velocity = m_angularVelocity = Vector3::Zero();
    PhysicsSystem::Get().BodyKinematicChanged(*this);
}

void RigidBody::SetDetectCollisions(bool detect) {
    if (m_detectCollisions == detect) return;
    m_detectCollisions = detect;
    PhysicsSystem::Get().BodyFilterChanged(*this);
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
    m_constraints = constraints;
    PhysicsSystem::Get().BodySettingsChanged(*this);
}

void RigidBody::SetContinuous(bool continuous) {
    m_continuous = continuous;
    PhysicsSystem::Get().BodySettingsChanged(*this);
}

void RigidBody::SetMaxAngularVelocity(float limit) {
    // A bad limit leaves the previous one in force instead of being replaced by a default.
    if (!Usable(limit) || limit < 0) {
        Log::Warning(ToString() + ": the angular velocity limit must be zero or more");
        return;
    }
    m_maxAngularVelocity = limit;
}

// --- state ---

Vector3 RigidBody::Velocity() const {
    // Bullet changes the velocity as it steps, so the field, which holds the last value set, is
    // only the answer while there is no Bullet body.
    if (btRigidBody* rb = Native(m_record)) return FromBt(rb->getLinearVelocity());
    return m_velocity;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    if (!bullet::IsFinite(velocity)) {
        Log::Warning(ToString() + ": a non-finite velocity was ignored");
        return;
    }
    // Ignored without a warning; a kinematic body's motion comes from its transform.
    if (m_isKinematic) return;
    m_velocity = velocity;
    if (btRigidBody* rb = Native(m_record)) {
        // The factor scales each world axis, and a zero blocks it: with (1, 0, 1), a velocity of
        // (2, 3, 4) reaches Bullet as (2, 0, 4).
        rb->setLinearVelocity(ToBt(velocity) * rb->getLinearFactor());
        // Bullet does not move a sleeping body, so the new velocity would have no effect without
        // waking it.
        rb->activate(true);
    }
}

Vector3 RigidBody::AngularVelocity() const {
    if (btRigidBody* rb = Native(m_record)) return FromBt(rb->getAngularVelocity());
    return m_angularVelocity;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    if (!bullet::IsFinite(velocity)) {
        Log::Warning(ToString() + ": a non-finite angular velocity was ignored");
        return;
    }
    if (m_isKinematic) return;
    m_angularVelocity = velocity;
    if (btRigidBody* rb = Native(m_record)) {
        // Same rule as for the linear velocity: axes with a zero factor get no spin.
        rb->setAngularVelocity(ToBt(velocity) * rb->getAngularFactor());
        rb->activate(true);
    }
}

Vector3 RigidBody::Position() const {
    const engine::Transform* tf = Transform();
    btRigidBody* rb = Native(m_record);
    // A transform written since the last sync is where the body goes next.
    if (!rb || !tf || tf->HasChanged())
        return tf ? tf->Position() : Vector3::Zero();
    // Bullet's pose sits at the centre of mass, along the principal axes. Multiplying by the
    // inverse of principal leads back to the transform's pose: without rotation, a body at (0, 5,
    // 0) with an offset of (0, 1, 0) gives (0, 4, 0).
    return FromBt((rb->getWorldTransform() * m_record->principal.inverse()).getOrigin());
}

void RigidBody::SetPosition(const Vector3& position) {
    if (!bullet::IsFinite(position)) {
        Log::Warning(ToString() + ": a non-finite position was ignored");
        return;
    }
    // Only the transform is written. The next sync teleports a dynamic body there.
    if (engine::Transform* tf = Transform()) tf->SetPosition(position);
}

Quaternion RigidBody::Rotation() const {
    const engine::Transform* tf = Transform();
    btRigidBody* rb = Native(m_record);
    if (!rb || !tf || tf->HasChanged()) return tf ? tf->Rotation() : Quaternion::Identity();
    // Normalized because the matrix product and the conversion can leave a length slightly off
    // one.
    return FromBt((rb->getWorldTransform() * m_record->principal.inverse()).getRotation()).Normalized();
}

void RigidBody::SetRotation(const Quaternion& rotation) {
    if (!bullet::IsFinite(rotation)) {
        Log::Warning(ToString() + ": a non-finite rotation was ignored");
        return;
    }
    if (engine::Transform* tf = Transform()) tf->SetRotation(rotation);
}

Vector3 RigidBody::CenterOfMass() const {
    // Reports what the Bullet body was built with, so an override set since then shows only after
    // the rebuild at the next sync.
    if (m_record && m_record->rb) return FromBt(m_record->principal.getOrigin());
    return m_comSet ? m_com : Vector3::Zero();
}

void RigidBody::SetCenterOfMass(const Vector3& local) {
    if (!bullet::IsFinite(local)) {
        Log::Warning(ToString() + ": a non-finite centre of mass was ignored");
        return;
    }
    m_com = local;
    m_comSet = true;
    PhysicsSystem::Get().BodyMassChanged(*this);
}

Vector3 RigidBody::WorldCenterOfMass() const {
    const engine::Transform* tf = Transform();
    if (!tf) return Vector3::Zero();
    // Bullet's value is current only while the transform has no unsynced change; otherwise the
    // centre is worked out from the transform.
    if (btRigidBody* rb = Native(m_record); rb && !tf->HasChanged()) return FromBt(rb->getCenterOfMassPosition());
    // The local centre is rotated and shifted but not scaled: position (0, 4, 0), no rotation and
    // a centre of (0, 1, 0) give (0, 5, 0).
    return tf->Position() + tf->Rotation() * CenterOfMass();
}

Vector3 RigidBody::InertiaTensor() const {
    if (m_inertiaSet) return m_inertia;
    if (m_record && m_record->rb) return FromBt(m_record->autoInertia);
    return Vector3(0.1f, 0.1f, 0.1f) * EffectiveMass();
}

void RigidBody::SetInertiaTensor(const Vector3& inertia) {
    // Zero is refused too, since Bullet reads a zero inertia as an axis that cannot be turned.
    if (!bullet::IsFinite(inertia) || inertia.x <= 0 || inertia.y <= 0 || inertia.z <= 0) {
        Log::Warning(ToString() + ": an inertia tensor needs three positive values; ignored");
        return;
    }
    m_inertia = inertia;
    m_inertiaSet = true;
    PhysicsSystem::Get().BodyMassChanged(*this);
}

void RigidBody::ResetCenterOfMass() {
    // The old value stays in m_com but is not read while the flag is off.
    m_comSet = false;
    PhysicsSystem::Get().BodyMassChanged(*this);
}

void RigidBody::ResetInertiaTensor() {
    m_inertiaSet = false;
    PhysicsSystem::Get().BodyMassChanged(*this);
}

// --- motion ---

void RigidBody::MovePosition(const Vector3& position) {
    if (!bullet::IsFinite(position)) {
        Log::Warning(ToString() + ": a non-finite move was ignored");
        return;
    }
    // Only the target is noted, so a second call before it is used replaces the first. The flag is
    // needed because the origin is a valid target.
    m_pending.hasMovePosition = true;
    m_pending.movePosition = position;
}

void RigidBody::MoveRotation(const Quaternion& rotation) {
    if (!bullet::IsFinite(rotation)) {
        Log::Warning(ToString() + ": a non-finite rotation was ignored");
        return;
    }
    m_pending.hasMoveRotation = true;
    m_pending.moveRotation = rotation.Normalized();
}

// Gate for the force methods. The value is checked before the kinematic flag, so bad input is
// reported on kinematic bodies too, while a good push on one is dropped silently. A single NaN let
// through would spoil the whole pending sum.
bool RigidBody::AcceptsForces(const char* what, const Vector3& value) const {
    if (!bullet::IsFinite(value)) {
        Log::Warning(ToString() + ": a non-finite " + what + " was ignored");
        return false;
    }
    return !m_isKinematic;
}

// Sorts a push into two sums: impulse, which still depends on the mass, and deltaVelocity, which
// does not. The modes that act over time are multiplied by the fixed step, so with 0.02 s a Force
// of 50 adds an impulse of 1, and an Acceleration of 10 adds 0.2 to the velocity change.
void RigidBody::AddLinear(const Vector3& force, ForceMode mode) {
    const float dt = Time::FixedDeltaTime();
    switch (mode) {
    case ForceMode::Force: m_pending.impulse += force * dt; break;
    case ForceMode::Impulse: m_pending.impulse += force; break;
    case ForceMode::VelocityChange: m_pending.deltaVelocity += force; break;
    case ForceMode::Acceleration: m_pending.deltaVelocity += force * dt; break;
    }
    m_pending.any = true;
}

// The angular twin of AddLinear, with the same split between sums that depend on inertia and sums
// that do not.
void RigidBody::AddAngular(const Vector3& torque, ForceMode mode) {
    const float dt = Time::FixedDeltaTime();
    switch (mode) {
    case ForceMode::Force: m_pending.angularImpulse += torque * dt; break;
    case ForceMode::Impulse: m_pending.angularImpulse += torque; break;
    case ForceMode::VelocityChange: m_pending.deltaAngular += torque; break;
    case ForceMode::Acceleration: m_pending.deltaAngular += torque * dt; break;
    }
    m_pending.any = true;
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    if (AcceptsForces("force", force)) AddLinear(force, mode);
}

void RigidBody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // The sums are kept in world axes, so the local force is turned by the rotation the body has
    // at this call.
    if (AcceptsForces("force", force)) AddLinear(Rotation() * force, mode);
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    // The position passes the same gate for its finite check.
    if (!AcceptsForces("force", force) || !AcceptsForces("position", position)) return;
    const float dt = Time::FixedDeltaTime();
    const float mass = EffectiveMass();
    Vector3 impulse;
    // Every mode becomes an impulse here, because the spin below is computed from one. With mass
    // 2, a VelocityChange of 3 becomes 6, and an Acceleration of 10 over 0.02 s becomes 0.4. The
    // mass is read now, so changing it later does not alter what is queued.
    switch (mode) {
    case ForceMode::Force: impulse = force * dt; break;
    case ForceMode::Impulse: impulse = force; break;
    case ForceMode::VelocityChange: impulse = force * mass; break;
    case ForceMode::Acceleration: impulse = force * (dt * mass); break;
    }
    m_pending.impulse += impulse;
    // Lever arm times impulse: an impulse of (1, 0, 0) applied one unit above the centre adds (0,
    // 0, -1), and one through the centre adds no spin.
    m_pending.angularImpulse += Vector3::Cross(position - WorldCenterOfMass(), impulse);
    m_pending.any = true;
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (AcceptsForces("torque", torque)) AddAngular(torque, mode);
}

void RigidBody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    if (AcceptsForces("torque", torque)) AddAngular(Rotation() * torque, mode);
}

void RigidBody::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!Usable(force) || !Usable(radius) || !Usable(upwardsModifier) || !bullet::IsFinite(center)) {
        Log::Warning(ToString() + ": a non-finite explosion was ignored");
        return;
    }
    if (m_isKinematic) return;
    const Vector3 com = WorldCenterOfMass();
    const float distance = Vector3::Distance(com, center);
    // A radius of zero or less means no range limit, and then no falloff either.
    if (radius > 0 && distance > radius) return;
    // Fades linearly to nothing at the edge: radius 10 and distance 4 leave 0.6, so a force of 100
    // pushes with 60.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // Lowering the centre tilts the push upwards. The distance above still uses the real centre,
    // so the modifier changes the direction but not the strength.
    Vector3 direction = (com - (center - Vector3(0, upwardsModifier, 0))).Normalized();
    // With no direction to push in, as when the centre of mass lies on the lowered point, the body
    // goes straight up.
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    AddLinear(direction * (force * falloff), mode);
}

Vector3 RigidBody::GetPointVelocity(const Vector3& worldPoint) const {
    if (btRigidBody* rb = Native(m_record))
        return FromBt(rb->getVelocityInLocalPoint(ToBt(worldPoint) - rb->getCenterOfMassPosition()));
    return m_velocity + Vector3::Cross(m_angularVelocity, worldPoint - WorldCenterOfMass());
}

// Empties the force sums only; move targets stay pending.
void RigidBody::ClearPendingForces() {
    m_pending.impulse = m_pending.deltaVelocity = m_pending.angularImpulse = m_pending.deltaAngular = Vector3::Zero();
    m_pending.any = false;
}

// --- sleep ---

void RigidBody::Sleep() {
    btRigidBody* rb = Native(m_record);
    if (!rb || m_isKinematic) return;
    // Otherwise pushes queued earlier would still be waiting for a body meant to rest.
    ClearPendingForces();
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    // Set after the velocities are cleared, so the body does not carry old motion into its next
    // waking. Bullet ignores this call on a body whose deactivation is disabled.
    rb->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    if (btRigidBody* rb = Native(m_record); rb && !m_isKinematic) rb->activate(true);
}

bool RigidBody::IsSleeping() const {
    btRigidBody* rb = Native(m_record);
    // False for kinematic bodies and for those without a Bullet body yet, so false does not prove
    // that the body is being simulated.
    return rb && !m_isKinematic && rb->getActivationState() == ISLAND_SLEEPING;
}

} // namespace engine::physics
