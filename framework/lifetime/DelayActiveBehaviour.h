#pragma once
/// Hides its object at start and shows it again after `delay` seconds of game time, through the message queue; then
/// removes itself. Before the application's start-up the queue refuses the request and the object stays hidden
/// (deliberate).

#include "framework/shell/TransformBehaviour.h"

class DelayActiveBehaviour : public TransformBehaviour {
public:
    /// Seconds until the object shows again (set in the scene); 0 or less only removes the component.
    float delay = 0.0f;

    /// Queues the reactivation, hides the object and destroys this component.
    void Start() override;
};
