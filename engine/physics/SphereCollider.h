#pragma once
/// A sphere collider: `Radius` around `Center`; the radius scales with the largest axis of the object's world scale.

#include "engine/physics/Collider.h"

namespace engine::physics {

class SphereCollider : public Collider {
public:
    /// In the object's space; zero or negative is logged and replaced by a minimum.
    float Radius() const { return m_radius; }
    /// Sets the radius; a non-finite one is logged and ignored.
    void SetRadius(float radius);

    /// Radius times the largest scale axis.
    Dimensions ScaledDimensions(const Vector3& scale) const override;
    /// A Bullet sphere of this radius.
    btCollisionShape* CreateShape(const Dimensions& dims) const override;
    /// Four thirds pi r cubed.
    float Volume(const Dimensions& dims) const override;
    /// Within the radius.
    bool ContainsLocal(const Vector3& point, const Dimensions& dims) const override;
    /// The point, or its projection on the surface.
    Vector3 ClosestLocal(const Vector3& point, const Dimensions& dims) const override;
    /// The cube around the sphere.
    engine::Bounds WorldBounds(const Vector3& position, const Quaternion& rotation,
                               const Dimensions& dims) const override;

private:
    friend struct SphereColliderFields;
    float m_radius = 0.5f;
};

} // namespace engine::physics
