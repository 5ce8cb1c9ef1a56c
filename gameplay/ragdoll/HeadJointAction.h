#pragma once
/// The head handle's action: rests while the figure stands, otherwise drops to the floor and keeps its distance, and
/// turns a dragged figure a quarter about the vertical.

#include "gameplay/ragdoll/JointAction.h"

class HeadJointAction : public JointAction {
public:
    /// The rest pull while standing; the fall and the distance keeping otherwise.
    void Update() override;
    /// False when inactive; turns a fallen figure toward a quarter turn about y.
    bool OnMove() override;
};
