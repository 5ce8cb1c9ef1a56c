#pragma once
/// A capsule collider: a cylinder capped by two half spheres along `Direction`, `Height` end to end (caps
/// included), around `Center`. The radius scales with the larger cross axis of the world scale, the height with
/// the axis itself; a height below twice the radius makes a sphere.

#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

/// The object axis a capsule runs along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    /// Radius in the object's space.
    float Radius() const { return m_radius; }
    /// Sets the radius; a non-finite one is logged and ignored.
    void SetRadius(float radius);
    /// End-to-end length along the axis, caps included.
    float Height() const { return m_height; }
    /// Sets the height; a non-finite one is logged and ignored.
    void SetHeight(float height);
    /// The object axis the capsule runs along.
    CapsuleDirection Direction() const { return m_direction; }
    /// Sets the axis.
    void SetDirection(CapsuleDirection direction);

    /// Radius and height at the world scale.
    Dimensions ScaledDimensions(const Vector3& scale) const override;
    /// A Bullet capsule along the axis.
    btCollisionShape* CreateShape(const Dimensions& dims) const override;
    /// Cylinder plus the two caps.
    float Volume(const Dimensions& dims) const override;
    /// Within the radius of the axis segment.
    bool ContainsLocal(const Vector3& point, const Dimensions& dims) const override;
    /// The point, or its projection on the surface.
    Vector3 ClosestLocal(const Vector3& point, const Dimensions& dims) const override;
    /// Box around the turned capsule.
    engine::Bounds WorldBounds(const Vector3& position, const Quaternion& rotation,
                               const Dimensions& dims) const override;

private:
    friend struct CapsuleColliderFields;
    /// Half the length of the straight part (0 for a sphere).
    static float HalfSegment(const Dimensions& dims);
    float m_radius = 0.5f;
    float m_height = 2.0f;
    CapsuleDirection m_direction = CapsuleDirection::Y;
};

} // namespace engine::physics

template <>
struct engine::EnumNames<engine::physics::CapsuleDirection> {
    /// Content names: "X", "Y", "Z" (also "XAxis"...).
    static const std::vector<std::pair<const char*, engine::physics::CapsuleDirection>>& Table();
};
