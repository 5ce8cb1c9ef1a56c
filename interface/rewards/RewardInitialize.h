#pragma once
/// Decides once per run which reward popup greets the player (offline earnings or the weekly reward), then removes
/// itself. For now it only announces itself and removes its object: the popups come with the rewards.

#include "engine/core/Component.h"

class RewardInitialize : public engine::Component {
public:
    /// The first frame: writes the warning "RewardInitialize" to the log, then destroys its own object.
    void Start() override;
};
