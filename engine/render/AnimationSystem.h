#pragma once
/// The frame's engine work for animation (engine system, order 40): animation controllers and clip players, then
/// navigation agents, then particle systems, each in creation order, on scaled time.

#include "engine/core/Engine.h"

namespace engine::render {

class AnimationSystem : public EngineSystem {
public:
    /// The one animation system (registered at order 40).
    static AnimationSystem& Get();
    void EngineWork() override;

private:
    AnimationSystem() = default;
};

} // namespace engine::render
