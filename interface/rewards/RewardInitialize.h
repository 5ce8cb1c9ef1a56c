#pragma once
/// Decides once per run which reward popup greets the player, then removes itself: the offline earnings when the
/// time away earned 10 gold or more, otherwise the weekly reward when a claim is due. On the first run (or when the
/// stored offline time is empty) it only starts both clocks.

#include "engine/core/Component.h"

class RewardInitialize : public engine::Component {
public:
    /// The first frame: writes the warning "RewardInitialize" to the log, opens the popup that is due, then destroys
    /// its own object, whatever happened before.
    void Start() override;
};
