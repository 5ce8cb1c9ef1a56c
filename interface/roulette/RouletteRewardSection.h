#pragma once
/// One cell of the free-roulette wheel: the gold it pays when the wheel stops on it, or, with no gold, the challenge.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/shell/TransformBehaviour.h"

class RouletteRewardSection : public TransformBehaviour {
public:
    /// The gold this cell pays (set in the template); 0 or less marks the challenge cell.
    std::int32_t nGold = 0;
    /// The cell's celebration effect (set in the template), played when the wheel stops on the cell.
    engine::Ref<engine::render::ParticleSystem> m_particle;

    /// Pays `nGold` as a coin burst from the cell's world position (nothing for 0 or less).
    void Take();
    /// Activates the effect's object and plays it; nothing without an effect.
    void Effect();
};
