#pragma once
/// A box collider: `Size` (full edge lengths) around `Center`, in the object's space and scale.

#include "engine/physics/Collider.h"

namespace engine::physics {

class BoxCollider : public Collider {
public:
    /// Full edge lengths in the object's space; zero or negative edges are logged and replaced by a minimum.
    Vector3 Size() const { return m_size; }
    /// Sets the edges; a non-finite size is logged and ignored.
    void SetSize(const Vector3& size);

    /// Edges times the world scale.
    Dimensions ScaledDimensions(const Vector3& scale) const override;
    /// A Bullet box of these edges.
    btCollisionShape* CreateShape(const Dimensions& dims) const override;
    /// Product of the edges.
    float Volume(const Dimensions& dims) const override;
    /// Inside or on a face.
    bool ContainsLocal(const Vector3& point, const Dimensions& dims) const override;
    /// The point clamped to the box.
    Vector3 ClosestLocal(const Vector3& point, const Dimensions& dims) const override;
    /// Box around the turned box.
    engine::Bounds WorldBounds(const Vector3& position, const Quaternion& rotation,
                               const Dimensions& dims) const override;

private:
    friend struct BoxColliderFields;
    Vector3 m_size{1, 1, 1};
};

} // namespace engine::physics
