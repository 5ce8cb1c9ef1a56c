#pragma once
/// Conversions between the engine's math types and Bullet's (engine use only).
/// Both sides use the same component layout and the same quaternion and cross-product algebra, so a position or a
/// rotation crosses unchanged: the engine's left-handed reading (+Z forward) is an interpretation of the axes, not a
/// different arithmetic. Keeping every crossing in this one header means a convention change would touch one place.

#include <cmath>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine::physics::bullet {

/// The same vector in Bullet's type.
inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
/// The same vector in the engine's type.
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
/// The same rotation in Bullet's type.
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
/// The same rotation in the engine's type.
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
/// A rigid pose (no scale) from a position and a rotation.
inline btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}

/// True when no component is NaN or infinite.
inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
/// True when no component is NaN or infinite.
inline bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
/// True when origin and basis are finite.
inline bool IsFinite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    if (!std::isfinite(o.x()) || !std::isfinite(o.y()) || !std::isfinite(o.z())) return false;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!std::isfinite(t.getBasis()[r][c])) return false;
    return true;
}
/// True when every component is finite.
inline bool IsFinite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

} // namespace engine::physics::bullet
