#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

const std::vector<std::pair<const char*, engine::physics::CapsuleDirection>>&
engine::EnumNames<engine::physics::CapsuleDirection>::Table() {
    using engine::physics::CapsuleDirection;
    static const std::vector<std::pair<const char*, CapsuleDirection>> table = {
        {"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z},
        {"XAxis", CapsuleDirection::X}, {"YAxis", CapsuleDirection::Y}, {"ZAxis", CapsuleDirection::Z},
    };
    return table;
}

namespace engine::physics {

struct CapsuleColliderFields {
    static void Describe(TypeBuilder<CapsuleCollider>& type) {
        type.Field("radius", &CapsuleCollider::m_radius);
        type.Field("height", &CapsuleCollider::m_height);
        type.Field("direction", &CapsuleCollider::m_direction);
    }
};

SCOPESHOT_COMPONENT(CapsuleCollider, Collider) { CapsuleColliderFields::Describe(type); }

namespace {
Vector3 AxisVector(int axis) { return axis == 0 ? Vector3::Right() : axis == 2 ? Vector3::Forward() : Vector3::Up(); }
} // namespace

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Warning(ToString() + ": a non-finite radius was ignored");
        return;
    }
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height)) {
        Log::Warning(ToString() + ": a non-finite height was ignored");
        return;
    }
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    m_direction = direction;
    ShapeChanged();
}

Collider::Dimensions CapsuleCollider::ScaledDimensions(const Vector3& scale) const {
    int axis = static_cast<int>(m_direction);
    if (axis < 0 || axis > 2) axis = 1;
    const float along = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
    const float across = axis == 0 ? std::max(scale.y, scale.z) : axis == 1 ? std::max(scale.x, scale.z)
                                                                            : std::max(scale.x, scale.y);
    Dimensions d;
    d.axis = axis;
    const float radius = SafeSize(m_radius * across, "the radius");
    // A zero height is a sphere, not an error.
    const float height = std::isfinite(m_height * along) ? std::fabs(m_height * along) : 0.0f;
    d.size = Vector3(radius, height, 0);
    return d;
}

float CapsuleCollider::HalfSegment(const Dimensions& dims) {
    return std::max(0.0f, dims.size.y * 0.5f - dims.size.x);
}

btCollisionShape* CapsuleCollider::CreateShape(const Dimensions& dims) const {
    const float radius = dims.size.x;
    const float straight = 2.0f * HalfSegment(dims);
    switch (dims.axis) {
    case 0: return new btCapsuleShapeX(radius, straight);
    case 2: return new btCapsuleShapeZ(radius, straight);
    default: return new btCapsuleShape(radius, straight);
    }
}

float CapsuleCollider::Volume(const Dimensions& dims) const {
    const float r = dims.size.x;
    return Math::Pi * r * r * (2.0f * HalfSegment(dims)) + 4.0f / 3.0f * Math::Pi * r * r * r;
}

bool CapsuleCollider::ContainsLocal(const Vector3& p, const Dimensions& dims) const {
    const float h = HalfSegment(dims);
    const Vector3 axis = AxisVector(dims.axis);
    const Vector3 onAxis = axis * std::clamp(Vector3::Dot(p, axis), -h, h);
    return (p - onAxis).SqrMagnitude() <= dims.size.x * dims.size.x;
}

Vector3 CapsuleCollider::ClosestLocal(const Vector3& p, const Dimensions& dims) const {
    const float h = HalfSegment(dims);
    const Vector3 axis = AxisVector(dims.axis);
    const Vector3 onAxis = axis * std::clamp(Vector3::Dot(p, axis), -h, h);
    const Vector3 out = p - onAxis;
    if (out.SqrMagnitude() <= dims.size.x * dims.size.x) return p;
    return onAxis + out.Normalized() * dims.size.x;
}

engine::Bounds CapsuleCollider::WorldBounds(const Vector3& position, const Quaternion& rotation,
                                            const Dimensions& dims) const {
    const Vector3 end = rotation * (AxisVector(dims.axis) * HalfSegment(dims));
    const float r = dims.size.x;
    engine::Bounds b;
    b.center = position;
    b.extents = Vector3(std::fabs(end.x) + r, std::fabs(end.y) + r, std::fabs(end.z) + r);
    return b;
}

} // namespace engine::physics
