#pragma once
/// Keeps the local scale its object had at creation, the rest scale that a squash bounce on the same object returns to.

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

class objDefaultScale : public engine::Component {
public:
    /// Local scale at creation.
    engine::Vector3 vDefaultScale;

    /// Takes the local scale.
    void Awake() override;
    /// `vDefaultScale`.
    engine::Vector3 GetDefaultScale() const;
};
