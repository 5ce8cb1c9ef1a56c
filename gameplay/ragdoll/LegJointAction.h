#pragma once
/// A leg handle's action: rests, drops to the floor, and tips a dragged figure forward about x.

#include "gameplay/ragdoll/JointAction.h"

class LegJointAction : public JointAction {
public:
    /// The rest pull, then the fall to the floor height.
    void Update() override;
    /// False when inactive; tips the figure by -40 degrees a second about x.
    bool OnMove() override;
};
