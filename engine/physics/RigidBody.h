#pragma once
/// A rigid body: the object (with its descendants' colliders up to the next body) moves as one solid under the
/// physics step. A dynamic body is moved by gravity, forces and contacts and writes its world pose back to its
/// transform after each step; a kinematic body follows its transform and pushes dynamic bodies without being pushed.
/// A body has no enabled flag: it takes part while its object is active in the hierarchy.
///
/// Units: metres, kilograms, seconds; angular velocities in radians per second (the one exception to degrees,
/// because the limits and thresholds are quoted that way).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine::physics {

struct BodyRecord;

/// How `AddForce` and its relatives change the motion.
enum class ForceMode {
    Force,           ///< continuous: velocity changes by F·dt/m at the next step
    Impulse,         ///< at once: velocity changes by F/m
    VelocityChange,  ///< at once: velocity changes by F, whatever the mass
    Acceleration,    ///< continuous: velocity changes by F·dt, whatever the mass
};

/// Freezes motion along or about world axes; flags combine.
enum class BodyConstraints : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
/// Union of two constraint sets.
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
/// Intersection of two constraint sets.
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

class RigidBody : public Component {
public:
    /// Mass 1, no drag, angular drag 0.05, gravity on, dynamic.
    RigidBody();
    /// Leaves the physics if still in it.
    ~RigidBody() override;
    /// Bodies have no enabled flag.
    bool HasEnabledFlag() const override { return false; }

    // --- settings ---
    /// Kilograms; a non-positive or non-finite value is logged and 1 is used.
    float Mass() const { return m_mass; }
    /// Rebuilds the mass properties at the next sync.
    void SetMass(float mass);
    /// Linear drag: each step the velocity is multiplied by max(0, 1 - drag·dt).
    float Drag() const { return m_drag; }
    /// Negative or non-finite values are logged and 0 is used.
    void SetDrag(float drag);
    /// Angular drag (0.05 by default), same rule as `Drag`.
    float AngularDrag() const { return m_angularDrag; }
    /// Negative or non-finite values are logged and 0 is used.
    void SetAngularDrag(float drag);
    /// True when world gravity acts on the body.
    bool UseGravity() const { return m_useGravity; }
    /// Applies now.
    void SetUseGravity(bool use);
    /// True when the body follows its transform.
    bool IsKinematic() const { return m_isKinematic; }
    /// Kinematic -> dynamic keeps the pose, zeroes the velocities and feels gravity from the next step;
    /// dynamic -> kinematic clears velocities and pending forces and follows the transform from then on.
    void SetIsKinematic(bool kinematic);
    /// False: the body's colliders neither touch nor report anything (queries still see them).
    bool DetectCollisions() const { return m_detectCollisions; }
    /// Applies from the next sync.
    void SetDetectCollisions(bool detect);
    /// The frozen axes.
    BodyConstraints Constraints() const { return m_constraints; }
    /// Applies now.
    void SetConstraints(BodyConstraints constraints);
    /// Continuous collision for fast bodies (swept tests between steps).
    bool Continuous() const { return m_continuous; }
    /// Applies now (sweeps need a body of one collider).
    void SetContinuous(bool continuous);
    /// Radians per second (7 by default); the angular velocity is clamped to it before each step.
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }
    /// Negative or non-finite values are logged and ignored.
    void SetMaxAngularVelocity(float limit);

    // --- state ---
    /// World linear velocity (m/s). A kinematic body reports the motion of its last step.
    Vector3 Velocity() const;
    /// Ignored for kinematic bodies; wakes the body.
    void SetVelocity(const Vector3& velocity);
    /// World angular velocity (rad/s).
    Vector3 AngularVelocity() const;
    /// Ignored for kinematic bodies; wakes the body.
    void SetAngularVelocity(const Vector3& velocity);
    /// The body's world position as the physics sees it (the transform's after each step).
    Vector3 Position() const;
    /// Teleports the body and its transform.
    void SetPosition(const Vector3& position);
    /// The body's world rotation as the physics sees it.
    Quaternion Rotation() const;
    /// Teleports the body and its transform.
    void SetRotation(const Quaternion& rotation);
    /// Centre of mass in the body's frame (the transform's position and rotation, without scale).
    Vector3 CenterOfMass() const;
    /// Overrides the centre of mass until `ResetCenterOfMass`.
    void SetCenterOfMass(const Vector3& local);
    /// The centre of mass in world space.
    Vector3 WorldCenterOfMass() const;
    /// Diagonal inertia about the principal axes (kg·m²).
    Vector3 InertiaTensor() const;
    /// Overrides the inertia until `ResetInertiaTensor`; non-positive components are logged and ignored.
    void SetInertiaTensor(const Vector3& inertia);
    /// Goes back to the centre of mass computed from the colliders (volume-weighted).
    void ResetCenterOfMass();
    /// Goes back to the inertia computed from the colliders.
    void ResetInertiaTensor();

    // --- motion ---
    /// Moves the body (and its transform) to `position` at the next step; a kinematic body sweeps there and pushes.
    void MovePosition(const Vector3& position);
    /// Turns the body to `rotation` at the next step.
    void MoveRotation(const Quaternion& rotation);
    /// Accumulates until the next step, which applies and clears it. Ignored for kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// `AddForce` with the force given in the body's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A force at a world point: the part off the centre of mass also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// World torque; modes as for forces (mass-free modes ignore the inertia).
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// `AddTorque` with the torque given in the body's own axes.
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// When the centre of mass lies within `radius` of `center`: force × (1 − distance / radius) away from the centre
    /// (`upwardsModifier` lowers the centre by that much). A radius ≤ 0 applies the full force without fall-off.
    void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// The velocity of a world point carried by the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // --- sleep ---
    /// Stops the body and lets it sleep until something wakes it.
    void Sleep();
    /// Lets a sleeping body move again.
    void WakeUp();
    /// True once the body has rested long enough (2 s under 0.1 m/s and 0.1 rad/s) or after `Sleep`.
    bool IsSleeping() const;

    // --- engine use only ---
    /// The physics bookkeeping while in the world, else nullptr.
    BodyRecord* Record() const { return m_record; }
    /// Set by the physics system only.
    void SetRecord(BodyRecord* record) { m_record = record; }
    /// True from the moment the body leaves the world for good (removed in the destruction pass).
    bool IsRemoved() const { return m_removed; }
    /// Set by the physics system in the destruction pass.
    void MarkRemoved() { m_removed = true; }
    /// Pending effects for the next step, in world space.
    struct Pending {
        Vector3 impulse;          // linear impulse through the centre of mass
        Vector3 deltaVelocity;    // mass-free linear change
        Vector3 angularImpulse;   // angular impulse
        Vector3 deltaAngular;     // mass-free angular change
        bool hasMovePosition = false, hasMoveRotation = false;
        Vector3 movePosition;
        Quaternion moveRotation;
        bool any = false;
    };
    /// What the next step applies.
    Pending& PendingEffects() { return m_pending; }
    /// Drops the pending forces and torques (not the moves).
    void ClearPendingForces();
    /// True after `SetCenterOfMass` until the reset.
    bool HasCenterOfMassOverride() const { return m_comSet; }
    /// True after `SetInertiaTensor` until the reset.
    bool HasInertiaOverride() const { return m_inertiaSet; }
    /// The value given to `SetCenterOfMass`.
    Vector3 CenterOfMassOverride() const { return m_com; }
    /// The value given to `SetInertiaTensor`.
    Vector3 InertiaOverride() const { return m_inertia; }
    /// The mass actually used (the field, or 1 when it is unusable).
    float EffectiveMass() const;
    /// Velocities set before the body reached the world.
    Vector3 StoredVelocity() const { return m_velocity; }
    /// Angular velocity set before the body reached the world.
    Vector3 StoredAngularVelocity() const { return m_angularVelocity; }

private:
    friend struct RigidBodyFields;
    void AddLinear(const Vector3& force, ForceMode mode);
    void AddAngular(const Vector3& torque, ForceMode mode);
    bool AcceptsForces(const char* what, const Vector3& value) const;

    // Serialized fields (content sets them before the creation step).
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_detectCollisions = true;
    BodyConstraints m_constraints = BodyConstraints::None;
    bool m_continuous = false;
    float m_maxAngularVelocity = 7.0f;

    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    Vector3 m_com;
    Vector3 m_inertia{1, 1, 1};
    bool m_comSet = false;
    bool m_inertiaSet = false;
    Pending m_pending;
    BodyRecord* m_record = nullptr;
    bool m_removed = false;
    mutable bool m_loggedMass = false;
};

} // namespace engine::physics

template <>
struct engine::EnumNames<engine::physics::BodyConstraints> {
    /// Content names of the constraint sets.
    static const std::vector<std::pair<const char*, engine::physics::BodyConstraints>>& Table();
};
template <>
struct engine::EnumNames<engine::physics::ForceMode> {
    /// Content names of the force modes.
    static const std::vector<std::pair<const char*, engine::physics::ForceMode>>& Table();
};
