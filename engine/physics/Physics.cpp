/*
 * Answers ray and overlap queries about the scene and passes gravity and layer settings on to the
 * physics system. The ray functions end in Cast and the overlap functions in Overlap; both call
 * Prepare before they search, so Bullet holds the current transforms, then run a collector over
 * the Bullet world. Filtering has two stages: MayQuery rejects whole Bullet objects early, and
 * Accept judges the one collider that Resolve finds for a reported hit. Bodies pass the first
 * stage unjudged, because their colliders may sit on different layers.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Guards the shift: moving a 32-bit value by a negative count or by 32 and more is undefined, so
// such a layer matches no mask. With mask 4, layer 2 gives 4 >> 2 = 1 and passes, while layer 3
// gives 0.
bool InMask(const ColliderRecord& r, std::uint32_t mask) {
    const int layer = r.collider->GameObject()->Layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

/// Whether a query may look at this Bullet object at all; children of bodies are judged one by one later.
bool MayQuery(const btCollisionObject* o, std::uint32_t mask) {
    if (!o) return false;
    if (o->getUserIndex() == kTagBody) return true;
    if (o->getUserIndex() != kTagCollider) return false;
    const auto* r = static_cast<const ColliderRecord*>(o->getUserPointer());
    return r && !r->trigger && InMask(*r, mask);
}

bool Accept(const ColliderRecord* r, std::uint32_t mask) { return r && !r->trigger && InMask(*r, mask); }

// Moves the origin into the shape's own frame and asks the collider there, with the dimensions its
// shape was built with. A collider that has no pose in Bullet yet counts as not containing the
// origin.
bool StartsInside(const PhysicsSystem& system, const ColliderRecord& r, const Vector3& origin) {
    btTransform pose;
    if (!system.ShapeWorldPose(r, pose)) return false;
    return r.collider->ContainsLocal(FromBt(pose.invXform(ToBt(origin))), r.dims);
}

// The fraction runs from 0 at the origin to 1 at the end of the shortened ray, so it must be
// multiplied by that same length. The record stays owned by the physics system.
struct RayHitRaw {
    ColliderRecord* record;
    float fraction;
    btVector3 normal;
};

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const PhysicsSystem& system, std::uint32_t mask, const Vector3& origin, bool nearestOnly)
        : m_system(system), m_mask(mask), m_origin(origin), m_nearestOnly(nearestOnly) {
        // Bullet's default ray test against convex shapes is approximate (off by millimetres on a box face).
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), m_mask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child number in m_triangleIndex. A plain convex shape
        // comes without shape info, and -1 makes Resolve fall back to the body's single collider.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* r = m_system.Resolve(result.m_collisionObject, child);
        // Returning the unchanged fraction drops the hit without shortening the ray, so colliders
        // behind a trigger, a masked-out layer or a shape around the origin are still found.
        if (!Accept(r, m_mask) || StartsInside(m_system, *r, m_origin)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back(RayHitRaw{r, result.m_hitFraction, normal});
        if (m_nearestOnly) {
            // Farther shapes need not be tested any more.
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
        }
        // When collecting all hits, the closest fraction stays at its initial 1, which keeps
        // Bullet testing shapes behind those already hit.
        return m_closestHitFraction;
    }

    std::vector<RayHitRaw> hits;

private:
    const PhysicsSystem& m_system;
    std::uint32_t m_mask;
    Vector3 m_origin;
    bool m_nearestOnly;
};

/// How far the ray must be tested: no farther than where it leaves the box around everything, so that a long
/// default length keeps Bullet's hit fractions precise. 0 when the ray cannot meet anything.
float RayLength(const PhysicsWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance) {
    btVector3 lo, hi;
    if (!world.WorldBounds(lo, hi)) return 0;
    // Slab test: enter to exit is the stretch of ray inside the box for the axes handled so far.
    // From the origin along +X, with the box spanning x 5 to 20 and containing y = z = 0, enter
    // becomes 5, exit 20 and the result 21, unless maxDistance is smaller.
    float enter = 0;
    float exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i], d = direction[i];
        // The ray is parallel to this pair of faces. Dividing could give infinity or NaN, so it is
        // enough to check that the origin lies between them.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[i] || o > hi[i]) return 0;
            continue;
        }
        float t1 = (lo[i] - o) / d, t2 = (hi[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
    }
    if (exit < 0 || enter > exit || enter > maxDistance) return 0;
    // The extra unit keeps a surface on the far side of the box from falling on the very end of
    // the ray.
    return std::min(maxDistance, exit + 1.0f);
}

std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             std::uint32_t mask, bool nearestOnly) {
    PhysicsSystem& system = PhysicsSystem::Get();
    system.Prepare();
    const Vector3 dir = direction.Normalized();
    if (mask == 0 || dir == Vector3::Zero() || !bullet::IsFinite(origin) || std::isnan(maxDistance) ||
        maxDistance <= 0)
        return {};
    // NaN and values up to 0 have already returned, so only positive infinity is left; the cap
    // keeps the later arithmetic finite.
    if (!std::isfinite(maxDistance)) maxDistance = 1e6f;
    PhysicsWorld& world = system.NativeWorld();
    const float length = RayLength(world, origin, dir, maxDistance);
    if (length <= 0) return {};
    RayCollector collector(system, mask, origin, nearestOnly);
    world.Dynamics().rayTest(ToBt(origin), ToBt(origin + dir * length), collector);
    std::vector<RayHitRaw>& raw = collector.hits;
    // Hits arrive in no order of distance. Sorting first lets the loop below keep the nearest
    // entry of a collider and stop after one hit in nearest mode.
    std::stable_sort(raw.begin(), raw.end(), [](const RayHitRaw& a, const RayHitRaw& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits;
    std::vector<const ColliderRecord*> seen;
    for (const RayHitRaw& h : raw) {
        if (std::find(seen.begin(), seen.end(), h.record) != seen.end()) continue;
        seen.push_back(h.record);
        // With a length of 21, a fraction of 0.25 is a distance of 5.25.
        const float distance = h.fraction * length;
        if (distance > maxDistance) continue;
        RaycastHit hit;
        hit.Set(h.record->collider, origin + dir * distance, FromBt(h.normal).Normalized(), distance);
        hits.push_back(hit);
        if (nearestOnly) break;
    }
    return hits;
}

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsSystem& system, std::uint32_t mask, const btCollisionObject* probe)
        : m_system(system), m_mask(mask), m_probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), m_mask);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance means the shapes are near but still apart; zero counts as touching.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, so the probe is found by address and the
        // child index is taken from the other side.
        const bool probeFirst = w0->getCollisionObject() == m_probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderRecord* r = m_system.Resolve(other, probeFirst ? index1 : index0);
        if (Accept(r, m_mask) && std::find(found.begin(), found.end(), r) == found.end()) found.push_back(r);
        return 0;
    }

    std::vector<ColliderRecord*> found;

private:
    const PhysicsSystem& m_system;
    std::uint32_t m_mask;
    const btCollisionObject* m_probe;
};

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, std::uint32_t mask) {
    PhysicsSystem& system = PhysicsSystem::Get();
    system.Prepare();
    if (mask == 0) return {};
    // The probe is not added to the world and holds a bare pointer to the shape, so the caller's
    // shape must live until this function returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(system, mask, &probe);
    system.NativeWorld().Dynamics().contactTest(&probe, collector);
    std::vector<Collider*> out;
    out.reserve(collector.found.size());
    for (ColliderRecord* r : collector.found) out.push_back(r->collider);
    // Contacts come in whatever order Bullet finds them; sorting gives callers a repeatable
    // result.
    std::stable_sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        return a->Life().creationOrder < b->Life().creationOrder;
    });
    return out;
}

// Copies from the front and drops the tail: five results into a span of three write three and
// return 3.
template <class T>
int CopyInto(const std::vector<T>& from, std::span<T> to) {
    const std::size_t n = std::min(from.size(), to.size());
    std::copy_n(from.begin(), n, to.begin());
    return static_cast<int>(n);
}

bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Warning(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0-31; ignored");
    return false;
}

} // namespace

Vector3 Physics::Gravity() { return PhysicsSystem::Get().Gravity(); }

void Physics::SetGravity(const Vector3& gravity) {
    if (!bullet::IsFinite(gravity)) {
        Log::Warning("Physics::SetGravity: a non-finite gravity was ignored");
        return;
    }
    PhysicsSystem::Get().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA, "Physics::IgnoreLayerCollision") || !ValidLayer(layerB, "Physics::IgnoreLayerCollision"))
        return;
    // Only the shared matrix changes here. CheckLayerMatrix notices the difference at the next
    // fixed step and refilters what Bullet already holds.
    Layers::SetCollides(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA, "Physics::GetIgnoreLayerCollision") ||
        !ValidLayer(layerB, "Physics::GetIgnoreLayerCollision"))
        return false;
    return !Layers::Collides(layerA, layerB);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask) {
    return !Cast(origin, direction, maxDistance, layerMask, true).empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
    std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, true);
    if (hits.empty()) {
        hit.Clear();
        return false;
    }
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return Cast(ray.origin, ray.direction, maxDistance, layerMask, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            std::uint32_t layerMask) {
    return Cast(origin, direction, maxDistance, layerMask, false);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             std::uint32_t layerMask) {
    if (results.empty()) return 0;
    return CopyInto(Cast(ray.origin, ray.direction, maxDistance, layerMask, false), results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask) {
    if (!bullet::IsFinite(center) || !std::isfinite(radius) || radius < 0) return {};
    // A zero radius becomes a tiny sphere and so works as a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   std::uint32_t layerMask) {
    if (results.empty()) return 0;
    return CopyInto(OverlapSphere(center, radius, layerMask), results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation, std::uint32_t layerMask) {
    if (!bullet::IsFinite(center) || !bullet::IsFinite(halfExtents) || !bullet::IsFinite(rotation)) return {};
    // Signs are dropped and zero sizes raised: half extents (-2, 1, 0) query a box of (2, 1,
    // 0.0001).
    const Vector3 h(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                    std::max(std::fabs(halfExtents.z), 1e-4f));
    btBoxShape box(ToBt(h));
    // Sharp corners: the query box must not reach past its extents.
    box.setMargin(1e-4f);
    return Overlap(box, bullet::Pose(center, rotation), layerMask);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& rotation, std::uint32_t layerMask) {
    if (results.empty()) return 0;
    return CopyInto(OverlapBox(center, halfExtents, rotation, layerMask), results);
}

bool Physics::CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask) {
    return !OverlapSphere(center, radius, layerMask).empty();
}

// Prepare leaves pending move targets alone; those wait for the next fixed step.
void Physics::SyncTransforms() { PhysicsSystem::Get().Prepare(); }

} // namespace engine::physics
