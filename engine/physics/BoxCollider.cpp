#include "engine/physics/BoxCollider.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine::physics {

struct BoxColliderFields {
    static void Describe(TypeBuilder<BoxCollider>& type) { type.Field("size", &BoxCollider::m_size); }
};

SCOPESHOT_COMPONENT(BoxCollider, Collider) { BoxColliderFields::Describe(type); }

void BoxCollider::SetSize(const Vector3& size) {
    if (!bullet::IsFinite(size)) {
        Log::Warning(ToString() + ": a non-finite size was ignored");
        return;
    }
    m_size = size;
    ShapeChanged();
}

Collider::Dimensions BoxCollider::ScaledDimensions(const Vector3& scale) const {
    Dimensions d;
    d.size = Vector3(SafeSize(m_size.x * scale.x, "a box edge"), SafeSize(m_size.y * scale.y, "a box edge"),
                     SafeSize(m_size.z * scale.z, "a box edge"));
    return d;
}

btCollisionShape* BoxCollider::CreateShape(const Dimensions& dims) const {
    // Bullet keeps the margin inside the given extents, so the box is exactly this size.
    return new btBoxShape(bullet::ToBt(dims.size * 0.5f));
}

float BoxCollider::Volume(const Dimensions& dims) const { return dims.size.x * dims.size.y * dims.size.z; }

bool BoxCollider::ContainsLocal(const Vector3& p, const Dimensions& dims) const {
    const Vector3 h = dims.size * 0.5f;
    return std::fabs(p.x) <= h.x && std::fabs(p.y) <= h.y && std::fabs(p.z) <= h.z;
}

Vector3 BoxCollider::ClosestLocal(const Vector3& p, const Dimensions& dims) const {
    const Vector3 h = dims.size * 0.5f;
    return Vector3::Min(Vector3::Max(p, -h), h);
}

engine::Bounds BoxCollider::WorldBounds(const Vector3& position, const Quaternion& rotation,
                                        const Dimensions& dims) const {
    const Vector3 h = dims.size * 0.5f;
    const Vector3 ax = rotation * Vector3(h.x, 0, 0);
    const Vector3 ay = rotation * Vector3(0, h.y, 0);
    const Vector3 az = rotation * Vector3(0, 0, h.z);
    engine::Bounds b;
    b.center = position;
    b.extents = Vector3(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                        std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                        std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    return b;
}

} // namespace engine::physics
