#pragma once
/// The handle the player drags, with the drag circle: each pull step shows the circle anchored at the bound part,
/// and letting go hides it.

#include "gameplay/helpers/PlayableJointHelperBehaviourBase.h"

class PlayableJointHelperBehaviour : public PlayableJointHelperBehaviourBase {
public:
    /// On, with its action.
    void ON() override;
    /// One pull step at the fixed step (the argument is ignored), then the drag circle at the bound part's screen
    /// point. Deliberate: the circle shows even when that step let go.
    void OnMove(float stepTime) override;
    /// Lets go, then hides the drag circle.
    void OnRelease() override;
};
