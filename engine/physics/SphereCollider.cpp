/*
 * Gives the collider its sphere geometry: radius and world scale become a set of dimensions, from
 * which shape, volume, containment, closest point and bounds are all derived. The scaled radius
 * fills all three size components, so x alone serves the round tests and the whole vector serves
 * as the bounds' extents. Local points are measured from the sphere's centre.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine::physics {

struct SphereColliderFields {
    static void Describe(TypeBuilder<SphereCollider>& type) { type.Field("radius", &SphereCollider::m_radius); }
};

SCOPESHOT_COMPONENT(SphereCollider, Collider) { SphereColliderFields::Describe(type); }

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Warning(ToString() + ": a non-finite radius was ignored");
        return;
    }
    m_radius = radius;
    ShapeChanged();
}

Collider::Dimensions SphereCollider::ScaledDimensions(const Vector3& scale) const {
    // Radius 0.5 under scale (1, 3, 2) gives 0.5 × 3 = 1.5, so uneven scaling still yields a
    // sphere.
    const float r = SafeSize(m_radius * std::max(scale.x, std::max(scale.y, scale.z)), "the radius");
    Dimensions d;
    d.size = Vector3(r, r, r);
    return d;
}

btCollisionShape* SphereCollider::CreateShape(const Dimensions& dims) const { return new btSphereShape(dims.size.x); }

float SphereCollider::Volume(const Dimensions& dims) const {
    const float r = dims.size.x;
    return 4.0f / 3.0f * Math::Pi * r * r * r;
}

bool SphereCollider::ContainsLocal(const Vector3& p, const Dimensions& dims) const {
    // Comparing squares avoids a square root; a point exactly on the surface counts as inside.
    return p.SqrMagnitude() <= dims.size.x * dims.size.x;
}

Vector3 SphereCollider::ClosestLocal(const Vector3& p, const Dimensions& dims) const {
    if (ContainsLocal(p, dims)) return p;
    // Only outside points get here: (0, 3, 0) with radius 1.5 becomes (0, 1.5, 0).
    return p.Normalized() * dims.size.x;
}

engine::Bounds SphereCollider::WorldBounds(const Vector3& position, const Quaternion&, const Dimensions& dims) const {
    engine::Bounds b;
    b.center = position;
    b.extents = dims.size;
    return b;
}

} // namespace engine::physics
