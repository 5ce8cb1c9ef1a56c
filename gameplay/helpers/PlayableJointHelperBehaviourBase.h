#pragma once
/// A handle the player drags with a finger: while its finger is held the handle sits under the pointer, at the
/// camera's distance and never below the floor, and pulls its figure; once the finger lifts it lets go.

#include "gameplay/helpers/JointHelperBehaviour.h"

class tagTouch;

class PlayableJointHelperBehaviourBase : public JointHelperBehaviour {
public:
    /// Abstract: figures carry `PlayableJointHelperBehaviour`.
    ~PlayableJointHelperBehaviourBase() override = 0;

    /// The touch record that holds the handle, or none.
    tagTouch* m_touch = nullptr;

    /// The floor clamp; then, while held with the primary button, follows the pointer and pulls; a handle whose
    /// finger has lifted lets go.
    void Update() override;
    /// With a record: grabs the handle and keeps the record; nothing without one.
    void OnPush(tagTouch* touch) override;
    /// Lets go and forgets the record.
    void OnRelease() override;
    /// A record is kept and the mouse button numbered by its finger id is held.
    bool IsPush() override;
};
