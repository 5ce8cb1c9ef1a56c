/*
 * Runs an overlap query every frame and turns its outcome into events. `Update` empties the slots,
 * `DetectCollision` sizes both buffers and picks the query by shape, the query writes raw pointers
 * into `m_query`, and `Fill` copies them into the slots that callers read. The point tests at the
 * end use only transforms and sizes, so they work without any detection having run.
 */
#include "studio/probes/CollisionDetector.h"

#include <algorithm>
#include <span>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Ardentix::Standard {

// A negative `resultLength` counts as zero slots; without the clamp, -1 would convert to a huge
// unsigned size.
std::size_t CollisionDetector::SlotCount() const { return static_cast<std::size_t>(std::max(0, resultLength)); }

void CollisionDetector::Awake() {
    collisionResults.assign(SlotCount(), {});
    m_query.assign(SlotCount(), nullptr);
    detectPlayer = false;
}

void CollisionDetector::Update() {
    for (auto& slot : collisionResults) slot = nullptr;
    detectedCollision = DetectCollision();
    if (!detectedCollision) {
        // Raised in every empty frame, not only when something leaves: deliberate, listeners rely on it.
        OnDetectNothing.Invoke();
        // Reset after the event, so a listener of `OnDetectNothing` still reads the previous
        // frame's value through `DetectPlayer`.
        detectPlayer = false;
        return;
    }
    // A copy: a listener may change the slots (through `Clear` or a new detection) while they are walked.
    const auto found = collisionResults;
    for (const auto& slot : found) {
        engine::physics::Collider* collider = slot.Get();
        // Slots past the hit count are null: with 5 slots and 2 hits, three are skipped here.
        if (!collider) continue;
        OnDetectCollision.Invoke(collider->GameObject());
        detectPlayer = true;
    }
}

// Copies the first `count` query pointers and nulls the remaining slots, then hands `count` back
// so that callers can return it directly. Both buffers must have the same length, as one index
// serves both, and `count` must not be negative because it is compared as unsigned.
int CollisionDetector::Fill(int count) {
    for (std::size_t i = 0; i < collisionResults.size(); ++i)
        collisionResults[i] = i < static_cast<std::size_t>(count) ? m_query[i] : nullptr;
    return count;
}

bool CollisionDetector::DetectCollision() {
    // The slots follow a `resultLength` changed after creation, so that a code-built detector needs no re-creation.
    if (collisionResults.size() != SlotCount()) collisionResults.assign(SlotCount(), {});
    if (m_query.size() != SlotCount()) m_query.assign(SlotCount(), nullptr);
    switch (shape) {
    case CollisionDetectorShape::Box: return DetectCollisionByBox() > 0;
    case CollisionDetectorShape::Sphere: return DetectCollisionBySphere() > 0;
    }
    // Reached only for a `shape` value outside the two enumerators; the slots are then left as
    // they were.
    return false;
}

// Called directly, it uses the buffers as last sized by `Awake` or `DetectCollision`; before
// either has run they are empty and the answer is 0.
int CollisionDetector::DetectCollisionByBox() {
    const engine::Transform* own = Transform();
    if (!own || m_query.empty()) return Fill(0);
    const engine::Vector3 center = own->TransformPoint(centerOffset);
    // The query takes half extents: a size of 2 on an axis with world scale 3 gives 2 * 3 * 0.5 =
    // 3.
    const engine::Vector3 halfExtents = engine::Vector3::Scale(own->LossyScale(), size) * 0.5f;
    const int count = engine::physics::Physics::OverlapBoxNonAlloc(center, halfExtents, std::span(m_query),
                                                                   own->Rotation(), layerMask);
    return Fill(count);
}

int CollisionDetector::DetectCollisionBySphere() {
    const engine::Transform* own = Transform();
    if (!own || m_query.empty()) return Fill(0);
    const engine::Vector3 center = own->TransformPoint(centerOffset);
    // A radius of 0.5 under a world scale of (2, 7, 1) gives 1; y and z have no say.
    const float worldRadius = radius * own->LossyScale().x;
    const int count = engine::physics::Physics::OverlapSphereNonAlloc(center, worldRadius, std::span(m_query),
                                                                      layerMask);
    return Fill(count);
}

void CollisionDetector::Clear() {
    // `detectPlayer` is not touched here and keeps its value until a later `Update`.
    detectedCollision = false;
    for (auto& slot : collisionResults) slot = nullptr;
}

bool CollisionDetector::CheckInsideDetector(const engine::Vector3& point, bool checkX, bool checkY,
                                            bool checkZ) const {
    const engine::Transform* own = Transform();
    if (!own) return false;
    // The offset is added along the world axes, neither turned nor scaled, whereas the overlap
    // queries pass it through `TransformPoint`.
    const engine::Vector3 center = own->Position() + centerOffset;
    const engine::Vector3 half = engine::Vector3::Scale(own->LossyScale(), size) * 0.5f;
    const bool checks[3] = {checkX, checkY, checkZ};
    for (int axis = 0; axis < 3; ++axis) {
        // An unflagged axis sets no limit, so with all three flags false every point passes.
        if (!checks[axis]) continue;
        if (point[axis] < center[axis] - half[axis] || point[axis] > center[axis] + half[axis]) return false;
    }
    return true;
}

bool CollisionDetector::PointInOABB(const engine::Vector3& point, const engine::physics::BoxCollider* box) {
    const engine::Transform* boxTransform = box ? box->Transform() : nullptr;
    if (!boxTransform) return false;
    // The inverse transform takes out the box's position, rotation and scale, so the unscaled size
    // is the right bound: with a size of 2 on x, a local 0.99 is inside and 1 is not.
    const engine::Vector3 local = boxTransform->InverseTransformPoint(point) - box->Center();
    const engine::Vector3 half = box->Size() * 0.5f;
    // Strict on every face, unlike the flagged form below: deliberate, both forms are kept as they were.
    for (int axis = 0; axis < 3; ++axis)
        if (!(local[axis] < half[axis] && local[axis] > -half[axis])) return false;
    return true;
}

bool CollisionDetector::PointInOABB(const engine::Vector3& point, bool checkX, bool checkY, bool checkZ) const {
    const engine::Transform* own = Transform();
    if (!own) return false;
    // Local space already has the object's scale divided out, so `size` is halved without
    // `LossyScale`, unlike in `CheckInsideDetector`. With a size of 4, local values from -2 to 2
    // pass.
    const engine::Vector3 local = own->InverseTransformPoint(point) - centerOffset;
    const engine::Vector3 half = size * 0.5f;
    const bool checks[3] = {checkX, checkY, checkZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (!checks[axis]) continue;
        if (local[axis] < -half[axis] || local[axis] > half[axis]) return false;
    }
    return true;
}

SCOPESHOT_COMPONENT(CollisionDetector, engine::Component) {
    type.Field("shape", &CollisionDetector::shape);
    type.Field("centerOffset", &CollisionDetector::centerOffset);
    type.Field("size", &CollisionDetector::size);
    type.Field("layerMask", &CollisionDetector::layerMask);
    type.Field("radius", &CollisionDetector::radius);
    type.Field("resultLength", &CollisionDetector::resultLength);
}

} // namespace Ardentix::Standard
