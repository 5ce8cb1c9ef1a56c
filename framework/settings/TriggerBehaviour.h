#pragma once
/// A trigger reaction of its object, for subclasses to override. Nothing in the game calls it.

#include "engine/core/Transform.h"
#include "framework/shell/GameObjectBehaviour.h"

class TriggerBehaviour : public GameObjectBehaviour {
public:
    /// False for a missing transform; otherwise writes it to the log and answers true.
    virtual bool OnTrigger(engine::Transform* transform);
};
