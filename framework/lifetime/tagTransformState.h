#pragma once
/// A snapshot of a transform's world position and rotation, compared later with the live transform. Holds no
/// reference to the transform.

#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

class tagTransformState {
public:
    /// World position at the snapshot.
    engine::Vector3 vPosition;
    /// World rotation at the snapshot.
    engine::Quaternion qRotation{0.0f, 0.0f, 0.0f, 0.0f};

    /// All zeros (the rotation too).
    tagTransformState() = default;
    /// `Save` of `transform`.
    explicit tagTransformState(const engine::Transform* transform);

    /// Takes the world position and rotation; a missing transform changes nothing.
    void Save(const engine::Transform* transform);
    /// False for a missing transform; otherwise the position lies within 0.00001 and the rotation's dot product is
    /// above 0.999999 (deliberate: q and -q count as different).
    bool IsSame(const engine::Transform* transform) const;
};
