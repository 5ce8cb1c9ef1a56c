#pragma once
/// The finish marker of a race track: its x coordinate scales the hosts' track progress.

#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class FinishBehaviourBase : public TransformBehaviour {
public:
    /// Abstract: tracks carry `FinishBehaviour`.
    ~FinishBehaviourBase() override = 0;

    /// Does nothing (deliberate: the runner reaching the goal has no effect of its own).
    void ON() {}
    /// The marker's world position.
    engine::Vector3 GetPosition();
};
