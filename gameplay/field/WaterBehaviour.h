#pragma once
/// The water surface marker: characters splash when they sink to its height. It has no collider.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class WaterBehaviour : public TransformBehaviour {
public:
    /// The live marker, or none once its object is gone.
    static WaterBehaviour* Get() { return instance.Get(); }

    /// Registers the marker (on every run), then the transform's initialisation.
    void Awake() override;

    /// The marker's world position; only its height is used.
    engine::Vector3 GetPosition();

private:
    // Deliberate: never cleared; a destroyed marker reads as missing through the reference.
    inline static engine::Ref<WaterBehaviour> instance;
};
