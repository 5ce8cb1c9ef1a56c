#pragma once
/// A probe that casts a ray of fixed length from its object each frame (along a local direction) and keeps the hits,
/// for example to find the ground below a character and its normal.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Ardentix::Standard {

class Raycaster : public engine::Component {
public:
    // --- set in the scene ---
    /// Direction in the object's local space (turned and scaled by the object, not moved).
    engine::Vector3 direction{0.0f, -1.0f, 0.0f};
    float length = 0.5f;
    /// At most this many hits are kept.
    int resultSize = 5;
    engine::LayerMask mask;

    /// Creates the hit records.
    void Awake() override;
    /// `Cast`, ignoring its answer.
    void Update() override;

    /// The hit records (`resultSize` of them); unused ones have the zero point.
    const std::vector<engine::physics::RaycastHit>& Results() const { return results; }
    engine::Vector3 Direction() const { return direction; }
    void SetDirection(const engine::Vector3& value) { direction = value; }
    float Length() const { return length; }
    void SetLength(float value) { length = value; }

    /// Clears the records, casts from the object's position and fills them nearest first; true on a hit.
    bool Cast();
    /// The normal of the first record whose point is not the zero point; up when there is none.
    engine::Vector3 GetNormal() const;

private:
    std::vector<engine::physics::RaycastHit> results;
};

} // namespace Ardentix::Standard
