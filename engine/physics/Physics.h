#pragma once
/// Scene-wide physics queries and settings.
///
/// Queries: directions are normalised (a zero direction finds nothing), a mask of 0 finds nothing, trigger
/// colliders are never reported, disabled colliders and inactive objects take no part, a ray that starts inside a
/// collider misses that collider, and every query first brings the physics up to date with the transforms as they
/// are now. The layer collision matrix filters contacts only, never queries.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics {

class Collider;

class Physics {
public:
    /// Every layer.
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    /// The default ray length.
    static constexpr float kDefaultMaxDistance = 1e5f;

    /// (0, -9.81, 0) by default.
    static Vector3 Gravity();
    /// Applies to every body that uses gravity from the next step; a non-finite value is logged and ignored.
    static void SetGravity(const Vector3& gravity);
    /// Stops (or restores) contacts between two layers; out-of-range layers are logged and ignored.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// True when contacts between the two layers are off.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// True when the ray hits a non-trigger collider within `maxDistance`.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kDefaultMaxDistance,
                        std::uint32_t layerMask = kAllLayers);
    /// The nearest hit into `hit` (cleared on a miss).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kDefaultMaxDistance, std::uint32_t layerMask = kAllLayers);
    /// Same, with a ray.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kDefaultMaxDistance,
                        std::uint32_t layerMask = kAllLayers);
    /// True when the ray hits anything.
    static bool Raycast(const Ray& ray, float maxDistance = kDefaultMaxDistance, std::uint32_t layerMask = kAllLayers);
    /// Every hit, nearest first (one per collider).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kDefaultMaxDistance,
                                              std::uint32_t layerMask = kAllLayers);
    /// Same, from an origin and a direction.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kDefaultMaxDistance,
                                              std::uint32_t layerMask = kAllLayers);
    /// The nearest hits into `results` (nearest first, truncated to its size); returns how many were written.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kDefaultMaxDistance,
                               std::uint32_t layerMask = kAllLayers);

    /// Colliders overlapping the sphere, in collider creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                std::uint32_t layerMask = kAllLayers);
    /// As `OverlapSphere`, into `results` (truncated); returns how many were written.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     std::uint32_t layerMask = kAllLayers);
    /// Colliders overlapping the box (half extents, rotation), in collider creation order.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& rotation = Quaternion::Identity(),
                                             std::uint32_t layerMask = kAllLayers);
    /// As `OverlapBox`, into `results` (truncated); returns how many were written.
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                  const Quaternion& rotation = Quaternion::Identity(),
                                  std::uint32_t layerMask = kAllLayers);
    /// True when something overlaps the sphere.
    static bool CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask = kAllLayers);

    /// Brings the physics up to date with every changed transform now (queries do this themselves).
    static void SyncTransforms();
};

} // namespace engine::physics
