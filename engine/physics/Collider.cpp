/*
 * Carries what the collider kinds share: checked property setters, entry to and exit from the
 * physics system, and geometric queries. The kinds supply the maths in the shape's own frame,
 * while `WorldDimensions` and `ShapePose` bring in the object's scale and pose; `Bounds` and
 * `ClosestPoint` join the two. Changes to the trigger state or the geometry are passed on to
 * `PhysicsSystem`, whereas friction and bounciness are just stored. `Raycast` also needs the
 * collider's record, because it tests the Bullet shape held there.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {

namespace {
constexpr float kMinSize = 1e-4f;
} // namespace

// A friend of `Collider`, so that the type description can bind the private members directly,
// without passing through the setters and their checks.
struct ColliderFields {
    static void Describe(TypeBuilder<Collider>& type) {
        type.Field("isTrigger", &Collider::m_isTrigger);
        type.Field("center", &Collider::m_center);
        type.Field("friction", &Collider::m_friction);
        type.Field("bounciness", &Collider::m_bounciness);
    }
};

SCOPESHOT_COMPONENT(Collider, Component) { ColliderFields::Describe(type); }

Collider::Collider() = default;

Collider::~Collider() {
    // The record is null outside the world, so a collider that has already left is not removed a
    // second time.
    if (m_record) PhysicsSystem::Get().RemoveCollider(*this);
}

void Collider::OnEnable() { PhysicsSystem::Get().AddCollider(*this); }

void Collider::OnDisable() { PhysicsSystem::Get().RemoveCollider(*this); }

// The tolerance is relative to this side's size but at least 1e-6: at size 100 a difference of
// 0.00005 still counts as equal (limit 0.0001), at size 0.5 the limit is 0.000001. The axis must
// match exactly.
bool Collider::Dimensions::operator==(const Dimensions& o) const {
    return axis == o.axis && std::fabs(size.x - o.size.x) <= 1e-6f * std::max(1.0f, std::fabs(size.x)) &&
           std::fabs(size.y - o.size.y) <= 1e-6f * std::max(1.0f, std::fabs(size.y)) &&
           std::fabs(size.z - o.size.z) <= 1e-6f * std::max(1.0f, std::fabs(size.z));
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    PhysicsSystem::Get().ColliderTriggerChanged(*this);
}

void Collider::SetCenter(const Vector3& center) {
    if (!bullet::IsFinite(center)) {
        Log::Warning(ToString() + ": a non-finite centre was ignored");
        return;
    }
    m_center = center;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    // Bad friction is refused, not clamped, and there is no upper bound: 1.5 is stored, -0.1
    // leaves the old value.
    if (!std::isfinite(friction) || friction < 0) {
        Log::Warning(ToString() + ": friction must be zero or more; ignored");
        return;
    }
    m_friction = friction;
}

void Collider::SetBounciness(float bounciness) {
    if (!std::isfinite(bounciness)) {
        Log::Warning(ToString() + ": a non-finite bounciness was ignored");
        return;
    }
    m_bounciness = std::min(1.0f, std::max(0.0f, bounciness));
}

void Collider::ShapeChanged() { PhysicsSystem::Get().ColliderShapeChanged(*this); }

bool Collider::IsInWorld() const { return m_record != nullptr && !IsGone(); }

RigidBody* Collider::AttachedBody() const {
    for (const engine::GameObject* g = GameObject(); g; g = g->ParentObject()) {
        RigidBody* body = g->GetComponent<RigidBody>();
        // A body marked as removed is passed over and the walk goes on to the parent, so a body
        // higher up can take the collider.
        if (body && !body->IsRemoved()) return body;
    }
    return nullptr;
}

// Gives 2 for -2, and 0.0001 for 0.00005, zero, NaN or infinity. The log flag is shared by all of
// a collider's sizes, so a second bad size is corrected silently; it is mutable because this runs
// in const queries.
float Collider::SafeSize(float value, const char* what) const {
    if (std::isfinite(value) && value >= kMinSize) return value;
    if (!m_loggedSize) {
        Log::Warning(ToString() + ": " + what + " must be positive and finite; its length or a minimum is used");
        m_loggedSize = true;
    }
    const float v = std::fabs(value);
    return std::isfinite(v) && v >= kMinSize ? v : kMinSize;
}

Collider::Dimensions Collider::WorldDimensions() const {
    Vector3 scale = Transform() ? Transform()->LossyScale() : Vector3::One();
    // Mirroring does not change the size: a scale of (-2, 1, 1) measures as (2, 1, 1).
    scale = Vector3(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    return ScaledDimensions(scale);
}

void Collider::ShapePose(Vector3& position, Quaternion& rotation) const {
    const engine::Transform* tf = Transform();
    if (!tf) {
        position = m_center;
        rotation = Quaternion::Identity();
        return;
    }
    // The centre goes through the whole transform, so scale moves it; the rotation carries no
    // scale, which the dimensions hold instead.
    position = tf->TransformPoint(m_center);
    rotation = tf->Rotation();
}

engine::Bounds Collider::Bounds() const {
    Vector3 p;
    Quaternion q;
    ShapePose(p, q);
    return WorldBounds(p, q, WorldDimensions());
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    Vector3 p;
    Quaternion q;
    ShapePose(p, q);
    const Quaternion inverse = q.Inverse();
    // Only the offset and rotation are undone here. Dividing by the scale as well would count it
    // twice, since `WorldDimensions` already includes it.
    const Vector3 local = inverse * (point - p);
    return p + q * ClosestLocal(local, WorldDimensions());
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    hit.Clear();
    if (!IsInWorld()) return false;
    const Vector3 direction = ray.direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused too; infinity passes and
    // is replaced by a finite length below.
    if (direction == Vector3::Zero() || !bullet::IsFinite(ray.origin) || !(maxDistance > 0)) return false;
    PhysicsSystem& system = PhysicsSystem::Get();
    // Comes before the record is read, so that the shape, dimensions and pose used below are the
    // ones it leaves behind.
    system.Prepare();
    const ColliderRecord* record = m_record;
    btTransform pose;
    if (!record || !record->shape || !system.ShapeWorldPose(*record, pose)) return false;
    // A ray starting inside misses, as for scene queries.
    if (ContainsLocal(bullet::FromBt(pose.invXform(bullet::ToBt(ray.origin))), record->dims)) return false;
    // Only as far as the shape reaches, so that a long default length keeps its precision.
    const engine::Bounds box = Bounds();
    float length = std::isfinite(maxDistance) ? maxDistance : Physics::kDefaultMaxDistance;
    // Distance to the box centre, plus half the box diagonal, plus a margin of 1. From 10 units
    // away, extents of (1, 1, 1) give 10 + 1.73 + 1 = 12.73, which lies past every point of the
    // box.
    const float reach = Vector3::Distance(ray.origin, box.center) + box.extents.Magnitude() + 1.0f;
    if (length > reach) length = reach;
    const btVector3 from = bullet::ToBt(ray.origin);
    const btVector3 to = bullet::ToBt(ray.origin + direction * length);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    // Picks Bullet's GJK convex cast in place of its default subsimplex cast.
    callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    // A temporary object that is never added to a world; it borrows the record's shape for this
    // one test.
    btCollisionObject probe;
    probe.setCollisionShape(record->shape.get());
    probe.setWorldTransform(pose);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, record->shape.get(), pose,
                                    callback);
    if (!callback.hasHit()) return false;
    // The fraction is of the shortened length, not of `maxDistance`: 0.5 on a length of 12.73 is a
    // hit at about 6.37.
    const float distance = callback.m_closestHitFraction * length;
    if (distance > maxDistance) return false;
    hit.Set(const_cast<Collider*>(this), ray.origin + direction * distance,
            bullet::FromBt(callback.m_hitNormalWorld).Normalized(), distance);
    return true;
}

} // namespace engine::physics
