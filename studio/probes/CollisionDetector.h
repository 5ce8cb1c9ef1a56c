#pragma once
/// A probe that tests each frame which colliders of chosen layers overlap a box or a sphere around its object, and
/// raises one event per collider found, or an event that nothing was found.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace engine::physics {
class BoxCollider;
class Collider;
}

namespace Ardentix::Standard {

enum class CollisionDetectorShape { Box = 0, Sphere = 1 };

class CollisionDetector : public engine::Component {
public:
    /// Carries the object of one collider found.
    using DetectEvent = engine::Event<engine::GameObject*>;

    /// Raised once per collider found in a frame, in the order of the result slots.
    DetectEvent OnDetectCollision;
    /// Raised in every frame in which nothing was found.
    engine::Event<> OnDetectNothing;

    // --- set in the scene ---
    CollisionDetectorShape shape = CollisionDetectorShape::Box;
    /// Centre of the shape in the object's local space.
    engine::Vector3 centerOffset;
    /// Full local box size (scaled by the object's world scale).
    engine::Vector3 size;
    engine::LayerMask layerMask;
    /// Local sphere radius (scaled by the object's world scale on x).
    float radius = 0.0f;
    /// At most this many colliders are kept per frame.
    int resultLength = 5;

    /// Creates the result slots and clears the found flag.
    void Awake() override;
    /// Empties the slots, detects and raises the events.
    void Update() override;

    /// The last detection found something.
    bool DetectedCollision() const { return detectedCollision; }
    /// The result slots (`resultLength` of them); empty slots read as missing.
    const std::vector<engine::Ref<engine::physics::Collider>>& CollisionResults() const { return collisionResults; }
    engine::Vector3 Size() const { return size; }
    void SetSize(const engine::Vector3& value) { size = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    /// Something was found in the last frame's detection.
    bool DetectPlayer() const { return detectPlayer; }

    /// Fills the slots for the current shape; true when at least one collider overlaps it.
    bool DetectCollision();
    /// Fills the slots with the colliders overlapping the turned, scaled box; returns how many.
    int DetectCollisionByBox();
    /// Fills the slots with the colliders overlapping the scaled sphere; returns how many.
    int DetectCollisionBySphere();
    /// Clears the found flag and empties the slots.
    void Clear();
    /// The number of listeners `event` holds now.
    static int GetListenerNumber(const DetectEvent& event) { return static_cast<int>(event.Count()); }
    /// The number of listeners `event` holds now.
    static int GetListenerNumber(const engine::Event<>& event) { return static_cast<int>(event.Count()); }

    /// True when `point` lies within the unturned box around the object's position + `centerOffset` on every
    /// flagged axis (half size = world scale x `size` / 2; bounds included).
    bool CheckInsideDetector(const engine::Vector3& point, bool checkX, bool checkY, bool checkZ) const;
    /// True when `point` lies strictly inside `box` (its centre +- half its size in its own space); false without a
    /// box.
    static bool PointInOABB(const engine::Vector3& point, const engine::physics::BoxCollider* box);
    /// True when `point`, in this object's space and less `centerOffset`, lies within +- half of `size` on every
    /// flagged axis (bounds included).
    bool PointInOABB(const engine::Vector3& point, bool checkX, bool checkY, bool checkZ) const;

private:
    int Fill(int count);
    std::size_t SlotCount() const;

    std::vector<engine::Ref<engine::physics::Collider>> collisionResults;
    std::vector<engine::physics::Collider*> m_query;
    bool detectedCollision = false;
    bool detectPlayer = false;
};

} // namespace Ardentix::Standard

template <>
struct engine::EnumNames<Ardentix::Standard::CollisionDetectorShape> {
    static const std::vector<std::pair<const char*, Ardentix::Standard::CollisionDetectorShape>>& Table() {
        using S = Ardentix::Standard::CollisionDetectorShape;
        static const std::vector<std::pair<const char*, S>> names{{"Box", S::Box}, {"Sphere", S::Sphere}};
        return names;
    }
};
