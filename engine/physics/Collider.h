#pragma once
/// Base of the box, sphere and capsule colliders. A collider gives its object a solid (or, as a trigger, a sensing)
/// shape: centre and size are in the object's space and take the object's world scale. A collider belongs to the
/// nearest body on its object or an ancestor (that body's compound); without one it is static and follows its
/// transform. A disabled collider, or one on an inactive object, takes no part in contacts or queries.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

class btCollisionShape;

namespace engine::physics {

class RigidBody;
class RaycastHit;
struct ColliderRecord;

class Collider : public Component {
public:
    /// A collider with centre 0, not a trigger, friction 0.6, bounciness 0.
    Collider();
    /// Leaves the physics if still in it.
    ~Collider() override;

    /// Joins the physics world.
    void OnEnable() override;
    /// Leaves the physics world (its pairs end: the other sides get their exits).
    void OnDisable() override;

    /// A trigger senses overlaps (trigger calls) and never blocks; scene queries skip it.
    bool IsTrigger() const { return m_isTrigger; }
    /// Switches between solid and trigger from the next sync.
    void SetIsTrigger(bool trigger);
    /// Centre of the shape in the object's space (scaled with the object).
    Vector3 Center() const { return m_center; }
    /// Moves the shape within the object; a non-finite centre is logged and ignored.
    void SetCenter(const Vector3& center);
    /// Friction coefficient (0.6 by default); a pair uses the mean of both sides.
    float Friction() const { return m_friction; }
    /// Negative or non-finite values are logged and ignored.
    void SetFriction(float friction);
    /// Restitution 0..1 (0 by default); a pair uses the larger side.
    float Bounciness() const { return m_bounciness; }
    /// Clamped to 0..1; non-finite values are logged and ignored.
    void SetBounciness(float bounciness);

    /// The nearest body on this object or an ancestor, or nullptr when the collider is static.
    RigidBody* AttachedBody() const;
    /// World-space box around the shape at its current pose.
    engine::Bounds Bounds() const;
    /// Casts `ray` against this collider alone (trigger or not); false when disabled or inactive, when the ray
    /// starts inside, or when nothing lies within `maxDistance`.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    /// The point of the shape nearest to `point`; `point` itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// True while enabled and active in the hierarchy (the collider is part of the world).
    bool IsInWorld() const;

    // --- engine use only ---
    /// The shape's world-scaled dimensions: for each kind, the numbers its geometry needs.
    struct Dimensions {
        Vector3 size;  // box: full edges; sphere: (r, r, r); capsule: (radius, height, 0)
        int axis = 1;  // capsule axis (0 x, 1 y, 2 z)
        bool operator==(const Dimensions& o) const;
    };
    /// Dimensions at the object's current world scale; unusable sizes are logged once and replaced by a minimum.
    Dimensions WorldDimensions() const;
    /// The shape's world pose: the object's rotation at the world point of `Center`.
    void ShapePose(Vector3& position, Quaternion& rotation) const;
    /// The kind's dimensions at `scale` (absolute values taken by the caller).
    virtual Dimensions ScaledDimensions(const Vector3& scale) const = 0;
    /// A new Bullet shape of these dimensions in the shape's own frame (caller owns it).
    virtual btCollisionShape* CreateShape(const Dimensions& dims) const = 0;
    /// Volume of the shape (mass shares in a compound body).
    virtual float Volume(const Dimensions& dims) const = 0;
    /// `point` in the shape's frame: inside or on the surface.
    virtual bool ContainsLocal(const Vector3& point, const Dimensions& dims) const = 0;
    /// Nearest shape point to `point`, both in the shape's frame.
    virtual Vector3 ClosestLocal(const Vector3& point, const Dimensions& dims) const = 0;
    /// World box of the shape at a pose.
    virtual engine::Bounds WorldBounds(const Vector3& position, const Quaternion& rotation,
                                       const Dimensions& dims) const = 0;

    /// The physics bookkeeping while in the world, else nullptr.
    ColliderRecord* Record() const { return m_record; }
    /// Set by the physics system only.
    void SetRecord(ColliderRecord* record) { m_record = record; }

protected:
    /// Tells the physics that the shape must be rebuilt at the next sync.
    void ShapeChanged();
    /// A size component made usable: a negative one by its length, a zero or non-finite one by a small minimum
    /// (logged once per collider).
    float SafeSize(float value, const char* what) const;

private:
    friend struct ColliderFields;
    Vector3 m_center;
    bool m_isTrigger = false;
    float m_friction = 0.6f;
    float m_bounciness = 0.0f;
    ColliderRecord* m_record = nullptr;
    mutable bool m_loggedSize = false;
};

} // namespace engine::physics
